// The owner's contribution data: the ZUS_WSP text written and read back unchanged, unreadable
// texts refused without damage, and the data of a person and year found in that year's
// WSPOLNIK table (also by name), or none.
#include "payrollkit/ZUSWspolnika.h"

#include "companykit/TabeleFirmy.h"

#include "runtime/NameRegistry.h"
#include "tables/Tables.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using payrollkit::ZUSWspolnika;
using rt::Date;
using rt::Decimal;

Decimal D(const char* t) { return *Decimal::parse(t); }

const char* const PESEL = "44051401359";


ZUSWspolnika przyklad(int rok)
{
    ZUSWspolnika z(PESEL, rok);
    for (int m = 1; m <= 12; ++m) {
        z.miesiac(m).dataZaplaty = Date(rok, m, 20);
        z.miesiac(m).spoleczneDoKsiegowania = D("1485.31") + Decimal(m);
        z.miesiac(m).zdrowotneDoKsiegowania = D("419.46");
        z.miesiac(m).funduszPracyDoKsiegowania = D("113.456");
    }
    z.miesiac(12).dataZaplaty = Date(rok + 1, 1, 20);
    z.miesiac(7) = {};
    return z;
}

TEST(ZUSWspolnikaTest, XmlGivesBackEveryMonthExactly)
{
    const ZUSWspolnika z = przyklad(2025);
    ZUSWspolnika w;
    ASSERT_TRUE(w.fromXML(z.toXML())) << z.toXML();
    EXPECT_EQ(w.nRok, 2025);
    EXPECT_EQ(w.cPESEL, PESEL);
    EXPECT_EQ(w.aMiesiace, z.aMiesiace);
    // Amounts keep every decimal: no binary floating point on the way.
    EXPECT_EQ(w.funduszPracyDoKsiegowania(3).toString(), "113.456");
    EXPECT_EQ(w.dataZaplaty(12), Date(2026, 1, 20));
    EXPECT_TRUE(w.dataZaplaty(7).empty());
    EXPECT_TRUE(w.ubezpieczenieSpoleczneDoKsiegowania(7).isZero());
    // Months outside 1..12 have nothing.
    EXPECT_TRUE(w.dataZaplaty(0).empty());
    EXPECT_TRUE(w.ubezpieczenieZdrowotneDoKsiegowania(13).isZero());
}

TEST(ZUSWspolnikaTest, UnreadableTextIsRefusedAndChangesNothing)
{
    const std::string dobry = przyklad(2025).toXML();
    const auto zamien = [&dobry](const std::string& co, const std::string& na) {
        std::string t = dobry;
        const auto p = t.find(co);
        EXPECT_NE(p, std::string::npos) << co;
        return t.replace(p, co.size(), na);
    };
    const std::array<std::pair<const char*, std::string>, 7> zle{{
        {"not XML", "nie XML"},
        {"another root", zamien("<ZUSWspolnika", "<Inne")},
        {"month 13", zamien("nr=\"1\"", "nr=\"13\"")},
        {"month twice", zamien("nr=\"2\"", "nr=\"1\"")},
        {"amount", zamien("spoleczne=\"1486.31\"", "spoleczne=\"1,486.31\"")},
        {"date", zamien("dataZaplaty=\"2025-02-20\"", "dataZaplaty=\"2025-02-30\"")},
        {"cut off", dobry.substr(0, dobry.size() / 2)},
    }};
    for (const auto& [nazwa, tekst] : zle) {
        SCOPED_TRACE(nazwa);
        ZUSWspolnika w = przyklad(2024);
        EXPECT_FALSE(w.fromXML(tekst));
        EXPECT_EQ(w.nRok, 2024);
        EXPECT_EQ(w.aMiesiace, przyklad(2024).aMiesiace);
    }
}

class ZUSWspolnikaTabelaTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        katalog = fs::temp_directory_path() / ("zus-wspolnika-" + std::to_string(::getpid()));
        fs::create_directories(katalog / "2025");
        tbl::Dictionary::instance().setDataRoot(katalog);
        tbl::Dictionary::instance().setYear(2025);
    }
    void TearDown() override
    {
        tbl::WorkAreas::instance().closeAll();
        std::error_code ec;
        fs::remove_all(katalog, ec);
    }
    void dopisz(const std::string& nazwisko, const std::string& pesel, const std::string& dane)
    {
        auto w = tbl::openTable(companykit::TabelaWspolnik::definicja());
        ASSERT_TRUE(w->append());
        w->put("NAZWISKO", nazwisko);
        w->put("PESEL", pesel);
        w->put("ZUS_WSP", dane);
        w->flush();
        w->recUnlock();
    }
    fs::path katalog;
};

TEST_F(ZUSWspolnikaTabelaTest, YearsTableGivesThePersonsDataOrNone)
{
    dopisz("Bez danych", "02070803628", "");
    dopisz("Kowalski", PESEL, przyklad(2025).toXML());
    const auto z = ZUSWspolnika::wczytaj(PESEL, 2025);
    ASSERT_TRUE(z);
    EXPECT_EQ(z->nRok, 2025);
    EXPECT_EQ(z->cPESEL, PESEL);
    EXPECT_EQ(z->aMiesiace, przyklad(2025).aMiesiace);
    EXPECT_EQ(ZUSWspolnika::funduszPracyDoKsiegowania(PESEL, 2025, 5), D("113.456"));

    // A row without data, an unknown or empty PESEL, a year without a folder: none, and
    // the missing year gets no table made for it.
    EXPECT_FALSE(ZUSWspolnika::wczytaj("02070803628", 2025));
    EXPECT_FALSE(ZUSWspolnika::wczytaj("90010112345", 2025));
    EXPECT_FALSE(ZUSWspolnika::wczytaj("", 2025));
    EXPECT_FALSE(ZUSWspolnika::wczytaj(PESEL, 2024));
    EXPECT_FALSE(fs::exists(katalog / "2024"));
    EXPECT_TRUE(ZUSWspolnika::funduszPracyDoKsiegowania(PESEL, 2024, 5).isZero());
}

TEST_F(ZUSWspolnikaTabelaTest, ByNameTheDataIsAnObjectAndNoDataIsNil)
{
    dopisz("Kowalski", PESEL, przyklad(2025).toXML());
    auto klasa = rt::NameRegistry::instance().classObject("ZUSWspolnika");
    const std::array<rt::Value, 2> jest{rt::Value(PESEL), rt::Value(2025)};
    const rt::Value o = klasa->send("wczytaj", jest);
    ASSERT_TRUE(o.isObject());
    EXPECT_EQ(o.asObject()->send("nRok", {}), rt::Value(2025));
    const std::array<rt::Value, 1> maj{rt::Value(5)};
    EXPECT_EQ(o.asObject()->send("dataZaplaty", maj), rt::Value(Date(2025, 5, 20)));
    EXPECT_EQ(o.asObject()->send("ubezpieczenieSpoleczneDoKsiegowania", maj), rt::Value(D("1490.31")));
    EXPECT_EQ(o.asObject()->send("ubezpieczenieZdrowotneDoKsiegowania", maj), rt::Value(D("419.46")));

    const std::array<rt::Value, 2> brak{rt::Value(PESEL), rt::Value(2023)};
    EXPECT_TRUE(klasa->send("wczytaj", brak).isNil());
    const std::array<rt::Value, 3> fp{rt::Value(PESEL), rt::Value(2025), rt::Value(5)};
    EXPECT_EQ(klasa->send("funduszPracyDoKsiegowania", fp), rt::Value(D("113.456")));
}

} // namespace
