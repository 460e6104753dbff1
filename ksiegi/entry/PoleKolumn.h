// The book-column panel of the entry form (tab 2): one row per column of the tax book's
// group, or per lump-sum rate of the year, with an amount input each, a total line at the
// bottom and, for a tax book with partners, the partner chooser. The amounts live in
// KolumnyKsiegi; the inputs mirror them. Book values after deductions are computed by the
// editor and only shown here.
//
// Order of use: new, set the blocks, ZmienKsiege / nRejestr, UtworzKolumny(year), then
// WypelnijPola on loading, sumuj after changes, SaZmiany and ZapiszZmiany on saving.
#pragma once

#include "corekit/StaticScalable.h"
#include "ksiegi/entry/KolumnyKsiegi.h"
#include "runtime/Decimal.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace corekit {
class Napis;
class Panel;
class PoleZlotowki;
class PoleZwijane;
} // namespace corekit

namespace tbl {
class WorkArea;
}

namespace ksiegi {

class PoleKolumn : public corekit::StaticScalable {
public:
    PoleKolumn(gui::Kontrolka* parent, gui::Pos pos, gui::Size size, bool ryczalt);

    KolumnyKsiegi& model() { return model_; }
    const KolumnyKsiegi& model() const { return model_; }

    std::function<void(const rt::Decimal&)> bSumuj;   // the panel's total after summing
    std::function<rt::Decimal()> bRazem;              // the amount the columns are to cover
    std::function<bool()> bPodglad;                   // read-only view
    std::function<bool()> bInformacja;                // tax book only: show the info line
    int nRejestr = 0;                                 // set before UtworzKolumny

    // The chosen partner's PESEL; "" without a chooser or a choice.
    virtual std::string cPESEL() const { return {}; }
    virtual void ustawPESEL(const std::string&) {}

    // Rebuilds the rows for the year's layout (0: the open accounting year); the amounts
    // of columns that remain are kept, the others dropped.
    void UtworzKolumny(int rok = 0);
    // Shows the model as its owner left it (a loaded document): the rows of its column and
    // year, every amount where it stands, none moved or dropped.
    void pokazModel(int rok = 0);
    void ZmienKsiege(int kod);
    void ustawRazem(const rt::Decimal& kwota);
    void sumuj();
    bool CzyJestCoSumowac() const;
    rt::Decimal razem() const;                        // the total of the typed columns

    void WypelnijPola(const tbl::WorkArea& rekord);
    void ZapiszZmiany(tbl::WorkArea& rekord) const;
    bool SaZmiany(const tbl::WorkArea& rekord) const;
    // Amounts per record column (K_n) from outside; disabled and absent rows are skipped.
    void wpiszKwoty(const std::map<std::string, rt::Decimal>& kwoty);
    // true: inputs disabled, showing the given book values while the typed ones wait;
    // false: the typed values back. Nothing when the state does not change, nor when the
    // book values cannot be had (no block).
    void pokazOdliczenia(std::optional<bool> pokaz,
                         const std::function<std::map<std::string, rt::Decimal>()>& wartosciPoOdliczeniach);
    bool pokazujeOdliczenia() const { return odliczenia_; }

    void disable() override;
    void enable() override;

    std::vector<std::string> kolumnyWidoczne() const;   // typed rows shown now
    std::vector<std::string> opisyWierszy() const;      // captions of all rows, top-down
    corekit::PoleZlotowki* poleKolumny(const std::string& kolumna) const;
    rt::Decimal kwotaWidoczna(const std::string& kolumna) const;   // what the input shows
    rt::Decimal kwotaSumy() const;                       // the group's total row; 0 without one
    void wprowadzKwote(const std::string& kolumna, const rt::Decimal& kwota);

protected:
    // The rows for the entry's column in the year: columns and total rows.
    virtual std::vector<KolumnaUkladu> uklad(int rok) const = 0;
    virtual std::string zastepczy(int ksiega) const = 0;   // caption when there is no column
    // Caption-only rows after the columns (partner, information).
    virtual std::vector<std::string> wierszeOpisowe() const { return {}; }
    // Called after a rebuild with the row that carries the caption, for its extra control.
    virtual void poZbudowaniu(corekit::Panel*, gui::Pos) {}
    virtual void poUsunieciu() {}                        // the rows' controls are gone
    virtual void wlaczDodatki(bool) {}
    virtual void ukryjInformacje(bool) {}

    struct Wiersz {
        KolumnaUkladu opis;
        std::string kolumna;                  // "" for the total and caption-only rows
        corekit::Napis* napis = nullptr;
        corekit::PoleZlotowki* pole = nullptr;
    };
    std::vector<Wiersz> wiersze_;

private:
    void wlaczeniePol();
    void odswiez();                            // inputs and totals from the model
    void sumujPoleSumy();
    bool podglad() const;

    KolumnyKsiegi model_;
    corekit::Panel* obszar_ = nullptr;
    corekit::PoleZlotowki* suma_ = nullptr;
    std::vector<KolumnaUkladu> lista_;
    bool zbudowane_ = false;
    bool odliczenia_ = false;
    std::map<std::string, rt::Decimal> pokazane_;   // book values shown in the deductions view
};

class PoleKolumnPKPiR : public PoleKolumn {
public:
    PoleKolumnPKPiR(gui::Kontrolka* parent, gui::Pos pos, gui::Size size);

    std::string cPESEL() const override;
    void ustawPESEL(const std::string& pesel) override;
    corekit::PoleZwijane* wyborWspolnika() const { return wspolnik_; }

    static constexpr const char* Informacja = "Wartości nie uwzględniają odliczeń VAT i %KUP";

protected:
    std::vector<KolumnaUkladu> uklad(int rok) const override;
    std::string zastepczy(int ksiega) const override;
    std::vector<std::string> wierszeOpisowe() const override;
    void poZbudowaniu(corekit::Panel* obszar, gui::Pos pos) override;
    void poUsunieciu() override { wspolnik_ = nullptr; }
    void wlaczDodatki(bool w) override;
    void ukryjInformacje(bool u) override;

private:
    struct Wspolnik {
        std::string opis;    // "Imię Nazwisko"
        std::string pesel;
    };
    static std::vector<Wspolnik> wspolnicy();
    corekit::PoleZwijane* wspolnik_ = nullptr;
};

class PoleKolumnRyczaltu : public PoleKolumn {
public:
    PoleKolumnRyczaltu(gui::Kontrolka* parent, gui::Pos pos, gui::Size size);

protected:
    std::vector<KolumnaUkladu> uklad(int rok) const override;
    std::string zastepczy(int ksiega) const override;
};

} // namespace ksiegi
