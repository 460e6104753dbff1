// A small journal for the filter tests: the register tests' data root (year 2025, company
// objects, scripted messages) with DZIENNIK rows written field by field, and the rows the
// two back ends give for one filter: the DBF table walked under the installed filter and
// the query engine's result of the SQL predicate with its bound values.
#pragma once

#include "ksiegi/journal/FiltrDziennika.h"
#include "ksiegi/registers/tests/support/DaneKsiegiTest.h"

#include "tables/Xql.h"

#include <algorithm>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace testy {

class DaneFiltraDziennika : public DaneKsiegiTest {
protected:
    using Pola = std::map<std::string, rt::Value>;

    void SetUp() override
    {
        DaneKsiegiTest::SetUp();
        rt::Zmienne::instance().set("MiesiacKsiegowy", 1);
    }

    // Appends a posted document of 2025 numbered `numer`; `pola` override the defaults.
    void dokument(const std::string& numer, const Pola& pola = {})
    {
        zapisz("DZIENNIK", numer, rt::Date(2025, 1, 10), pola);
    }

    // A document of `tabela` in the folder of 2025, with the next ID and its UID "uid-<ID>".
    void zapisz(std::string_view tabela, const std::string& numer, const rt::Date& data, const Pola& pola)
    {
        ++id_;
        dopiszDokument(katalog / "2025", tabela, id_, "uid-" + std::to_string(id_), numer, data, {}, pola);
    }

    // NUMER_DOK of the rows the DBF table shows under the condition, sorted.
    std::vector<std::string> wierszeDbf(const ksiegi::WarunekDziennika& w)
    {
        auto t = tbl::openTable(*tbl::Dictionary::instance().find("DZIENNIK"), false, katalog / "2025");
        w.zastosuj(*t);
        std::vector<std::string> r;
        for (t->goTop(); !t->eof(); t->skip(1))
            r.push_back(t->getC("NUMER_DOK"));
        std::sort(r.begin(), r.end());
        return r;
    }

    // The same through the query engine: the predicate after WHERE, its values bound.
    std::vector<std::string> wierszeSql(const ksiegi::WarunekDziennika& w)
    {
        const ksiegi::PredykatSql p = w.predykat();
        std::vector<std::string> r;
        tbl::XqlQuery q("FROM DZIENNIK WHERE " + p.tekst, p.wartosci);
        while (q.found() && q.next())   // the first next() stays on the first row
            r.push_back(rt::przytnij(q.get("NUMER_DOK").asText()));
        std::sort(r.begin(), r.end());
        return r;
    }

    long long liczbaWierszy()
    {
        auto t = tbl::openTable(*tbl::Dictionary::instance().find("DZIENNIK"), false, katalog / "2025");
        long long n = 0;
        for (t->goTop(); !t->eof(); t->skip(1))
            ++n;
        return n;
    }

    int id_ = 0;
};

} // namespace testy
