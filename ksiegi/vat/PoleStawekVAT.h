// The VAT-rate panel of the entry form: one row per VAT rate with net, VAT and gross inputs
// and the "RAZEM" line. The amounts live in the window-free model StawkiVatDokumentu; the
// panel shows them, computes VAT from the rate and reads and writes the record fields of
// its rows. Left out: scrolling (the rows stand in a plain area), the control-file
// highlighting and per-row shortcut keys.
//
// Use: construct (the first build gives the domestic rows, disabled), set bSumuj,
// bTypTransakcji and bKraj, then WlaczeniePol(register), UtworzStawkiVAT and WypelnijPola.
#pragma once

#include "corekit/StaticScalable.h"
#include "ksiegi/vat/StawkiVatDokumentu.h"
#include "runtime/Date.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace tbl {
class WorkArea;
}
namespace corekit {
class Napis;
class PoleLiczby;
class PrzyciskZIkona;
}

namespace ksiegi {

class PoleStawekVAT : public corekit::StaticScalable {
public:
    // Row codes besides the rate slots ("22", "12", "07", "03", "81" to "84"): the net-only
    // rows "0" (NETTO0), "-1" exempt (NETTOZWOL), "-2" not subject (NETTO_NP); "-99"
    // purchases without deduction (BEZODL, VAT_BEZODL); "-97" the EUR rate (KURS_EUR); "-98"
    // the placeholder of a missing or unknown country.
    static constexpr const char* ZERO = "0";
    static constexpr const char* ZWOLNIONE = "-1";
    static constexpr const char* NIE_PODLEGA = "-2";
    static constexpr const char* KURS = "-97";
    static constexpr const char* BRAK_KRAJU = "-98";
    static constexpr const char* BEZ_ODLICZEN = "-99";

    PoleStawekVAT(gui::Kontrolka* parent, gui::Pos pos, gui::Size size, std::function<rt::Date()> bData,
                  std::function<std::string()> bWaluta);

    StawkiVatDokumentu& model() { return model_; }
    const StawkiVatDokumentu& model() const { return model_; }

    // The rows of a transitional period are shown (when the date lies in one). Set it,
    // then UtworzStawkiVAT; the toggle button does both.
    bool OkresPrzejsciowy = false;
    std::function<void()> bSumuj;
    std::function<int()> bTypTransakcji;
    std::function<std::string()> bKraj;
    int skrotKlawiszowy = 0;
    // The sale and the purchase side of the document matter (set by the owner).
    bool lSprzedaz = true;
    bool lZakup = true;

    // Rebuilds the rows for the date, country and transaction type. An unchanged list
    // leaves everything as it is; amounts of codes present before and after stay.
    void UtworzStawkiVAT();
    void ustawOkresPrzejsciowy(bool pokaz);

    // Record exchange on the current record of the given area (the caller positions and
    // locks it). ZapiszZmiany first zeroes KURS_EUR and NETTO_NP.
    void WypelnijPola(const tbl::WorkArea& r);
    void ZapiszZmiany(tbl::WorkArea& r) const;
    bool SaZmiany(const tbl::WorkArea& r) const;
    bool Wypelnione() const;

    // Register kind 0 disables the rate rows; "Bez odliczeń" takes input only in a purchase
    // register (kind 2 and above). Amounts stay.
    void WlaczeniePol(int rejestr);
    // False without rows, else whether the first row takes input.
    bool isEnabled() const;
    // Read-only for good: every row disabled, warnings off, the toggle button removed.
    void Disable();

    // Totals of every row, enabled or not (the VAT of "Bez odliczeń" in none); then bSumuj.
    void sumuj();
    // The rows and totals show the model again after its owner changed it; bSumuj is not
    // evaluated (the owner is the one who changed it).
    void odswiez();
    // Clears every row's amounts and the totals (register kind 0).
    void zeruj();
    // Amounts per row code into the rows of that code that take input; others are
    // dropped; then sumuj.
    void wpiszKwoty(const std::map<std::string, StawkiVatDokumentu::Wiersz>& kwoty);

    // The totals as the "RAZEM" line shows them (they follow the rows at sumuj).
    rt::Decimal RazemNetto() const { return razemNetto_; }
    rt::Decimal RazemBrutto() const { return razemNetto_ + razemVat_; }
    rt::Decimal razemVAT() const { return razemVat_; }
    // Net or gross of the rows of a code, or of every row.
    rt::Decimal PobierzNetto(const std::optional<std::string>& kod = std::nullopt) const;
    rt::Decimal PobierzBrutto(const std::optional<std::string>& kod = std::nullopt) const;
    // The one amount of the document: that row gets it, every other row net 0.
    void UstawNetto(const std::string& kod, const rt::Decimal& kwota);
    void UstawBrutto(const std::string& kod, const rt::Decimal& kwota);
    // A named value of a row: only "KURS_EUR" of the EUR rate row.
    std::optional<rt::Decimal> pobierz(const std::string& nazwa) const;

    // With true asks `poOdliczeniach` for the amounts after deductions and shows them,
    // read-only, without touching the typed amounts or running bSumuj; an empty function
    // (the editor refused) leaves the view off. False brings the typed amounts back.
    void pokazOdliczenia(std::optional<bool> pokaz,
                         const std::function<std::map<std::string, StawkiVatDokumentu::Wiersz>()>& poOdliczeniach);
    bool pokazujeOdliczenia() const { return lPokazOdliczenia_; }

    std::vector<std::string> kodyWierszy() const;
    std::string opisWiersza(const std::string& kod) const;
    bool wierszWlaczony(const std::string& kod) const;
    bool ostrzezenie(const std::string& kod) const;
    bool maPrzyciskOkresu() const { return oPrzycisk_ != nullptr; }
    rt::Decimal kurs() const { return kurs_; }
    void ustawKurs(const rt::Decimal& k);

    // As typed by the user. Net: the VAT follows from the rate (fixed, or the slot's rate
    // on the bData date), rounded to grosze half away from zero. Gross: split into net and
    // VAT by the rate. VAT: kept as typed. Each marks a VAT that does not match and sums.
    void wprowadzNetto(const std::string& kod, const rt::Decimal& netto);
    void wprowadzVAT(const std::string& kod, const rt::Decimal& vat);
    void wprowadzBrutto(const std::string& kod, const rt::Decimal& brutto);

private:
    struct Definicja {
        std::string kod;
        rt::Decimal wartosc;
        std::string opis;
        std::string poleNetto;
        std::string poleVat;
        std::optional<rt::Decimal> stala;
        bool operator==(const Definicja&) const = default;
    };
    struct Pozycja {
        Definicja d;
        bool wlaczona = true;
        bool ostrzezenie = false;
        corekit::StaticScalable* panel = nullptr;
        corekit::PoleLiczby* netto = nullptr;
        corekit::PoleLiczby* vat = nullptr;
        corekit::PoleLiczby* brutto = nullptr;
        corekit::Napis* znak = nullptr;
        bool standardowa() const;
        bool maVat() const { return !d.poleVat.empty() && d.poleVat != "NO_FIELD"; }
    };

    std::vector<Definicja> definicje() const;
    void zbudujWiersz(std::size_t i, std::size_t n);
    Pozycja* wiersz(const std::string& kod);
    const Pozycja* wiersz(const std::string& kod) const;
    rt::Decimal stawka(const Pozycja& p) const;
    StawkiVatDokumentu::Wiersz kwoty(const Pozycja& p) const;
    void ustawKwoty(Pozycja& p, rt::Decimal netto, rt::Decimal vat);
    void sprawdz(Pozycja& p);
    void wlacz(Pozycja& p, bool w);
    void pokaz(Pozycja& p);
    void pokazSumy();

    std::function<rt::Date()> bData_;
    std::function<std::string()> bWaluta_;
    StawkiVatDokumentu model_;
    std::vector<Definicja> aVAT_;
    std::vector<Pozycja> wiersze_;
    std::map<std::string, StawkiVatDokumentu::Wiersz> odliczenia_;
    std::vector<bool> wlaczonePrzedOdliczeniami_;
    bool lPokazOdliczenia_ = false;
    rt::Decimal kurs_;
    rt::Decimal razemNetto_;
    rt::Decimal razemVat_;
    corekit::StaticScalable* oScrollArea_ = nullptr;
    corekit::PrzyciskZIkona* oPrzycisk_ = nullptr;
    corekit::PoleLiczby* aPole_[3] = {nullptr, nullptr, nullptr};
};

} // namespace ksiegi
