// Benchmark of the tax book: a year of posted documents written straight into DZIENNIK
// through the table layer, then the book of the whole year built and numbered in booking
// order, and the monthly and cumulative totals of December (which build the book again).
// Usage: bench_ksiega [documents]   (default 50000). Exit code 1 when the book
// does not hold every document.
#include "ksiegi/entry/ZapisKsiegowy.h"
#include "ksiegi/registers/PodatkowaKsiegaPrzychodowIRozchodow.h"
#include "ksiegi/registers/SumyKsiegi.h"

#include "Pomiar.h"
#include "runtime/Messages.h"
#include "runtime/Zmienne.h"
#include "tables/Tables.h"

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <random>
#include <string>

namespace fs = std::filesystem;
using rt::Date;
using rt::Decimal;

namespace {

using lawka::Clock;
using lawka::seconds;

// A company that keeps the tax book.
class Firma : public rt::Object {
public:
    std::string className() const override { return "Firma"; }
    rt::Value send(std::string_view m, std::span<const rt::Value>) override { return rt::Value(m == "pkpir"); }
    bool hasMember(std::string_view m) const override { return m == "pkpir"; }
};

} // namespace

int main(int argc, char** argv)
{
    const int liczba = argc > 1 ? std::stoi(argv[1]) : 50000;
    rt::setMessageFace(std::make_shared<rt::ScriptedMessages>());
    const fs::path korzen = lawka::korzenDanych("bench-ksiega");
    auto& z = rt::Zmienne::instance();
    z.set("RokKsiegowy", 2025);
    z.set("TypNumeracji", 0);
    z.set("oFirma", rt::Value(std::static_pointer_cast<rt::Object>(std::make_shared<Firma>())));

    Clock::time_point t0 = Clock::now();
    {
        auto j = tbl::openTable(ksiegi::ZapisKsiegowy::definicja(ksiegi::ZapisKsiegowy::DZIENNIK), true);
        std::mt19937 los(7);
        std::uniform_int_distribution<int> dzien(1, 365), grosze(100, 1000000), rodzaj(0, 9);
        for (int i = 1; i <= liczba; ++i) {
            const Date d = Date(2025, 1, 1).addDays(dzien(los) - 1);
            const Decimal netto = Decimal::fromRaw(grosze(los), 2);
            const Decimal vat = (netto * Decimal(23)).divide(Decimal(100), 2);
            j->append();
            j->put("ID", i);
            j->put("UID", "uid-" + std::to_string(i));
            j->put("ROK", 2025);
            j->put("MIES_KS", d.month());
            j->put("DZIEN", d.day());
            j->put("DATA", d);
            j->put("NUMER_DOK", "FV " + std::to_string(i) + "/2025");
            j->put("NAZWA_SKR", std::string("KONTRAHENT ") + std::to_string(i % 300));
            j->put("BRUTTO", netto + vat);
            j->put("NETTO22", netto);
            j->put("VAT22", vat);
            const int r = rodzaj(los);
            if (r < 4) {   // sales
                j->put("KSIEGA", 7);
                j->put("REJESTR", 1);
                j->put("K_7", netto);
            } else {       // costs, every third with half of the VAT not deducted
                j->put("KSIEGA", r < 7 ? 10 : 14);
                j->put("REJESTR", 5);
                j->put(r < 7 ? "K_10" : "K_14", netto);
                if (r == 9)
                    j->put("BEZODL_P", Decimal(50));
            }
            j->recUnlock();
        }
        j->flush();
    }
    std::printf("journal of %d documents written in %.3f s\n", liczba, seconds(t0));

    t0 = Clock::now();
    const int obszar = ksiegi::PodatkowaKsiegaPrzychodowIRozchodow::otworz({}, {}, {}, false, {}, true);
    const double czas = seconds(t0);
    const tbl::WorkArea* a = tbl::WorkAreas::instance().find(obszar);
    const unsigned wiersze = a ? a->recCount() : 0;
    std::printf("tax book of the year: %u rows in %.3f s\n", wiersze, czas);
    tbl::WorkAreas::instance().closeAll();

    t0 = Clock::now();
    ksiegi::PodatkowaKsiegaPrzychodowIRozchodowSumyObliczenia sumy;
    sumy.rodzaj = [](const ksiegi::OkresSum&) { return 2; };
    sumy.przygotuj(12);
    const double czasSum = seconds(t0);
    const bool sumyPelne = sumy.aSumaNarastajaco.size() == 12 && !sumy.aSumaNarastajaco.back().kwoty.empty();
    std::printf("monthly and cumulative totals of December: %.3f s (revenue of the year %s)\n", czasSum,
                sumyPelne ? sumy.aSumaNarastajaco.back().kwoty.front().toString(2).c_str() : "missing");
    std::error_code ec;
    fs::remove_all(korzen, ec);
    return wiersze == static_cast<unsigned>(liczba) && sumyPelne ? 0 : 1;
}
