// The change of taxation form on real tables in a temporary year folder: the question as
// the user reads it for each mix of documents and accounts, which book codes are cleared
// on Yes, nothing changed on No, and a table held elsewhere stopping the whole change.
#include "kalvero/company/tests/support/DaneFirmyTest.h"
#include "kalvero/company/ZmianaFormyOpodatkowania.h"

#include "companykit/TabeleFirmy.h"

#include "gui/Pilot.h"
#include "runtime/Messages.h"
#include "runtime/NameRegistry.h"
#include "runtime/Zmienne.h"
#include "tables/Tables.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <string>
#include <vector>

namespace {

using kalvero::ZmianaFormyOpodatkowania;

const std::array<const char*, 4> Tabele{"DZIENNIK", "WPISY", "KONTA", "KONTAK2"};

const std::string NaRyczalt = "Zmiana formy opodatkowania z Podatkowej Księgi Przychodów i Rozchodów na Ewidencję "
                              "Przychodów podczas trwania roku księgowego ";
const std::string NaKsiege = "Zmiana formy opodatkowania z Ewidencji Przychodów na Podatkową Księgę Przychodów i "
                             "Rozchodów podczas trwania roku księgowego ";
const std::string Koniec = ". Czy na pewno chcesz to zrobić?";

class ZmianaFormyTest : public DaneFirmyTest {
protected:
    void SetUp() override
    {
        DaneFirmyTest::SetUp();
        rt::Zmienne::instance().set("RokKsiegowy", 2025);
        // The book tables as the libraries the program links declare them.
        for (const char* t : Tabele)
            ASSERT_NE(tbl::Dictionary::instance().find(t), nullptr) << t;
    }
    void TearDown() override
    {
        tbl::WorkAreas::instance().closeAll();
        tbl::setLockWait(std::chrono::seconds(3));
        rt::setMessageFace(nullptr);
    }

    static const tbl::TableDef& def(const std::string& t) { return *tbl::Dictionary::instance().find(t); }

    // Each table gets the given book codes, one record each (created empty otherwise).
    static void wypelnij(const std::map<std::string, std::vector<int>>& kody)
    {
        for (const char* t : Tabele) {
            auto a = tbl::openTable(def(t));
            auto it = kody.find(t);
            if (it == kody.end())
                continue;
            for (int k : it->second) {
                ASSERT_TRUE(a->append());
                a->put("KSIEGA", k);
                a->flush();
                a->recUnlock();
            }
        }
    }
    static std::vector<int> kody(const std::string& t)
    {
        std::vector<int> w;
        auto a = tbl::openTable(def(t));
        for (a->goTop(); !a->eof(); a->skip())
            w.push_back(static_cast<int>(a->getN("KSIEGA").toInt64()));
        return w;
    }
    static bool ryczalt()
    {
        auto f = tbl::openTable(companykit::TabelaFirma::definicja());
        f->goTop();
        return f->getL("RYCZALT");
    }
    // FIRMA with the year's row, selected and locked as the company editor leaves it.
    static int firmaZablokowana(bool lRyczalt)
    {
        {
            auto f = tbl::openTable(companykit::TabelaFirma::definicja());
            EXPECT_TRUE(f->append());
            f->put("ROK", 2025);
            f->put("RYCZALT", lRyczalt);
            f->flush();
            f->recUnlock();
        }
        const int n = tbl::OTWORZZBIOR("FIRMA");
        EXPECT_GT(n, 0);
        EXPECT_TRUE(tbl::RECLOCK());
        return n;
    }
};

TEST_F(ZmianaFormyTest, QuestionAndClearedCodesForEachMixOfDocumentsAndAccounts)
{
    struct Przypadek {
        const char* opis;
        bool naRyczalt;
        std::map<std::string, std::vector<int>> przed;
        std::string pytanie;
        bool tak;
        std::map<std::string, std::vector<int>> po;
    };
    const std::vector<Przypadek> przypadki = {
        {"documents and accounts, to the revenue record", true,
         {{"DZIENNIK", {3, 4}}, {"WPISY", {5}}, {"KONTA", {7}}, {"KONTAK2", {8}}},
         NaRyczalt + "oznacza utratę informacji dotyczącej tej ewidencji w danym roku oraz niektórych ustawień kont "
                     "księgowych" + Koniec,
         true,
         {{"DZIENNIK", {0, 0}}, {"WPISY", {0}}, {"KONTA", {0}}, {"KONTAK2", {0}}}},
        {"accounts only, back to the tax book", false, {{"KONTAK2", {6}}},
         NaKsiege + "oznacza utratę niektórych ustawień kont księgowych" + Koniec, true, {{"KONTAK2", {0}}}},
        {"neither: no loss clause", true, {}, NaRyczalt + Koniec, true, {}},
        {"documents only in WPISY: accounts keep their codes only when there are none", false,
         {{"WPISY", {9}}}, NaKsiege + "oznacza utratę informacji dotyczącej tej ewidencji w danym roku" + Koniec, true,
         {{"WPISY", {0}}}},
        {"documents and accounts, answered No", true, {{"DZIENNIK", {3}}, {"KONTA", {7}}},
         NaRyczalt + "oznacza utratę informacji dotyczącej tej ewidencji w danym roku oraz niektórych ustawień kont "
                     "księgowych" + Koniec,
         false, {{"DZIENNIK", {3}}, {"KONTA", {7}}}},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.opis);
        QTemporaryDir rok;
        ASSERT_TRUE(rok.isValid());
        tbl::WorkAreas::instance().closeAll();
        tbl::Dictionary::instance().setDataRoot(rok.path().toStdString());
        tbl::Dictionary::instance().setYear(2025);
        komunikaty->clear();
        wypelnij(p.przed);
        const int firma = firmaZablokowana(!p.naRyczalt);

        komunikaty->answer(p.tak);
        ZmianaFormyOpodatkowania zmiana(p.naRyczalt);

        ASSERT_EQ(komunikaty->recorded().size(), 1u);
        EXPECT_EQ(komunikaty->recorded()[0].kind, rt::MessageKind::Pytanie);
        EXPECT_EQ(komunikaty->recorded()[0].text, p.pytanie);
        EXPECT_EQ(zmiana.zmieniono(), p.tak);
        // The caller's row stays selected and locked for the rest of its save.
        EXPECT_EQ(tbl::WorkAreas::instance().selected(), firma);
        EXPECT_TRUE(tbl::WorkAreas::instance().current().isLocked());
        tbl::WorkAreas::instance().current().flush();
        tbl::RECUNLOCK();
        tbl::ZAMKNIJZBIOR(firma);
        EXPECT_EQ(ryczalt(), p.tak ? p.naRyczalt : !p.naRyczalt);
        for (const char* t : Tabele) {
            auto it = p.po.find(t);
            EXPECT_EQ(kody(t), it == p.po.end() ? std::vector<int>{} : it->second) << t;
        }
    }
}

TEST_F(ZmianaFormyTest, TableHeldElsewhereStopsTheWholeChange)
{
    wypelnij({{"DZIENNIK", {3}}, {"WPISY", {4}}, {"KONTA", {5}}, {"KONTAK2", {6}}});
    const int firma = firmaZablokowana(false);
    auto inny = tbl::openTable(def("KONTA"));
    ASSERT_TRUE(inny->fileLock());
    tbl::setLockWait(std::chrono::milliseconds(50));

    komunikaty->answer(true);
    ZmianaFormyOpodatkowania zmiana(true);
    EXPECT_FALSE(zmiana.zmieniono());
    // The question, then one failure naming the table.
    ASSERT_EQ(komunikaty->recorded().size(), 2u);
    EXPECT_EQ(komunikaty->recorded()[1].kind, rt::MessageKind::Niepowodzenie);
    EXPECT_NE(komunikaty->recorded()[1].text.find("KONTA"), std::string::npos);
    EXPECT_EQ(tbl::WorkAreas::instance().selected(), firma);
    tbl::RECUNLOCK();
    tbl::ZAMKNIJZBIOR(firma);
    inny->fileUnlock();

    // Tables locked before KONTA are not cleared either.
    EXPECT_EQ(kody("DZIENNIK"), std::vector<int>{3});
    EXPECT_EQ(kody("WPISY"), std::vector<int>{4});
    EXPECT_EQ(kody("KONTA"), std::vector<int>{5});
    EXPECT_EQ(kody("KONTAK2"), std::vector<int>{6});
    EXPECT_FALSE(ryczalt());
}

TEST_F(ZmianaFormyTest, CalledByNameWithTheNewForm)
{
    wypelnij({{"WPISY", {2}}});
    const int firma = firmaZablokowana(true);
    komunikaty->answer(true);
    const rt::Value wynik = rt::createByClassName("ZmianaFormyOpodatkowania", std::vector<rt::Value>{rt::Value(false)});
    EXPECT_EQ(wynik, rt::Value(true));
    EXPECT_EQ(komunikaty->texts().front(),
              NaKsiege + "oznacza utratę informacji dotyczącej tej ewidencji w danym roku" + Koniec);
    tbl::WorkAreas::instance().current().flush();
    tbl::RECUNLOCK();
    tbl::ZAMKNIJZBIOR(firma);
    EXPECT_FALSE(ryczalt());
    EXPECT_EQ(kody("WPISY"), std::vector<int>{0});
}

} // namespace
