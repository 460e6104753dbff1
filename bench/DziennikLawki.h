// The journal the benchmarks work on: `liczba` posted documents spread over the year,
// four in ten sales (column 7, register 1), the rest purchases (column 10, register 2), at
// 23 %, always the same for the same seed.
#pragma once

#include "ksiegi/entry/ZapisKsiegowy.h"
#include "runtime/Date.h"
#include "runtime/Decimal.h"
#include "tables/Tables.h"

#include <functional>
#include <random>
#include <string>

namespace lawka {

struct DokumentDziennika {
    int nr = 0;
    bool sprzedaz = false;
    std::string numer;
    int kontrahent = 0;
};

constexpr int KontrahentowDziennika = 300;

// Writes the documents into DZIENNIK of the dictionary's current year folder (in sole use);
// `poDokumencie` sees each one as written.
inline void wypelnijDziennik(int rok, int liczba, const std::function<void(const DokumentDziennika&)>& poDokumencie = {})
{
    auto j = tbl::openTable(ksiegi::ZapisKsiegowy::definicja(ksiegi::ZapisKsiegowy::DZIENNIK), true);
    std::mt19937 los(11);
    std::uniform_int_distribution<int> dzien(1, 365), grosze(100, 1000000), rodzaj(0, 9);
    for (int i = 1; i <= liczba; ++i) {
        const rt::Date d = rt::Date(rok, 1, 1).addDays(dzien(los) - 1);
        const rt::Decimal netto = rt::Decimal::fromRaw(grosze(los), 2);
        const rt::Decimal vat = (netto * rt::Decimal(23)).divide(rt::Decimal(100), 2);
        DokumentDziennika dok;
        dok.nr = i;
        dok.sprzedaz = rodzaj(los) < 4;
        dok.numer = (dok.sprzedaz ? "FV " : "FZ ") + std::to_string(i) + "/" + std::to_string(rok);
        dok.kontrahent = i % KontrahentowDziennika;
        j->append();
        j->put("ID", i);
        j->put("UID", "uid-" + std::to_string(i));
        j->put("ROK", rok);
        j->put("MIES_KS", d.month());
        j->put("DZIEN", d.day());
        j->put("DATA", d);
        j->put("NUMER_DOK", dok.numer);
        j->put("NAZWA_SKR", std::string("KONTRAHENT ") + std::to_string(dok.kontrahent));
        j->put("OPIS", std::string(dok.sprzedaz ? "Sprzedaż towarów" : "Zakup materiałów"));
        j->put("KONTO", dok.sprzedaz ? 700 : 401);
        j->put("BRUTTO", netto + vat);
        j->put("NETTO22", netto);
        j->put("VAT22", vat);
        j->put("KSIEGA", dok.sprzedaz ? 7 : 10);
        j->put("REJESTR", dok.sprzedaz ? 1 : 2);
        j->put(dok.sprzedaz ? "K_7" : "K_10", netto);
        j->recUnlock();
        if (poDokumencie)
            poDokumencie(dok);
    }
    j->flush();
}

} // namespace lawka
