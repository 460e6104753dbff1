// The owners-table check of the contribution posting over a table with every share column
// (UDZIALmm, NAUDZmm, NAUDZmmE): an owner counts when any of them is not 0.
#include "ksiegi/registers/KsiegowanieZUS.h"

#include "gui/Pilot.h"
#include "runtime/Messages.h"
#include "runtime/Zmienne.h"
#include "tables/Tables.h"

#include "ksiegi/registers/tests/support/DaneWspolnikowTest.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using ksiegi::KsiegowanieZUS;

std::string pole(const char* p, int m, const char* k = "") { return p + std::string(m < 10 ? "0" : "") + std::to_string(m) + k; }

// The owners table as far as the posting reads it (the program declares the full one).
const tbl::Declare deklaracja{[] {
    tbl::TableDef t;
    t.name = "WSPOLNIK";
    t.fileName = "WSPOLNIK.dbf";
    t.folder = tbl::Folder::Year;
    t.fields = {tbl::pola::C("IMIE", 30), tbl::pola::C("NAZWISKO", 50)};
    for (int m = 1; m <= 12; ++m) {
        t.fields.push_back(tbl::pola::N(pole("UDZIAL", m), 10, 6));
        t.fields.push_back(tbl::pola::N(pole("NAUDZ", m), 10, 6));
        t.fields.push_back(tbl::pola::N(pole("NAUDZ", m, "E"), 10, 6));
    }
    return t;
}()};

class KsiegowanieZUSTest : public DaneWspolnikowTest {
protected:
    KsiegowanieZUSTest() : DaneWspolnikowTest("ksiegowanie-zus-ksiegi") {}
    void dopisz(const std::string& nazwisko, const std::string& kolumna)
    {
        auto w = wspolnik();
        ASSERT_TRUE(w->append());
        w->put("IMIE", std::string("Ewa"));
        w->put("NAZWISKO", nazwisko);
        if (!kolumna.empty())
            w->put(kolumna, rt::Decimal(25));
        w->flush();
        w->recUnlock();
    }
};

TEST_F(KsiegowanieZUSTest, AnyShareColumnMakesAnOwnerToPostFor)
{
    dopisz("Bez", "");
    dopisz("Udzial", pole("UDZIAL", 12));
    dopisz("Naudz", pole("NAUDZ", 3));
    dopisz("NaudzE", pole("NAUDZ", 5, "E"));
    // With one owner to post for, the dialog asks for the month only; without a button
    // the posting starts at once.
    std::string tytul;
    gui::Pilot::gdyModalne([&tytul](gui::OknoBazowe& o) {
        tytul = o.title();
        gui::Pilot::nacisnij(o, "Anuluj");
    });
    auto k = KsiegowanieZUS::nowe();
    ASSERT_TRUE(k->rozpoczete());
    ASSERT_EQ(k->aWspolnik.size(), 3u);
    EXPECT_EQ(k->aWspolnik[0].nazwa, "Udzial Ewa");
    EXPECT_EQ(k->aWspolnik[0].rekord, 2u);
    EXPECT_EQ(k->aWspolnik[1].nazwa, "Naudz Ewa");
    EXPECT_EQ(k->aWspolnik[2].nazwa, "NaudzE Ewa");
    EXPECT_EQ(tytul, "Wybór wspólnika i miesiąca księgowania ZUS");
    EXPECT_FALSE(k->menu());
    EXPECT_TRUE(komunikaty->texts().empty());
}

TEST_F(KsiegowanieZUSTest, OneOwnerIsAskedForTheMonthOnly)
{
    dopisz("Jedyny", pole("NAUDZ", 1));
    std::string tytul;
    gui::Pilot::gdyModalne([&tytul](gui::OknoBazowe& o) {
        tytul = o.title();
        gui::Pilot::nacisnij(o, "OK");
    });
    KsiegowanieZUS::nowe();
    EXPECT_EQ(tytul, "Wybór miesiąca księgowania ZUS");
    EXPECT_EQ(komunikaty->texts(), std::vector<std::string>{KsiegowanieZUS::BRAK_MODULU_PLAC});
}

} // namespace
