// The bad-debt relief register of the lump-sum record `UlgaNaZleDlugiRyczalt`: the work
// table EP of one company and period with one row per relief correction of the revenue
// record, its amounts the document's book value per lump-sum rate cut down to the
// partners' shares of the booking month (all partners, or one). Also the two relief
// values of a row. The relief view and its window are elsewhere.
//
// Use: `otworz` builds and hands over the work table; or create the register on an EP
// table, set its members and call `przygotuj`, then read the rows from the top.
#pragma once

#include "ksiegi/registers/EwidencjaKsiegowa.h"

#include "runtime/Date.h"
#include "runtime/Decimal.h"

#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace tbl {
class WorkArea;
}

namespace ksiegi {

class UlgaNaZleDlugiRyczalt : public EwidencjaKsiegowa {
public:
    static constexpr const char* TekstOkna = "Trwa przygotowywanie ulgi na złe długi w ewidencji przychodów...";

    // One partner (or owner) of WSPOLNIK as the lump-sum record splits revenue by him.
    struct Wspolnik {
        std::string nazwa;                         // NAZWISKO and IMIE
        int rekord = 0;                            // record number in WSPOLNIK; 0: the default entry
        bool epMies = false;                       // EP_MIES
        std::array<rt::Decimal, 12> udzialy;       // share in percent for months 1 to 12
        std::array<std::string, 12> zmiany;        // the share changes within each month
        std::pair<rt::Decimal, rt::Decimal> limity;
        bool dwaLimity = true;
    };

    // init on the work area (the selected one when 0).
    explicit UlgaNaZleDlugiRyczalt(int obszar = 0);

    // One pass over DZIENNIK or WPISY: the relief corrections of the period and register
    // with a lump-sum rate, appended under the running number with their amounts allotted
    // to the partner choice; the first pass of a build finds the start number, a later
    // pass carries on after the earlier one's last row.
    void przegladajDokumenty(const std::string& tabela) override;

    // Builds the register of the period and returns its work area: selected, on its first
    // row, in index order 1, or renumbered in order 2 when the company dates revenue by a
    // document date (oFirma:dataUzyskaniaPrzychodu); the caller closes it. Empty arguments
    // take the defaults: the year RokKsiegowy, all registers, the option of Opcje, the data
    // root KatalogKorzenia, all partners, the wait window. A table that cannot be opened
    // gives its negative result and builds nothing.
    static int otworz(rt::Date dataOd = {}, rt::Date dataDo = {}, std::optional<int> numerEwidencji = {},
                      std::optional<bool> uwzgledniajNiezaksiegowane = {},
                      const std::string& katalogDanych = {}, int nWspolnik = 0, bool lBezOkna = false);
    static void initClass();
    // The context has no other effect here: the start number is found anew for each build.
    static void rozpocznijKontekst();
    static void zakonczKontekst();

    // The relief values of a row (the current record of the selected area when none is
    // given), both as amounts of 0 or more, from the row's allotted total (BRUTTO): a
    // correction "in minus" (a negative total, the debt unpaid) decreases revenue by its
    // amount; a correction "in plus" (a positive total, the debt paid after the relief)
    // increases it.
    static rt::Decimal wartoscZobowiazanIWierzytelnosciZwiekszajacychPrzychod();
    static rt::Decimal wartoscZobowiazanIWierzytelnosciZwiekszajacychPrzychod(const tbl::WorkArea& rekord);
    static rt::Decimal wartoscZobowiazanIWierzytelnosciZmniejszajacychPrzychod();
    static rt::Decimal wartoscZobowiazanIWierzytelnosciZmniejszajacychPrzychod(const tbl::WorkArea& rekord);

    // Class-wide: the partners read at the last build and the partner chosen (0: all).
    static std::vector<Wspolnik> aWspolnik;
    static int nWspolnik;

    int nNumerPoczatkowy = 0;    // first number of the build, found by its first pass

private:
    int numerPoczatkowy();
    // Reads the partners from the table cKatalog + "WSPOLNIK" (the current year's when
    // empty): every owner with a share in some month who is not a co-operating person;
    // one partner counts in full, none gives the default entry that counts in full.
    static void wczytajWspolnikow(const std::string& cKatalog = {});

    std::vector<rt::Decimal> aStawka;   // the lump-sum rates by rate index
    std::optional<int> nNumer_;         // running number of this build, set by its first pass

    static bool lKontekst;
};

} // namespace ksiegi
