// Contractor field of a document: the short name (40 characters) with a chooser over the
// card file KLIENT. A short name without a card is an incidental contractor: the field
// keeps the text and klient() is empty. itemSelected(current, previous) runs after the
// user chose, or typed and left, a different contractor; bDaneZmienione() after the
// card's data were changed from the field.
#pragma once

#include "cardkit/KartotekaKlientow.h"
#include "cardkit/PoleZWyborem.h"

#include <optional>
#include <string>

namespace cardkit {

class PoleKlienta : public PoleZWyborem {
public:
    static constexpr int DLUGOSC = 40;

    PoleKlienta(gui::Kontrolka* parent, gui::Pos pos, gui::Size size);

    void create(const rt::Value& pomoc = {}) override;
    // A short name (NIL empties the field); its card is looked up. Runs no hook.
    void ustawDana(const rt::Value& v) override;
    const std::optional<Klient>& klient() const { return klient_; }

    // Members of the chosen card; the empty value without a card.
    bool lTP() const;
    std::string cFormaZaplaty() const;
    std::string cZdarzenie() const;
    std::string kraj() const;          // ISO code; "" or "PL" is Poland
    std::string cNIP() const;          // without the country code
    std::string cNIPKod() const;
    int kontoKs() const;
    std::string waluta() const;

    // The chooser over every card; a pick goes through wybierzSkrot.
    void wybierz() override;
    // Picks the card as the user does in the chooser: false (nothing changes) when there
    // is no such card. A different contractor runs itemSelected once.
    bool wybierzSkrot(const std::string& skrot);

    // Whether the card's data may be changed from the field (the entry form allows it).
    void daneEdytowalne(bool e) { daneEdytowalne_ = e; }
    bool czyDaneEdytowalne() const { return daneEdytowalne_; }
    // Saves changed data of the shown card and runs bDaneZmienione. False, with nothing
    // saved, when the data are not editable or the card is not the one shown.
    bool zmienDane(const Klient& k);

    gui::Zdarzenie itemSelected;       // (current short name, previous short name)
    gui::Zdarzenie bDaneZmienione;

protected:
    void poWpisaniu(const rt::Value& poprzednia) override;

private:
    void odczytajKarte();
    std::optional<Klient> klient_;
    bool daneEdytowalne_ = false;
};

} // namespace cardkit
