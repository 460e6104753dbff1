// The journal's summaries under its current filter: the general one (revenue, costs,
// off-balance amounts and income, each gross, net and VAT, optionally with the entered
// documents) and the one by ledger accounts, each computed without a window and then shown
// in a modal window that can hand it to the print layer. Nothing is written to any table.
// The journal window only calls this module; it keeps the filter and the view.
#pragma once

#include "corekit/OknoModalne.h"
#include "ksiegi/journal/FiltrDziennika.h"
#include "runtime/Decimal.h"
#include "runtime/Value.h"

#include <memory>
#include <string>
#include <vector>

namespace corekit {
class CustomMenu;
class PoleZlotowki;
class Przegladarka;
class PrzyciskZIkona;
} // namespace corekit

namespace gui {
class Kontrolka;
class OknoBazowe;
} // namespace gui

namespace ksiegi {

// Gross, net and VAT of one group; the printout takes them in this order.
struct KwotyZestawienia {
    rt::Decimal brutto, netto, vat;
    rt::Array tablica() const { return rt::Array{brutto, netto, vat}; }
    bool operator==(const KwotyZestawienia&) const = default;
};

// The four groups of the general summary; income is revenue less costs, column by column.
struct ZestawienieOgolne {
    KwotyZestawienia aPrzychody, aKoszty, aPozaBilansowe, aDochod;
};

// One ledger account of the account summary: empty name when the account is not in the
// chart of the accounting year.
struct KontoZestawienia {
    int konto = 0;
    std::string nazwa;
    rt::Decimal netto, vat, brutto;
    // {account, name, net, VAT, gross}: the row of the array browser.
    rt::Array tablica() const { return rt::Array{konto, nazwa, netto, vat, brutto}; }
    bool operator==(const KontoZestawienia&) const = default;
};

class ZestawienieDziennika {
public:
    // Where the rows are read: DBF tables under the filter's record test, or the SQL
    // predicate through the query engine (the SQL server when WPISY lives there). The
    // automatic choice follows the dictionary (XDLISSQLTABLE).
    enum class Zaplecze { Automatyczne, Dbf, Sql };
    // The group a row's book code feeds.
    enum class Grupa { Brak, Przychody, Koszty, PozaBilansowe };

    // `warunek`: the journal's filter in force (its year clause included).
    explicit ZestawienieDziennika(WarunekDziennika warunek, Zaplecze zaplecze = Zaplecze::Automatyczne);

    // Tax book: 7, 8 revenue; 10 to 14 costs; 16 off-balance; every other code none.
    // Lump sum: every code but 0 and 5 revenue.
    static Grupa grupa(int ksiega, bool ryczalt);
    // Pro-forma documents ("FP", blanks around ignored) count in neither summary.
    static bool proForma(const std::string& oznVat);

    // Are there entered, not yet posted documents (WPISY) under the same filter. False
    // when the table cannot be read.
    bool saNiezaksiegowane() const;
    // The general summary of the journal (and of WPISY with `zWpisami`); `ryczalt` is the
    // company's lump-sum taxation (process variable Ryczalt by default). `blad`, when
    // given, becomes true when a table could not be read (reported through NIEPOWODZENIE):
    // the figures are then incomplete and are not shown.
    ZestawienieOgolne oblicz(bool zWpisami, bool ryczalt, bool* blad = nullptr) const;
    ZestawienieOgolne oblicz(bool zWpisami) const;
    // The journal's rows by ledger account, ascending by account; names from the chart of
    // `rok` (RokKsiegowy by default), looked up once per account. KSIEGA plays no part.
    std::vector<KontoZestawienia> wgKont(int rok, bool* blad = nullptr) const;
    std::vector<KontoZestawienia> wgKont() const;

    // The journal's summary button: a pop-up menu at `oButton` with "~Ogólne" and "Według
    // ~kont księgowych", running zestawienie() and zestawienieWgKontKsiegowych() for the
    // filter in force when the menu was made. `plan` is the journal window (the print
    // request names it). The menu lives until the next call; returned for tests.
    static corekit::CustomMenu* zestawienieMenu(gui::Kontrolka* oButton, const WarunekDziennika& warunek,
                                                gui::OknoBazowe* plan, Zaplecze zaplecze = Zaplecze::Automatyczne);
    // "~Ogólne": asks whether to include the entered documents (only when there are some),
    // sums under the wait window and shows the window "Zestawienie" until it is closed.
    void zestawienie(gui::OknoBazowe* plan) const;
    // "Według ~kont księgowych": "Brak danych" when no row counts, else the window
    // "Zestawienie według kont księgowych" until it is closed.
    void zestawienieWgKontKsiegowych(gui::OknoBazowe* plan) const;

    // The print requests the two windows' "Drukuj" buttons make.
    static bool drukujZestawienie(const gui::OknoBazowe* plan, const ZestawienieOgolne& z);
    static bool drukujPrzegladarke(const std::string& tytul, const corekit::Przegladarka& p);

    const WarunekDziennika& warunek() const { return warunek_; }

private:
    bool naSql() const;
    WarunekDziennika warunek_;
    Zaplecze zaplecze_;
};

// The window "Zestawienie": the four groups by gross, net and VAT, "OK" and "Drukuj".
class OknoZestawieniaDziennika : public corekit::OknoModalne {
public:
    OknoZestawieniaDziennika(const ZestawienieOgolne& z, gui::OknoBazowe* plan);
    // Row 0 revenue, 1 costs, 2 off-balance, 3 income; column 0 gross, 1 net, 2 VAT.
    corekit::PoleZlotowki* pole(int wiersz, int kolumna) const;
    corekit::PrzyciskZIkona* przyciskOk() const { return ok_; }
    corekit::PrzyciskZIkona* przyciskDrukuj() const { return drukuj_; }
    const ZestawienieOgolne& zestawienie() const { return z_; }

private:
    ZestawienieOgolne z_;
    gui::OknoBazowe* plan_;
    corekit::PoleZlotowki* pola_[4][3] = {};
    corekit::PrzyciskZIkona* ok_ = nullptr;
    corekit::PrzyciskZIkona* drukuj_ = nullptr;
};

// The window "Zestawienie według kont księgowych": the accounts in an array browser.
class OknoZestawieniaWgKont : public corekit::OknoModalne {
public:
    OknoZestawieniaWgKont(const std::vector<KontoZestawienia>& konta, gui::OknoBazowe* plan);
    corekit::Przegladarka* przegladarka() const { return przegladarka_; }
    corekit::PrzyciskZIkona* przyciskOk() const { return ok_; }
    corekit::PrzyciskZIkona* przyciskDrukuj() const { return drukuj_; }

private:
    corekit::Przegladarka* przegladarka_ = nullptr;
    corekit::PrzyciskZIkona* ok_ = nullptr;
    corekit::PrzyciskZIkona* drukuj_ = nullptr;
};

} // namespace ksiegi
