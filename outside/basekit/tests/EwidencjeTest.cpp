// Numbered registers: a company without the register table keeps none; with it, the
// register numbers, texts and filter, reached by both spellings of the class name.
#include "basekit/Ewidencje.h"

#include "runtime/NameRegistry.h"
#include "tables/Tables.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

namespace {

using basekit::Ewidencje;

rt::Value wywolaj(std::string_view klasa, std::string_view operacja, std::vector<rt::Value> a = {})
{
    return rt::NameRegistry::instance().classObject(klasa)->send(operacja, a);
}

TEST(Ewidencje, WithoutTheTableThereAreNoRegisters)
{
    QTemporaryDir katalog;
    tbl::Dictionary::instance().setDataRoot(katalog.path().toStdString());
    Ewidencje::wczytaj();
    // As the entry editor asks.
    EXPECT_EQ(wywolaj("EWIDENCJE", "BrakEwidencji").asNumber(), rt::Decimal(0));
    EXPECT_FALSE(wywolaj("EWIDENCJE", "EwidencjeAktywne").asLogical());
    EXPECT_FALSE(wywolaj("Ewidencje", "ewidencjeAktywne").asLogical());
    EXPECT_EQ(wywolaj("EWIDENCJE", "NumerEwidencji").asNumber(), rt::Decimal(0));
    EXPECT_EQ(wywolaj("Ewidencje", "pelenNumer", {0}).asText(), "");
    EXPECT_EQ(wywolaj("Ewidencje", "pelenNumer", {3}).asText(), "");
    // Asking leaves no table behind.
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(katalog.path().toStdString()) / "Tabele"));
}

TEST(Ewidencje, RegistersOfTheTable)
{
    QTemporaryDir katalog;
    tbl::Dictionary::instance().setDataRoot(katalog.path().toStdString());
    {
        auto t = tbl::openTable(*tbl::Dictionary::instance().find("EWIDENCJE"));
        for (const auto& [n, nazwa] : std::vector<std::pair<int, std::string>>{{2, "Sklep"}, {1, ""}, {0, "x"}}) {
            ASSERT_TRUE(t->append());
            t->put("NUMER", n);
            t->put("NAZWA", nazwa);
            t->recUnlock();
        }
    }
    Ewidencje::wczytaj();
    EXPECT_TRUE(wywolaj("EWIDENCJE", "EwidencjeAktywne").asLogical());
    ASSERT_EQ(Ewidencje::lista().size(), 2u);   // 0 is not a register
    EXPECT_EQ(Ewidencje::domyslnaEwidencja(), 1);
    EXPECT_EQ(wywolaj("Ewidencje", "numerEwidencji").asNumber(), rt::Decimal(1));
    EXPECT_EQ(wywolaj("Ewidencje", "pelenNumer", {2}).asText(), "2 - Sklep");
    EXPECT_EQ(wywolaj("Ewidencje", "pelenNumer").asText(), "1");   // the current register
    EXPECT_EQ(Ewidencje::pelenNumer(7), "");
    wywolaj("Ewidencje", "numerEwidencji", {2});
    EXPECT_EQ(wywolaj("EWIDENCJE", "NumerEwidencji").asNumber(), rt::Decimal(2));
    EXPECT_TRUE(Ewidencje::CzyEwidencja(2));
    EXPECT_FALSE(Ewidencje::CzyEwidencja(0));
    EXPECT_TRUE(Ewidencje::CzyZgadzaSieEwidencja(Ewidencje::WszystkieEwidencje(), 2));
    EXPECT_TRUE(Ewidencje::CzyZgadzaSieEwidencja(2, 2));
    EXPECT_FALSE(wywolaj("Ewidencje", "CzyZgadzaSieEwidencja", {1, 2}).asLogical());
    Ewidencje::ustawNumerEwidencji(Ewidencje::BRAK);
}

} // namespace
