// Printing before the print engine exists: the request keeps the document's data and the
// user is told that nothing was printed.
#include "formprint/Wydruki.h"

#include "corekit/OknoModalne.h"
#include "corekit/PoleTekstowe.h"
#include "corekit/PoleZlotowki.h"
#include "gui/Pilot.h"
#include "runtime/Messages.h"
#include "runtime/NameRegistry.h"

#include <gtest/gtest.h>

namespace {

using V = std::vector<rt::Value>;

class WydrukiTest : public ::testing::Test {
protected:
    void SetUp() override {
        gui::Pilot::aplikacja();
        komunikaty = std::make_shared<rt::ScriptedMessages>();
        rt::setMessageFace(komunikaty);
        formprint::Wydruki::wyczysc();
    }
    void TearDown() override { rt::setMessageFace(nullptr); }
    std::shared_ptr<rt::ScriptedMessages> komunikaty;
};

const char* const POWIADOMIENIE =
    "Drukowanie nie jest jeszcze dostępne. Wydruk \"Dokument księgowy\" nie został wykonany.";

} // namespace

TEST_F(WydrukiTest, EntryFormRequestKeepsTheFieldValuesAndTellsTheUser) {
    corekit::OknoModalne okno(gui::Size(300, 200), "Wpis");
    okno.create();
    gui::Tablica<gui::Kontrolka*> pole(5);
    pole[2] = new corekit::PoleTekstowe(okno.drawingArea(), {10, 150});
    pole[2]->ustawDana("FV 5/2025");
    pole[5] = new corekit::PoleZlotowki(okno.drawingArea(), {10, 120});
    pole[5]->ustawDana(*rt::Decimal::parse("123.45"));

    EXPECT_FALSE(formprint::Wydruki::DRUKUJDOKUMENTWEWNETRZNY(true, pole, pole[5], nullptr));
    ASSERT_EQ(formprint::Wydruki::zlecenia().size(), 1u);
    const formprint::ZlecenieWydruku& z = formprint::Wydruki::zlecenia()[0];
    EXPECT_EQ(z.nazwa, "DRUKUJDOKUMENTWEWNETRZNY");
    ASSERT_EQ(z.dane.size(), 4u);
    EXPECT_EQ(z.dane[0], rt::Value(true));
    const rt::Array& pola = z.dane[1].asArray();
    ASSERT_EQ(pola.size(), 5u);
    EXPECT_TRUE(pola[0].isNil());
    EXPECT_EQ(pola[1].asText(), "FV 5/2025");
    EXPECT_EQ(pola[4].asNumber(), *rt::Decimal::parse("123.45"));
    EXPECT_EQ(z.dane[2].asNumber(), *rt::Decimal::parse("123.45"));
    EXPECT_TRUE(z.dane[3].isNil());
    ASSERT_EQ(komunikaty->recorded().size(), 1u);
    EXPECT_EQ(komunikaty->recorded()[0].kind, rt::MessageKind::Powiadomienie);
    EXPECT_EQ(komunikaty->recorded()[0].text, POWIADOMIENIE);
}

TEST_F(WydrukiTest, ByNameTheArgumentsAreRecordedAsGiven) {
    const rt::Value wynik = rt::callByName("DrukujDokumentWewnetrzny", V{false, rt::Array{"a", 1}});
    EXPECT_EQ(wynik, rt::Value(false));
    ASSERT_EQ(formprint::Wydruki::zlecenia().size(), 1u);
    EXPECT_EQ(formprint::Wydruki::zlecenia()[0].dane, (rt::Array{false, rt::Array{"a", 1}}));
    EXPECT_EQ(komunikaty->texts(), std::vector<std::string>{POWIADOMIENIE});
}
