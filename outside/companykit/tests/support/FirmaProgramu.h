// The tests' way to the program's company objects: the open year's row of FIRMA written as
// the company editor stores it, and the company selection the program runs, which fills
// oFirma and oUstawieniaFirmy from the tables.
#pragma once

#include "companykit/Firma.h"
#include "companykit/TabeleFirmy.h"
#include "companykit/UstawieniaFirmy.h"
#include "companykit/WybierzTaFirme.h"
#include "runtime/Zmienne.h"
#include "tables/Tables.h"

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace firmaprogramu {

using Kolumny = std::map<std::string, rt::Value>;

// The columns given in the company's row of the open year (`RokKsiegowy`); a missing row is
// made for a natural person that pays VAT and keeps the tax book.
inline void zapisz(const Kolumny& kolumny)
{
    const long long rok = rt::Zmienne::instance().integer("RokKsiegowy");
    auto f = tbl::openTable(companykit::TabelaFirma::definicja());
    bool jest = false;
    for (f->goTop(); !f->eof(); f->skip())
        if (f->getN("ROK").toInt64() == rok) {
            jest = true;
            break;
        }
    if (jest) {
        if (!f->recLock())
            throw std::runtime_error("FIRMA: wiersz zajęty");
    } else {
        if (!f->append())
            throw std::runtime_error("FIRMA: nie można dopisać wiersza");
        f->put("ROK", rok);
        f->put("NAZWASKR", std::string("Firma testowa"));
        f->put("FORMA_PRAW", std::string("F"));
        f->put("WVAT", true);
    }
    for (const auto& [kolumna, wartosc] : kolumny)
        f->put(kolumna, wartosc);
    f->recUnlock();
    f->flush();
}

// WSPOLNIK of the open year made anew with these rows (none: a company with no owner data).
inline void zapiszWspolnikow(const std::vector<Kolumny>& wiersze)
{
    auto w = tbl::openTable(companykit::TabelaWspolnik::definicja());
    for (w->goTop(); !w->eof(); w->skip()) {
        if (!w->recLock())
            throw std::runtime_error("WSPOLNIK: wiersz zajęty");
        w->deleteRecord();
        w->recUnlock();
    }
    for (const Kolumny& kolumny : wiersze) {
        if (!w->append())
            throw std::runtime_error("WSPOLNIK: nie można dopisać wiersza");
        for (const auto& [kolumna, wartosc] : kolumny)
            w->put(kolumna, wartosc);
        w->recUnlock();
    }
    w->flush();
}

// Writes the columns, runs the company selection and gives the company object it filled.
inline std::shared_ptr<companykit::Firma> wybierz(const Kolumny& kolumny = {})
{
    zapisz(kolumny);
    companykit::WybierzTaFirme();
    auto firma = rt::Zmienne::instance().object<companykit::Firma>("oFirma");
    if (!firma)
        throw std::runtime_error("oFirma nie jest obiektem firmy");
    return firma;
}

inline std::shared_ptr<companykit::UstawieniaFirmy> ustawienia()
{
    return rt::Zmienne::instance().object<companykit::UstawieniaFirmy>("oUstawieniaFirmy");
}

} // namespace firmaprogramu
