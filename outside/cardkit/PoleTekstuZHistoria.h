// A text field (100 characters) whose chooser lists the texts used before in one field of
// the year's book documents (WPISY and DZIENNIK), distinct, trimmed, in alphabetical order.
// Typing and leaving runs bZmiana(previous, current); a pick runs itemSelected(current,
// previous) instead, so one change never reaches the form twice.
#pragma once

#include "cardkit/PoleZWyborem.h"

#include <string>
#include <vector>

namespace cardkit {

class PoleTekstuZHistoria : public PoleZWyborem {
public:
    static constexpr int DLUGOSC = 100;

    // pole: the document field whose texts are offered ("OPIS", "UWAGI").
    PoleTekstuZHistoria(gui::Kontrolka* parent, gui::Pos pos, gui::Size size, std::string pole, std::string tytul);

    void ustawDana(const rt::Value& v) override;   // text; NIL empties the field
    // The texts the chooser offers.
    std::vector<std::string> uzyteTeksty() const;
    static std::vector<std::string> uzyteTeksty(const std::string& pole);

    void wybierz() override;
    // Picks a text as the chooser does; itemSelected runs when it differs.
    void wybierzTekst(const std::string& t);

    gui::Zdarzenie itemSelected;       // (current text, previous text)

protected:
    void poWpisaniu(const rt::Value& poprzednia) override;

private:
    std::string pole_;
    std::string tytul_;
};

// Event description of a document (field OPIS).
class PoleOpisuZdarzenia : public PoleTekstuZHistoria {
public:
    PoleOpisuZdarzenia(gui::Kontrolka* parent, gui::Pos pos, gui::Size size)
        : PoleTekstuZHistoria(parent, pos, size, "OPIS", "Wybór opisu zdarzenia gospodarczego") {}
};

// Remarks of a document (field UWAGI).
class PoleUwag : public PoleTekstuZHistoria {
public:
    PoleUwag(gui::Kontrolka* parent, gui::Pos pos, gui::Size size)
        : PoleTekstuZHistoria(parent, pos, size, "UWAGI", "Wybór uwag") {}
};

} // namespace cardkit
