// The book-column panel of the entry form (tab 2) and its rows: for the tax book, the rows
// of the entry column's group in the year's layout with their total row, then the partner
// row (two or more partners) and the information row; for the lump sum, one row per rate
// of the year. Each row is a caption with an amount field. The amounts live in
// KolumnyKsiegi (window-free); the rows mirror them, and the record is read and written
// through it. The book values after deductions come from a temporary copy of the entry
// that the editor makes.
//
// Order of use: new, set the blocks (bRazem, bSumuj, bPodglad, bInformacja), then on
// loading UtworzKolumny(year) and WypelnijPola; on a change of the year, of nRejestr or
// (after zmienKsiege) of the column UtworzKolumny again; Sumuj after typed changes;
// SaZmiany and ZapiszZmiany with the record.
#pragma once

#include "corekit/StaticScalable.h"
#include "ksiegi/entry/KolumnyKsiegi.h"
#include "runtime/Decimal.h"
#include "runtime/Value.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace corekit {
class Napis;
class PoleLiczby;
class PoleZwijane;
} // namespace corekit

namespace tbl {
class WorkArea;
}

namespace ksiegi {

// One row of a column panel: a caption at the left and, for a row with a code, an amount
// field at {285, 0} that runs Oblicz when it is left or Enter is pressed in it. A row
// whose code is 0 only carries its caption and answers neutrally to everything.
class PozycjaKolumny : public corekit::StaticScalable {
public:
    int nKsiega = 0;                          // the column or rate code
    corekit::PoleLiczby* oWartosc = nullptr;  // the amount field
    std::function<void()> bOblicz;            // set by the panel: its summing

    bool Enable();
    bool Disable();
    PozycjaKolumny& Oblicz();
    bool isEnabled() const;                   // the amount field's state
    // The amount from the current record (KolumnyKsiegi::kwotaZRekordu).
    void WypelnijPola(const tbl::WorkArea& rekord);
    bool SaZmiany(const tbl::WorkArea& rekord) const;
    void ZapiszZmiany(tbl::WorkArea& rekord) const;
    bool Wypelnione() const;
    const std::string& Opis() const { return cOpis_; }
    bool Drukuj() const { return lDrukuj_; }
    int Ksiega() const { return nKsiega; }
    const std::string& pole() const { return cField_; }
    rt::Decimal PobierzDana() const;
    void UstawDana(const rt::Decimal& kwota);
    // Gives the application's input focus to the amount field.
    void SetInputFocus();

protected:
    PozycjaKolumny(gui::Kontrolka* parent, gui::Pos pos, gui::Size size, int ksiega, std::string opis,
                   bool drukuj, std::string pole, bool ryczalt);
    // Builds the field (only for a code other than 0 in the tax book; always for a rate row).
    void utworzPole(bool widoczne);

private:
    std::string cOpis_;
    bool lDrukuj_;
    std::string cField_;
    bool ryczalt_;
};

// A tax-book column row, bound to K_<code>.
class PozycjaKolumnyPKPiR : public PozycjaKolumny {
public:
    // size {} is {390, 20}; an empty caption is "Kolumna <code>".
    PozycjaKolumnyPKPiR(gui::Kontrolka* parent, gui::Pos pos, gui::Size size, int ksiega,
                        const std::string& opis = {}, bool drukuj = true);
};

// A lump-sum rate row, bound to the field of the rate's position (K_7 ... K_16); the row
// of code 0 has no field and a hidden amount field. A position outside 0 to 10 raises
// "Nieprawidłowa stawka <position>".
class PozycjaKolumnyRyczaltu : public PozycjaKolumny {
public:
    PozycjaKolumnyRyczaltu(gui::Kontrolka* parent, gui::Pos pos, gui::Size size, int stawka,
                           const std::string& opis, bool drukuj = true);
};

class PoleKolumn : public corekit::StaticScalable {
public:
    PoleKolumn(gui::Kontrolka* parent, gui::Pos pos, gui::Size size, bool ryczalt);

    KolumnyKsiegi& model() { return model_; }
    const KolumnyKsiegi& model() const { return model_; }

    std::function<void(const rt::Decimal&)> bSumuj;   // the panel's sum after summing
    std::function<rt::Decimal()> bRazem;              // the total the columns are to cover
    std::function<bool()> bPodglad;                   // read-only view
    std::function<bool()> bInformacja;                // tax book only: show the info row
    int nRejestr = 0;                                 // set before UtworzKolumny
    bool lWymusZapis = false;                         // kept for the editor's summing
    // Pairs {code, amount} handed in by the editor's setters: WpiszKwoty's default.
    std::vector<std::pair<int, rt::Decimal>> aPKPiR;

    // The chosen partner's PESEL; "" without a chooser or a choice.
    virtual std::string cPESEL() const { return {}; }
    virtual void ustawPESEL(const std::string&) {}

    // Builds the rows for the year's layout (0: the open accounting year). The same rows
    // stay, and a single amount among them goes to the entry's own column; new rows take
    // the amounts of the codes they share with the old ones.
    void UtworzKolumny(int rok = 0);
    // Shows the model as its owner left it (a loaded document): the rows of its column and
    // year, every amount where it stands, none moved or dropped.
    void pokazModel(int rok = 0);
    // The entry moves to another column: its own row's amount goes to the new column's row
    // when the panel shows one (else it is dropped, as a rebuild would drop it).
    PoleKolumn& zmienKsiege(int kod);
    void ZmienKsiege(int kod) { zmienKsiege(kod); }
    // The entry's own column gets the total less the other rows; no summing is reported.
    PoleKolumn& ustawRazem(const rt::Decimal& kwota);
    // The remainder rule of a register entry (not in preview), the total row, and the sum
    // of the rows to bSumuj.
    void Sumuj();
    void sumuj() { Sumuj(); }
    PoleKolumn& WlaczeniePol();
    bool CzyJestCoSumowac() const;
    bool Wypelnione() const;
    rt::Decimal razem() const;                        // the sum of the rows

    void WypelnijPola(const tbl::WorkArea& rekord);
    void ZapiszZmiany(tbl::WorkArea& rekord, bool wymus = false) const;
    bool SaZmiany(const tbl::WorkArea& rekord) const;
    // Pairs {code, amount} (aPKPiR when none given) into the enabled rows of those codes,
    // a later pair overwriting an earlier one; then Sumuj.
    void WpiszKwoty(std::optional<std::vector<std::pair<int, rt::Decimal>>> kwoty = std::nullopt);
    // The same with record columns (K_n) for codes.
    void wpiszKwoty(const std::map<std::string, rt::Decimal>& kwoty);
    rt::Decimal PobierzDana(int kod) const;           // the first row of the code; 0 none
    void SetInputFocus();

    // The deductions view. On: zRekordem (the editor's) is asked to make a temporary copy
    // of the entry and run the given block on it; the block switches the view on. Nothing
    // when the state does not change or the copy is not made. Off: the typed amounts back.
    using ZRekordem = std::function<bool(const std::function<void(tbl::WorkArea&)>&)>;
    PoleKolumn& pokazOdliczenia(std::optional<bool> pokaz, const ZRekordem& zRekordem);
    // Rows disabled, each showing its book value on the copy; typed amounts parked in cargo.
    PoleKolumn& pokazOdliczeniaWlacz(const tbl::WorkArea& kopia);
    bool pokazujeOdliczenia() const { return odliczenia_; }

    // The rows, top first, and whether index i (as in pozycjaKolumny) is the total row.
    const std::vector<PozycjaKolumny*>& pozycjaKolumny() const { return aKolumna_; }
    bool pozycjaKolumnyJestSuma(std::size_t i) const { return sumaIndeks_ && *sumaIndeks_ == i; }
    // An array kept for the editor; an assigned value replaces it only when it is an array.
    const rt::Value& Kwoty() const { return aKwoty_; }
    void Kwoty(const rt::Value& v);

    void disable() override;
    void enable() override;

    std::vector<std::string> kolumnyWidoczne() const;   // record columns of the rows shown
    std::vector<std::string> opisyWierszy() const;      // captions of all rows, top-down
    corekit::PoleLiczby* poleKolumny(const std::string& kolumna) const;
    rt::Decimal kwotaWidoczna(const std::string& kolumna) const;   // what the field shows
    rt::Decimal kwotaSumy() const;                       // the group's total row; 0 without one
    // Types an amount into a column's field and leaves it, as the user would.
    void wprowadzKwote(const std::string& kolumna, const rt::Decimal& kwota);

protected:
    // The rows for the entry's column in the year: columns and total rows.
    virtual std::vector<KolumnaUkladu> uklad(int rok) const = 0;
    virtual std::string zastepczy(int ksiega) const = 0;   // caption when there is no column
    // Caption-only rows after the columns (partner, information).
    virtual std::vector<std::string> wierszeOpisowe() const { return {}; }
    virtual PozycjaKolumny* nowyWiersz(gui::Pos pos, const KolumnaUkladu& k) = 0;
    // Called after a rebuild with the row that carries a caption only, for its control.
    virtual void poZbudowaniu(PozycjaKolumny*) {}
    virtual void poUsunieciu() {}                        // the rows' controls are gone
    virtual void wlaczDodatki(bool) {}
    virtual void ukryjInformacje(bool) {}

    std::vector<KolumnaUkladu> lista_;                   // the descriptors of the rows
    std::vector<PozycjaKolumny*> aKolumna_;

private:
    std::vector<KolumnaUkladu> nowaLista(int rok) const;
    void zbuduj(const std::vector<KolumnaUkladu>& nowa);
    void odswiez();                            // fields and total row from the model
    void sumujPoleSumy();
    bool podglad() const;
    bool suma(std::size_t i) const { return pozycjaKolumnyJestSuma(i); }
    std::string kolumnaWiersza(std::size_t i) const;   // "" for the total and caption rows
    void oblicz(std::size_t i);                         // a row was left: model, then Sumuj

    KolumnyKsiegi model_;
    std::optional<std::size_t> sumaIndeks_;
    rt::Value aKwoty_;
    bool zbudowane_ = false;
    bool odliczenia_ = false;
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
    PozycjaKolumny* nowyWiersz(gui::Pos pos, const KolumnaUkladu& k) override;
    void poZbudowaniu(PozycjaKolumny* wiersz) override;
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
    PozycjaKolumny* nowyWiersz(gui::Pos pos, const KolumnaUkladu& k) override;
};

} // namespace ksiegi
