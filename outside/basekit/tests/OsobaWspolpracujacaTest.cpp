// Co-operating persons: the insurance-title codes of co-operation, and the owner a row's
// contributions are added to, read from the row itself (WSP_PESEL) or the selected row.
#include "basekit/OsobaWspolpracujaca.h"

#include "companykit/TabeleFirmy.h"
#include "runtime/NameRegistry.h"
#include "tables/Tables.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using basekit::OsobaWspolpracujaca;

TEST(OsobaWspolpracujacaTest, OnlyCoOperationTitlesCount)
{
    const std::array<std::pair<const char*, bool>, 6> kody{{
        {"051100", true}, {" 0511 ", true}, {"051000", false}, {"011000", false}, {"", false}, {"05", false},
    }};
    for (const auto& [kod, jest] : kody)
        EXPECT_EQ(OsobaWspolpracujaca::toOsobaWspolpracujaca(kod), jest) << '"' << kod << '"';
}

TEST(OsobaWspolpracujacaTest, AddedToTheOwnerTheRowNames)
{
    const fs::path katalog = fs::temp_directory_path() / ("osoba-wspolpracujaca-" + std::to_string(::getpid()));
    fs::create_directories(katalog / "2025");
    tbl::Dictionary::instance().setDataRoot(katalog);
    tbl::Dictionary::instance().setYear(2025);
    {
        // The owners' table of the year as the company library declares it.
        auto w = tbl::openTable(companykit::TabelaWspolnik::definicja());
        ASSERT_TRUE(w->append());
        w->put("PESEL", std::string("02070803628"));
        w->put("WSP_PESEL", std::string("44051401359"));
        w->flush();
        w->recUnlock();
    }
    const int n = tbl::OTWORZZBIOR("WSPOLNIK");
    ASSERT_GT(n, 0);
    EXPECT_TRUE(OsobaWspolpracujaca::doliczDo("44051401359"));
    EXPECT_TRUE(OsobaWspolpracujaca::doliczDo(" 44051401359 "));
    EXPECT_FALSE(OsobaWspolpracujaca::doliczDo("02070803628"));
    // An empty PESEL names nobody, also against a row that names nobody.
    EXPECT_FALSE(OsobaWspolpracujaca::doliczDo(""));
    const std::array<rt::Value, 1> a{rt::Value("44051401359")};
    EXPECT_EQ(rt::NameRegistry::instance().classObject("OsobaWspolpracujaca")->send("doliczDo", a), rt::Value(true));
    tbl::ZAMKNIJZBIOR(n);
    tbl::WorkAreas::instance().closeAll();
    std::error_code ec;
    fs::remove_all(katalog, ec);
}

} // namespace
