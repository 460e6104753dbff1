// Fixtures of the posting and sales-record tests: a temporary data root with the open year
// 2025 (month 3), the program's company and company-settings objects, and entered
// documents written straight into WPISY.
#pragma once

#include "companykit/tests/support/FirmaProgramu.h"
#include "runtime/CodePage.h"
#include "runtime/Date.h"
#include "runtime/Decimal.h"
#include "runtime/Value.h"
#include "tables/Tables.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace ksieguj_testy {

class KatalogRoku {
public:
    explicit KatalogRoku(int rok = 2025, int miesiac = 3);
    ~KatalogRoku();
    KatalogRoku(const KatalogRoku&) = delete;
    KatalogRoku& operator=(const KatalogRoku&) = delete;
    const std::filesystem::path& korzen() const { return korzen_; }
    std::filesystem::path folderRoku() const;
    // ZAMK_DATA of the company settings: periods up to this day are closed.
    void zamknieteDo(const rt::Date& d) { ustawienia->set("ZAMK_DATA", d); }

    std::shared_ptr<companykit::Firma> firma;
    std::shared_ptr<companykit::UstawieniaFirmy> ustawienia;

private:
    std::filesystem::path korzen_;
};

struct Dokument {
    Dokument(std::string n, std::string u, int m = 3, int d = 10, int r = 0, rt::Date dt = {})
        : numer(std::move(n)), uid(std::move(u)), miesiac(m), dzien(d), rejestr(r), data(dt)
    {
    }
    std::string numer;
    std::string uid;
    int miesiac;        // MIES_KS
    int dzien;
    int rejestr;
    rt::Date data;      // DATA; empty: the booking day
};

// Appends the document to WPISY of the open year through a table opened for this alone
// (as another workstation would); answers its record number.
std::uint32_t dopisz(const Dokument& d, long long id = 0);

// Every field of the current record, in file order.
std::vector<rt::Value> pola(const tbl::WorkArea& a);
// The live records of a table of the open year by UID, with all their fields.
std::map<std::string, std::vector<rt::Value>> zawartosc(std::string_view tabela);
// The UIDs in the table's natural order.
std::vector<std::string> uidy(std::string_view tabela);

} // namespace ksieguj_testy
