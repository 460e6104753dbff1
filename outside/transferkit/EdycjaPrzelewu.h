// The bank-transfer editor opened after a book document is saved: a window with the
// transfer's date, amount, title, both sides and the split-payment part, filled by the
// caller's setters. OK checks the transfer and enters it into the list of prepared
// transfers; either way the window's end runs bNaKoniec.
// By name: `EdycjaPrzelewu():new(title)` then `ustawDate`, `ustawKwote`, `ustawTytulem`,
// `ustawOdbiorce([name])`, `ustawZleceniodawce([name])`, `ustawPodzielonaPlatnosc(vat, nip)`,
// `bNaKoniec := block`.
#pragma once

#include "corekit/PoleDaty.h"
#include "corekit/PoleTekstowe.h"
#include "corekit/PoleZaznaczenia.h"
#include "corekit/PoleZlotowki.h"
#include "transferkit/OknoDokumentu.h"
#include "transferkit/Przelew.h"

#include <optional>
#include <string>
#include <vector>

namespace transferkit {

class EdycjaPrzelewu : public OknoDokumentu<Przelew> {
public:
    // Shown at once; the window deletes itself after it ends.
    static EdycjaPrzelewu* otworz(const std::string& tytul);

    explicit EdycjaPrzelewu(const std::string& tytul);

    void ustawDate(const rt::Date& data);
    void ustawKwote(const rt::Decimal& kwota);
    void ustawTytulem(const std::string& tytul);
    // No name (nullopt): the company's own account.
    void ustawOdbiorce(const std::optional<std::string>& nazwa = std::nullopt);
    void ustawZleceniodawce(const std::optional<std::string>& nazwa = std::nullopt);
    void ustawPodzielonaPlatnosc(const rt::Decimal& kwotaVAT, const std::string& nip);

    // The transfer as the window shows it now.
    Przelew przelew() const;

protected:
    Przelew odczytaj() const override { return przelew(); }

    // Transfers entered in this process, oldest first; the bank export takes them from here.

    static constexpr const char* WLASNA_FIRMA = "(własna firma)";

private:
    void ustawStrone(corekit::PoleTekstowe* pole, const std::optional<std::string>& nazwa);
    std::string strona(const corekit::PoleTekstowe* pole) const;
    void zmianaPodzielonej();

    corekit::PoleDaty* data_;
    corekit::PoleZlotowki* kwota_;
    corekit::PoleTekstowe* tytul_;
    corekit::PoleTekstowe* odbiorca_;
    corekit::PoleTekstowe* zleceniodawca_;
    corekit::PoleZaznaczenia* podzielona_;
    corekit::PoleZlotowki* kwotaVAT_;
    corekit::PoleTekstowe* nip_;
};

} // namespace transferkit
