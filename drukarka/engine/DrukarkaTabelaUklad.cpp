// Column boundaries and splits.
#include "drukarka/engine/DrukarkaTabelaUklad.h"

namespace drukarka {

DrukarkaTabelaUklad& DrukarkaTabelaUklad::Init()
{
    aKolumny.assign(1, 0.0);
    nOstatniaKolumnaPodzialu = 1;
    aKolumnyPodzialu.clear();
    return *this;
}

int DrukarkaTabelaUklad::DodajKolumne(double nSzerokoscKolumny)
{
    aKolumny.push_back(aKolumny.back() + nSzerokoscKolumny);
    return static_cast<int>(aKolumny.size()) - 1;
}

int DrukarkaTabelaUklad::UstalSzerokoscPodzial(double nPrawaKrawedz)
{
    const int L = static_cast<int>(aKolumny.size());
    const double A = aKolumny[static_cast<std::size_t>(nOstatniaKolumnaPodzialu - 1)];
    const double B = aKolumny[static_cast<std::size_t>(L - 1)];
    if (B != A) {
        const double F = (nPrawaKrawedz - A) / (B - A);
        for (int k = nOstatniaKolumnaPodzialu + 1; k <= L - 1; ++k) {
            double& x = aKolumny[static_cast<std::size_t>(k - 1)];
            x = A + F * (x - A);
        }
        aKolumny[static_cast<std::size_t>(L - 1)] = nPrawaKrawedz;
    }
    nOstatniaKolumnaPodzialu = L;
    aKolumnyPodzialu.push_back(L);
    return L;
}

int DrukarkaTabelaUklad::NumerKolumnyPodzialu(int nPodzial) const
{
    return aKolumnyPodzialu[static_cast<std::size_t>(nPodzial - 1)];
}

double DrukarkaTabelaUklad::Polozenie(int nKolumnaOd) const { return aKolumny[static_cast<std::size_t>(nKolumnaOd - 1)]; }

double DrukarkaTabelaUklad::Szerokosc(int nKolumnaOd, int nIle) const
{
    return SzerokoscDo(nKolumnaOd, nKolumnaOd + nIle - 1);
}

double DrukarkaTabelaUklad::SzerokoscDo(int nKolumnaOd, int nKolumnaDo) const
{
    return aKolumny[static_cast<std::size_t>(nKolumnaDo)] - aKolumny[static_cast<std::size_t>(nKolumnaOd - 1)];
}

} // namespace drukarka
