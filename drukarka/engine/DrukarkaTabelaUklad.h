// Column boundaries for callers that place table columns themselves: columns are added by
// width, and each group of columns added since the previous split (a split) is stretched
// or shrunk in proportion so that it ends at a given position. Columns and boundaries are
// numbered from 1; the numbers are not checked.
#pragma once

#include <vector>

namespace drukarka {

class DrukarkaTabelaUklad {
public:
    DrukarkaTabelaUklad() { Init(); }

    DrukarkaTabelaUklad& Init();
    // Appends a column of that width; returns its number.
    int DodajKolumne(double nSzerokoscKolumny);
    // Closes the current split at position nPrawaKrawedz; returns the boundary ending it.
    int UstalSzerokoscPodzial(double nPrawaKrawedz);
    int NumerKolumnyPodzialu(int nPodzial = 1) const;
    double Polozenie(int nKolumnaOd) const;
    double Szerokosc(int nKolumnaOd, int nIle = 1) const;
    double SzerokoscDo(int nKolumnaOd, int nKolumnaDo) const;

private:
    std::vector<double> aKolumny;           // boundary k at index k - 1
    int nOstatniaKolumnaPodzialu = 1;
    std::vector<int> aKolumnyPodzialu;
};

} // namespace drukarka
