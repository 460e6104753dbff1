// The VAT-rate service over a small STVAT written here: which set is in force on a day
// whatever the order of the records, sets without a date, a reload, and the by-name face.
#include "basekit/StawkiVat.h"
#include "basekit/TabelaSTVAT.h"

#include "runtime/Messages.h"
#include "runtime/NameRegistry.h"
#include "tables/Tables.h"

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <optional>
#include <unistd.h>

namespace {

const tbl::TableDef& definicja() { return basekit::TabelaSTVAT::definicja(); }

// The table starts with the statutory sets; each test writes its own history instead.
void usunZestawy()
{
    auto a = tbl::openTable(definicja());
    for (a->goTop(); !a->eof(); a->skip()) {
        ASSERT_TRUE(a->recLock());
        a->deleteRecord();
        a->recUnlock();
    }
}

class UslugaStawekVatTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        static std::atomic<int> licznik{0};
        folder_ = std::filesystem::temp_directory_path() /
                  ("stawki-" + std::to_string(::getpid()) + "-" + std::to_string(licznik++));
        std::filesystem::create_directories(folder_);
        tbl::Dictionary::instance().setDataRoot(folder_);
        usunZestawy();
        komunikaty_ = std::make_shared<rt::ScriptedMessages>();
        rt::setMessageFace(komunikaty_);
    }
    void TearDown() override
    {
        rt::setMessageFace(nullptr);
        std::error_code e;
        std::filesystem::remove_all(folder_, e);
    }

    // Appends a set: date, first rate, transition flag, note of the first rate.
    static void dopisz(const rt::Date& od, int stawka, bool okres = false, const std::string& opis = {})
    {
        auto a = tbl::openTable(definicja());
        ASSERT_TRUE(a->append());
        a->put("DATA", od);
        a->put("PTU_A", rt::Decimal(stawka));
        a->put("PTU_E", rt::Decimal(0));
        a->put("OKRES_P", okres);
        a->put("PTU_A_N", opis);
        a->flush();
        a->recUnlock();
    }

    static std::optional<int> pierwsza(const rt::Date& d)
    {
        const auto z = basekit::StawkiVat::instancja()->obowiazujace(d);
        return z ? std::optional<int>(static_cast<int>(z->stawki[0].toInt64())) : std::nullopt;
    }

    std::filesystem::path folder_;
    std::shared_ptr<rt::ScriptedMessages> komunikaty_;
};

TEST_F(UslugaStawekVatTest, TheSetInForceIsTheLatestOneDatedOnOrBeforeTheDay)
{
    // Written out of date order, one set without a date, two sets with one date.
    dopisz(rt::Date(2011, 1, 1), 23);
    dopisz(rt::Date(2004, 5, 1), 22);
    dopisz(rt::Date(), 99);
    dopisz(rt::Date(2026, 7, 1), 24, true, "pierwszy");
    dopisz(rt::Date(2026, 7, 1), 25, true, "poprawiony");
    basekit::StawkiVat::instancja()->Wczytaj();

    const struct {
        rt::Date dzien;
        std::optional<int> stawka;
    } przypadki[] = {
        {rt::Date(), std::nullopt},
        {rt::Date(1999, 1, 1), std::nullopt},
        {rt::Date(2004, 4, 30), std::nullopt},
        {rt::Date(2004, 5, 1), 22},
        {rt::Date(2010, 12, 31), 22},
        {rt::Date(2011, 1, 1), 23},
        {rt::Date(2026, 6, 30), 23},
        {rt::Date(2026, 7, 1), 25},
        {rt::Date(2031, 1, 1), 25},
    };
    for (const auto& p : przypadki)
        EXPECT_EQ(pierwsza(p.dzien), p.stawka) << p.dzien.toString();

    const auto& z = basekit::StawkiVat::instancja()->zestawy();
    ASSERT_EQ(z.size(), 4u) << "the set without a date is left out";
    EXPECT_EQ(z.front().od, rt::Date(2004, 5, 1));
    const auto lipiec = basekit::StawkiVat::instancja()->obowiazujace(rt::Date(2026, 7, 15));
    ASSERT_TRUE(lipiec);
    EXPECT_TRUE(lipiec->okresPrzejsciowy);
    EXPECT_EQ(lipiec->opisy[0], "poprawiony");
    EXPECT_TRUE(komunikaty_->recorded().empty());
}

TEST_F(UslugaStawekVatTest, TheSetsAreKeptUntilTheyAreReadAgain)
{
    dopisz(rt::Date(2011, 1, 1), 23);
    basekit::StawkiVat::instancja()->Wczytaj();
    EXPECT_EQ(pierwsza(rt::Date(2027, 1, 1)), 23);

    dopisz(rt::Date(2027, 1, 1), 21);
    EXPECT_EQ(pierwsza(rt::Date(2027, 1, 1)), 23);
    basekit::StawkiVat::instancja()->Wczytaj();
    EXPECT_EQ(pierwsza(rt::Date(2027, 1, 1)), 21);
}

TEST_F(UslugaStawekVatTest, TheServiceAnswersByName)
{
    dopisz(rt::Date(2011, 1, 1), 23, true);
    auto klasa = rt::NameRegistry::instance().classObject("STAWKIVAT");
    ASSERT_TRUE(klasa->hasMember("wczytaj"));
    const rt::Value s = klasa->send("Wczytaj", {});
    ASSERT_TRUE(s.isObject());

    const rt::Value dzien[] = {rt::Value(rt::Date(2025, 3, 1))};
    const rt::Value stawki = s.asObject()->send("stawki", dzien);
    ASSERT_TRUE(stawki.isArray());
    ASSERT_EQ(stawki.asArray().size(), 5u);
    EXPECT_EQ(stawki.asArray()[0], rt::Value(rt::Decimal(23)));
    EXPECT_EQ(s.asObject()->send("okresPrzejsciowy", dzien), rt::Value(true));

    const rt::Value wczesniej[] = {rt::Value(rt::Date(2010, 3, 1))};
    EXPECT_TRUE(s.asObject()->send("stawki", wczesniej).isNil());
    EXPECT_EQ(s.asObject()->send("okresPrzejsciowy", wczesniej), rt::Value(false));
}

} // namespace
