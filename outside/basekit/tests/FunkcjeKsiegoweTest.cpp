// Book-entry functions on the book tables (WPISY, DZIENNIK as declared) of a temporary data
// folder: identifiers, booking dates, copy and move between tables, memo texts, the change
// notice and the by-name calls the entry editor makes.
#include "basekit/FunkcjeKsiegowe.h"

#include "companykit/tests/support/FirmaProgramu.h"
#include "runtime/NameRegistry.h"
#include "runtime/Zmienne.h"
#include "tables/Tables.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <regex>
#include <set>

namespace {

using namespace tbl::pola;
using basekit::FunkcjeKsiegowe;

// A book table of an older layout, a table of this test's own: fewer fields than the
// book record, and one of another type.
const tbl::Declare staraKsiega{tbl::TableDef{"KSIEGASTARA", "KSIEGASTARA.dbf", tbl::Folder::Year,
                                             {C("UID", 40), N("ROK", 4), D("DATA"), C("NUMER_DOK", 45), C("BRUTTO", 20)},
                                             {},
                                             {}}};

rt::Value wywolaj(std::string_view operacja, std::vector<rt::Value> args = {})
{
    return rt::NameRegistry::instance().classObject("FunkcjeKsiegowe")->send(operacja, args);
}

class FunkcjeKsiegoweTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(katalog.isValid());
        tbl::Dictionary::instance().setDataRoot(katalog.path().toStdString());
        tbl::Dictionary::instance().setYear(2025);
        std::filesystem::create_directories(katalog.path().toStdString() + "/2025");
        rt::Zmienne::instance().set("RokKsiegowy", 2025);
    }
    void TearDown() override
    {
        tbl::WorkAreas::instance().closeAll();
        rt::Zmienne::instance().set("oFirma", rt::Value());
    }

    // Opens WPISY and appends one document, left current and unlocked.
    tbl::WorkArea& wpis(const std::string& numer, int rok, int mies, int dzien, rt::Date data)
    {
        if (tbl::WorkAreas::instance().findAlias("WPISY") == nullptr) {
            EXPECT_GT(tbl::OTWORZZBIOR("WPISY"), 0);
        }
        tbl::WorkAreas::instance().select(tbl::WorkAreas::instance().findAlias("WPISY")->number());
        tbl::WorkArea& a = tbl::WorkAreas::instance().current();
        EXPECT_TRUE(a.append());
        a.put("NUMER_DOK", numer);
        a.put("ROK", rok);
        a.put("MIES_KS", mies);
        a.put("DZIEN", dzien);
        a.put("DATA", data);
        a.flush();
        a.recUnlock();
        return a;
    }

    QTemporaryDir katalog;
};

TEST_F(FunkcjeKsiegoweTest, NewUidsAreWellFormedVersion4AndDistinct)
{
    const std::regex v4("^[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$");
    std::set<std::string> widziane;
    for (int i = 0; i < 500; ++i) {
        const std::string u = i % 2 ? FunkcjeKsiegowe::newUID() : wywolaj("newUID").asText();
        ASSERT_TRUE(std::regex_match(u, v4)) << u;
        ASSERT_LE(u.size(), 40u);   // fits the UID field
        ASSERT_TRUE(widziane.insert(u).second) << "repeated " << u;
    }
}

TEST_F(FunkcjeKsiegoweTest, MissingUidIsFilledOnceAndThenFound)
{
    tbl::WorkArea& a = wpis("FV 1", 2025, 3, 5, rt::Date(2025, 3, 5));
    EXPECT_EQ(a.getC("UID"), "");
    ASSERT_TRUE(wywolaj("uzupelnijUIDJesliBrakuje").asLogical());
    const std::string uid = a.getC("UID");
    EXPECT_EQ(uid.size(), 36u);
    EXPECT_FALSE(a.isLocked());   // the lock taken here is released
    // A second call keeps the identifier.
    ASSERT_TRUE(FunkcjeKsiegowe::uzupelnijUIDJesliBrakuje());
    EXPECT_EQ(a.getC("UID"), uid);

    EXPECT_TRUE(FunkcjeKsiegowe::istniejeUID(uid));
    EXPECT_TRUE(wywolaj("istniejeUID", {uid}).asLogical());
    EXPECT_FALSE(FunkcjeKsiegowe::istniejeUID(FunkcjeKsiegowe::newUID()));
    EXPECT_FALSE(FunkcjeKsiegowe::istniejeUID("   "));
    // A text that would break a pasted query is just a UID that does not exist.
    EXPECT_FALSE(FunkcjeKsiegowe::istniejeUID("x' OR '1'='1"));
}

TEST_F(FunkcjeKsiegoweTest, BookingDateFromTheBookingFields)
{
    struct Przypadek {
        int rok, mies, dzien;
        rt::Date data, oczekiwana;
    };
    const Przypadek przypadki[] = {
        {2025, 3, 15, rt::Date(2025, 2, 27), rt::Date(2025, 3, 15)},   // booked in another month than dated
        {2025, 2, 31, rt::Date(2025, 2, 3), rt::Date(2025, 2, 28)},    // day held within the month
        {2025, 4, 0, rt::Date(2025, 4, 9), rt::Date(2025, 4, 9)},      // blank day: the date of that month
        {2025, 4, 0, rt::Date(2025, 3, 9), rt::Date(2025, 4, 30)},     // blank day, date elsewhere: month's end
        {0, 0, 0, rt::Date(2024, 12, 1), rt::Date(2024, 12, 1)},       // no booking month: DATA
    };
    for (const Przypadek& p : przypadki) {
        wpis("FV", p.rok, p.mies, p.dzien, p.data);
        EXPECT_EQ(FunkcjeKsiegowe::dataKsiegowania(), p.oczekiwana) << p.oczekiwana.toString();
        EXPECT_EQ(wywolaj("dataKsiegowania").asDate(), p.oczekiwana);
    }
    // A blank ROK takes the year the caller stands in.
    wpis("FV", 0, 6, 2, rt::Date());
    EXPECT_EQ(FunkcjeKsiegowe::dataKsiegowania(2024), rt::Date(2024, 6, 2));
}

TEST_F(FunkcjeKsiegoweTest, ReturnToTheTaxBookFollowsTheCompany)
{
    EXPECT_TRUE(FunkcjeKsiegowe::dataPowrotuNaPKPiR().empty());   // no company object
    // A wrong value in the variable is passed over, not sent to.
    rt::Zmienne::instance().set("oFirma", rt::Value(rt::Array{}));
    EXPECT_TRUE(FunkcjeKsiegowe::dataPowrotuNaPKPiR().empty());

    // The program's company object, selected from the company's row of the year.
    auto firma = firmaprogramu::wybierz({{"RYCZALT", true}, {"PNS2022", false}});
    EXPECT_TRUE(FunkcjeKsiegowe::dataPowrotuNaPKPiR().empty());   // no return to the tax book
    firmaprogramu::wybierz({{"PNS2022", true}});
    EXPECT_EQ(wywolaj("dataPowrotuNaPKPiR").asDate(), rt::Date(2025, 7, 1));   // the open year
    // The company of 2022 selected, while the variable names another year: the company's year.
    std::filesystem::create_directories(katalog.path().toStdString() + "/2022");
    tbl::Dictionary::instance().setYear(2022);
    rt::Zmienne::instance().set("RokKsiegowy", 2022);
    firmaprogramu::wybierz({{"RYCZALT", true}, {"PNS2022", true}});
    rt::Zmienne::instance().set("RokKsiegowy", 2025);
    EXPECT_EQ(FunkcjeKsiegowe::dataPowrotuNaPKPiR(), rt::Date(2022, 7, 1));
    // A return date the company object holds wins.
    firma->set("dataPowrotuNaPKPiR", rt::Date(2022, 9, 1));
    EXPECT_EQ(FunkcjeKsiegowe::dataPowrotuNaPKPiR(), rt::Date(2022, 9, 1));
    tbl::Dictionary::instance().setYear(2025);
}

TEST_F(FunkcjeKsiegoweTest, CopyRecordAppendsEveryFieldAndLeavesTheSourceAlone)
{
    tbl::WorkArea& w = wpis("FV 7/2025", 2025, 5, 20, rt::Date(2025, 5, 19));
    ASSERT_TRUE(w.recLock());
    w.put("UID", "u-7");
    w.put("NAZWA_SKR", "KOWALSKI");
    w.put("BRUTTO", *rt::Decimal::parse("-1234.56"));
    w.put("KOREKTA", true);
    w.put("NOTATKI", std::string("Uwagi\r\ndruga linia"));
    w.put("OPIS_KDBR", std::string("prace B+R"));
    w.flush();
    w.recUnlock();
    const int zrodlo = w.number();
    const std::uint32_t recno = w.recNo();

    ASSERT_TRUE(wywolaj("copyRecord", {"", "DZIENNIK"}).asLogical());
    EXPECT_EQ(tbl::WorkAreas::instance().selected(), zrodlo);
    EXPECT_EQ(w.recNo(), recno);
    EXPECT_EQ(tbl::WorkAreas::instance().findAlias("DZIENNIK"), nullptr);   // closed again

    // A second copy, kept open: the copy is current and locked in the selected target.
    ASSERT_TRUE(FunkcjeKsiegowe::copyRecord("WPISY", "DZIENNIK", false));
    tbl::WorkArea& d = tbl::WorkAreas::instance().current();
    EXPECT_EQ(d.alias(), "DZIENNIK");
    EXPECT_TRUE(d.isLocked());
    EXPECT_EQ(d.recCount(), 2u);
    for (const tbl::FieldDef& f : w.fields())
        EXPECT_EQ(d.get(f.name), w.get(f.name)) << f.name;
    d.recUnlock();
    tbl::ZAMKNIJZBIOR();

    // The source is unchanged and still there.
    tbl::WorkAreas::instance().select(zrodlo);
    EXPECT_FALSE(w.deleted());
    EXPECT_EQ(w.recCount(), 1u);
}

TEST_F(FunkcjeKsiegoweTest, CopyIntoAnOlderLayoutTakesTheCommonFieldsOnly)
{
    tbl::WorkArea& w = wpis("FV 8", 2025, 5, 20, rt::Date(2025, 5, 19));
    ASSERT_TRUE(w.recLock());
    w.put("BRUTTO", *rt::Decimal::parse("10.00"));
    w.recUnlock();
    ASSERT_TRUE(FunkcjeKsiegowe::copyRecord("WPISY", "KSIEGASTARA", false));
    tbl::WorkArea& d = tbl::WorkAreas::instance().current();
    EXPECT_EQ(d.alias(), "KSIEGASTARA");
    EXPECT_EQ(d.getC("NUMER_DOK"), "FV 8");
    EXPECT_EQ(d.getD("DATA"), rt::Date(2025, 5, 19));
    EXPECT_EQ(d.getC("BRUTTO"), "");   // a text field of that name is not filled with a number
    d.recUnlock();
    tbl::ZAMKNIJZBIOR();
}

TEST_F(FunkcjeKsiegoweTest, MoveRecordDeletesTheSourceOnlyAfterACopy)
{
    tbl::WorkArea& w = wpis("FV 9", 2025, 1, 2, rt::Date(2025, 1, 2));
    ASSERT_TRUE(wywolaj("moveRecord", {"WPISY", "DZIENNIK"}).asLogical());
    EXPECT_TRUE(w.deleted());
    EXPECT_FALSE(w.isLocked());
    ASSERT_GT(tbl::OTWORZZBIOR("DZIENNIK"), 0);
    EXPECT_EQ(tbl::WorkAreas::instance().current().getC("NUMER_DOK"), "FV 9");
    tbl::ZAMKNIJZBIOR();

    // A target that cannot be opened: nothing is deleted.
    tbl::WorkArea& w2 = wpis("FV 10", 2025, 1, 2, rt::Date(2025, 1, 2));
    EXPECT_FALSE(FunkcjeKsiegowe::moveRecord("WPISY", (katalog.path().toStdString() + "/brak/NIEMA")));
    EXPECT_FALSE(w2.deleted());
    EXPECT_EQ(tbl::WorkAreas::instance().current().number(), w2.number());
}

TEST_F(FunkcjeKsiegoweTest, MemoTextsOfTheNamedOrSelectedTable)
{
    tbl::WorkArea& w = wpis("FV 11", 2025, 1, 2, rt::Date(2025, 1, 2));
    ASSERT_TRUE(w.recLock());
    w.put("NOTATKI", std::string("notatka"));
    w.put("OPIS_KDBR", std::string("opis"));
    w.recUnlock();
    // As the editor calls them: an empty first argument and the table name.
    EXPECT_EQ(wywolaj("NOTATKI", {rt::Value(), "WPISY"}).asText(), "notatka");
    EXPECT_EQ(wywolaj("OPIS_KDBR", {rt::Value(), "WPISY"}).asText(), "opis");
    EXPECT_EQ(FunkcjeKsiegowe::NOTATKI(), "notatka");
    EXPECT_EQ(FunkcjeKsiegowe::NOTATKI("DZIENNIK"), "");   // not open: nothing
}

TEST_F(FunkcjeKsiegoweTest, ChangeNoticeMovesTheStampAndTellsObservers)
{
    std::vector<std::string> uslyszane;
    const int id = FunkcjeKsiegowe::obserwuj([&](const std::string& t) { uslyszane.push_back(t); });
    const std::uint64_t przed = FunkcjeKsiegowe::dataOstatniejModyfikacji();
    wywolaj("zmianaWDokumentachKsiegowych", {"DZIENNIK"});
    wywolaj("zmianaWDokumentachKsiegowych", {""});
    wywolaj("zmianaWDokumentachKsiegowych");
    EXPECT_EQ(FunkcjeKsiegowe::dataOstatniejModyfikacji(), przed + 3);
    EXPECT_EQ(wywolaj("dataOstatniejModyfikacji").asNumber(), rt::Decimal(static_cast<long long>(przed + 3)));
    EXPECT_EQ(uslyszane, (std::vector<std::string>{"DZIENNIK", "", ""}));
    FunkcjeKsiegowe::przestanObserwowac(id);
    FunkcjeKsiegowe::zmianaWDokumentachKsiegowych("WPISY");
    EXPECT_EQ(uslyszane.size(), 3u);
}

} // namespace
