// The table printout: header rows of header cells, records cell by cell, title, filter
// lines and per-column sums with a carry-over between pages. The model and layout are in
// DrukarkaTabela.cpp, drawing and the print job in TabelaDruk.cpp.
//
// Order of use: construct; IloscWierszy for a header of more rows; NaglowekDodaj for every
// header cell, row by row and left to right; title, switches, DodajFiltr; then per record
// NastepnyWiersz and Dodaj; finally Drukuj. Czysc keeps the header for another set of
// records. Rows, records and column codes are 1-based as callers count them.
#pragma once

#include "runtime/Value.h"

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace drukarka {

class PrzestrzenDruku;

// One header cell, as NaglowekDodaj stores it.
struct KomorkaNaglowka {
    std::string cNapis;               // trimmed, "#" turned into CR LF
    double nSzerokoscWzgledna = 1;    // share of the header row, at least 1
    bool lSumuj = false;
    bool lUkryta = false;
    int nTrybTekstu = 0;              // 0 left, 1 right, 2 centred, 3 fitted, 4 several lines
    int nMiejscPoPrzecinku = -1;
    int nUklad = 1;                   // 0 not printed, 1 ordinary, 2 joined, 3 extends down
    rt::Value xWiersze = 0;           // text mode 3: 0 wrap, n lines, a logical prints nothing
    int nKolumn = 1;                  // 0: covered by a spanning cell
    int nWierszy = 1;
    bool lLiniaPozioma = true;
    std::optional<std::string> cTyp;  // "T": durations in hours and minutes

    bool czasowa() const { return cTyp && *cTyp == "T"; }
};

// Layout of one header cell, filled by Przygotuj (and the caption height by DrukujNaglowek).
struct UkladKomorki {
    double nPolozenie = 0;
    double nSzerokoscKolumny = 0;
    double nSzerokoscRamki = 0;
    double nWysokoscNaglowka = 0;
    bool lRamka = true;
};

// One table cell of a record.
struct KomorkaTabeli {
    rt::Value xWartosc = std::string();   // text, number or date
    rt::Value xSuma = 0;                  // number, or a duration text in a time column
    bool lRozciagnij = false;             // may run on over the following empty cells
};

class DrukarkaTabela {
public:
    DrukarkaTabela() { Init(); }

    bool lZezwolNaLegende = false;
    double nSzerokoscCalosci = 0;
    int nIloscWierszy = 1;
    bool lWierszeWJednejLinii = false;
    bool lFormatujMiejscaPoPrzecinku = false;
    bool lPomijajPusteWiersze = false;
    std::vector<std::vector<KomorkaNaglowka>> aNaglowek;          // [row][cell]
    std::vector<std::vector<UkladKomorki>> aNaglowekSzerokosc;    // [row][cell]
    std::string cNazwa;
    bool lPodpis = false;
    std::vector<std::string> aFiltr;
    std::vector<std::vector<std::vector<KomorkaTabeli>>> aTabela; // [row][record][cell]
    // [0] carried from the previous pages, [1] the current page; then [row][cell].
    std::array<std::vector<std::vector<rt::Value>>, 2> aSumy;
    std::array<double, 2> aSumyX{0, 0};
    bool lOstatniWierszZsumowany = false;
    bool lPierwszaStronaSumowana = true;

    // Signs a table printout at the foot of its signature block: given the presentation
    // space and a y in print units (the block's y less 25). A host that has such a service
    // (the signing of warehouse printouts) registers it here or as the function
    // "PodpiszDrukMagazynu" by name (arguments: the space, the y), looked up at each block;
    // without either the block is printed unsigned. Passing an empty function unregisters it.
    using PodpisDruku = std::function<void(PrzestrzenDruku* oPS, double y)>;
    static void UstawPodpisDruku(PodpisDruku podpis);
    static const PodpisDruku& podpisDruku();

    DrukarkaTabela& Init();
    DrukarkaTabela& IloscWierszy(int nIlosc = 1, bool lJednaLinia = false);
    DrukarkaTabela& DodajFiltr(const std::string& cFiltr);
    // Returns the column code (row - 1) * 100 + cell; 0 for a row that does not exist.
    int NaglowekDodaj(int nWiersz, const std::string& cNapis = {}, double nSzerokoscWzgledna = 1,
                      bool lSumuj = false, bool lUkryta = false, int nTrybTekstu = 0,
                      int nMiejscPoPrzecinku = -1, int nUklad = 1, rt::Value xWiersze = 0,
                      int nKolumn = 1, int nWierszy = 1, bool lLiniaPozioma = true,
                      std::optional<std::string> cTyp = std::nullopt);
    int NrKolumny(const std::string& cNapis) const;
    // An absent (NIL) xSuma takes a numeric value, else 0. Codes that name no cell change
    // nothing.
    DrukarkaTabela& Dodaj(int nKolumna, rt::Value xWartosc, rt::Value xSuma = {}, bool lRozciagnij = false);
    DrukarkaTabela& NastepnyWiersz();
    // Width defaults to the print variable DrukarkaPX.
    DrukarkaTabela& Przygotuj(std::optional<double> nSzerokoscCalosci = std::nullopt, bool lZezwolNaLegende = false);
    DrukarkaTabela& Czysc();

    double DrukujNaglowek(double nX, double nY, double nWysokosc = 40, bool lPogrubienie = false,
                          bool lLegenda = false);
    double DrukujWiersz(int nRekord, double nX, double nY, double nWysokosc = 40, bool lPogrubienie = false,
                        int nOdWiersza = 1, std::optional<int> nDoWiersza = std::nullopt, double nWysokoscInna = 0);
    void DodrukujZamkniecie(double nX, double nYOd, double nYDo);

    DrukarkaTabela& DrukujSumyWyczysc();
    DrukarkaTabela& DrukujSumyDodaj(int nRekord);
    DrukarkaTabela& DrukujSumyNastepnaStrona();
    double DrukujSumy(double nX, double nY, double nWysokosc, bool lPogrubienie = false, bool lTylkoRazem = false);
    // Whether sum row `rodzaj` (1 carried, 2 page, 3 running total) is printed on this page.
    bool CzyDrukowacSume(int rodzaj) const;
    // Left edge of the label box of the sum rows: 15 lines left of the summed area, not below 0.
    static double LewaKrawedzEtykiety(double nLewa, double nWysokosc);
    static const char* EtykietaSumy(int rodzaj);
    // The value of sum row `rodzaj` (1 carried, 2 page, 3 running total) of a header cell.
    rt::Value WartoscSumy(int rodzaj, int nWiersz, int nKomorka) const;
    // That value as a sum row prints it.
    std::string TekstSumy(int rodzaj, int nWiersz, int nKomorka) const;

    void Drukuj();

    double PolozenieKolumny(int nKolumna, double xDomyslnie = 0) const;
    double SzerokoscKolumny(int nKolumna, double xDomyslnie = 0) const;
    bool CzyDrukowacKomorke(int nWiersz, int nKomorka) const;

    int iloscRekordow() const { return aTabela.empty() ? 0 : static_cast<int>(aTabela[0].size()); }
    // Header cell and layout by 1-based row and cell.
    const KomorkaNaglowka& naglowek(int r, int c) const { return aNaglowek[r - 1][c - 1]; }
    const UkladKomorki& uklad(int r, int c) const { return aNaglowekSzerokosc[r - 1][c - 1]; }

private:
    void zbudujSumy();
    void podpis(double y);
};

} // namespace drukarka
