// Ledger-account field of a document: the account number with a chooser over the chart
// of accounts (KONTA, or KONTAK2 when named) of one year. Its members are the chosen
// account's defaults that the entry form copies. A number set from outside is kept even
// when the plan lacks it (an old document keeps its account); a number the user types must
// be one the chooser would offer, else the previous value comes back with a message.
#pragma once

#include "cardkit/PlanKont.h"
#include "cardkit/PoleZWyborem.h"

#include <optional>
#include <string>
#include <vector>

namespace cardkit {

class PoleKontaKsiegowego : public PoleZWyborem {
public:
    PoleKontaKsiegowego(gui::Kontrolka* parent, gui::Pos pos, gui::Size size, const std::string& tabela = "KONTA");

    void create(const rt::Value& pomoc = {}) override;
    // Which year's accounts; until set, the accounting year (RokKsiegowy).
    void ustawRok(int rok);
    int rok() const;
    const std::string& tabela() const { return tabela_; }

    // An account number (a number, or its digits as text); NIL, "" or 0 is no account.
    // The row is looked up; no hook runs.
    void ustawDana(const rt::Value& v) override;
    // The number, or NIL when no account is set.
    rt::Value pobierzDana() const override { return PoleZWyborem::pobierzDana(); }
    const std::optional<KontoKsiegowe>& konto() const { return konto_; }

    // Members of the chosen account; empty values without one.
    int nKsiega() const;
    int nRejestr() const;
    int nTypTransakcji() const;
    int nNajemTyp() const;
    std::string cOznVat() const;
    std::string cZdarzenie() const;
    std::string ksefTyp() const;
    std::string cNumerRej() const;
    rt::Decimal nBezKupP() const;
    rt::Decimal nBezOdlP() const;
    rt::Decimal nMaxOdl() const;
    bool lKUP() const;
    bool lSamochod() const;
    std::vector<std::string> oznaczeniaSpecjalne() const;

    // Settlement-only entry: only accounts with KSIEGA 0 and REJESTR 0 are offered and
    // accepted.
    void filtrTylkoRozrachunki(bool f) { tylkoRozrachunki_ = f; }
    bool czyTylkoRozrachunki() const { return tylkoRozrachunki_; }
    // The accounts the chooser offers now, by number.
    std::vector<KontoKsiegowe> dostepne() const;

    void wybierz() override;
    // Picks the account as the user does in the chooser: false (nothing changes) when the
    // chooser would not offer it. A different account runs itemSelected once.
    bool wybierzKonto(int konto);

    gui::Zdarzenie itemSelected;       // (current number, previous number or NIL)

protected:
    rt::Value danaZTekstu(const std::string& t) const override;
    void poWpisaniu(const rt::Value& poprzednia) override;

private:
    bool dopuszczalne(const KontoKsiegowe& k) const;
    void odczytajKonto();
    std::string tabela_;
    int rok_ = 0;
    bool tylkoRozrachunki_ = false;
    std::optional<KontoKsiegowe> konto_;
};

} // namespace cardkit
