// The company data object `oFirma`: the company row of the open year as members named
// after its columns, plus the derived members the programs read (formaPrawna,
// IloscWspolnikow, nazwa, nazwaPelna). Refilled by every company selection.
#pragma once

#include "companykit/ObiektDanych.h"

#include <string>

namespace tbl {
class WorkArea;
}

namespace companykit {

class Firma : public ObiektDanych {
public:
    Firma();
    std::string className() const override { return "Firma"; }

    // Takes every column of the current record, then the derived members.
    void wypelnij(const tbl::WorkArea& wiersz, int iloscWspolnikow);
    // Back to a company with no data (no row for the year).
    void wyczyscDane();

    // "F" or "P" (a row without one counts as "F"); "" while no row was read.
    std::string formaPrawna() const;
    int IloscWspolnikow() const;
    bool wypelniona() const { return wypelniona_; }

private:
    bool wypelniona_ = false;
};

} // namespace companykit
