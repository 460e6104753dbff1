// The company data object `oFirma`: the company row of the open year as members named
// after its columns, plus the derived members the programs read (formaPrawna,
// IloscWspolnikow, aWspolnik, nazwa, nazwaPelna, and the form of taxation: pkpir, ryczalt,
// powrotNaPKPiR, kasowyPIT, ...). Refilled by every company selection.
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

    // Takes every column of the current record, then the derived members; `wspolnicy` are
    // the owners of the year (WSPOLNIK rows as objects, members named after the columns).
    void wypelnij(const tbl::WorkArea& wiersz, rt::Array wspolnicy);
    // Back to a company with no data (no row for the year).
    void wyczyscDane();

    // "F" or "P" (a row without one counts as "F"); "" while no row was read.
    std::string formaPrawna() const;
    int IloscWspolnikow() const;
    bool wypelniona() const { return wypelniona_; }

    // `zawieszona(month)` asks whether the business is suspended in that month (the
    // column ZAWIESZONA, one "T" per suspended month); it never writes the column.
    rt::Value send(std::string_view message, std::span<const rt::Value> args) override;

private:
    void ustawFormeOpodatkowania(bool ryczalt, bool kartaPodatkowa, bool bezFormy, bool powrotNaSkale,
                                 bool najemPrywatny, bool kasowyPIT);

    bool wypelniona_ = false;
};

} // namespace companykit
