// The cash editor reached by evaluating "EdycjaKasy()": the paid amount, symbol and
// document data reach the cash document; a wrong symbol or amount holds it back.
#include "transferkit/EdycjaKasy.h"

#include "gui/Pilot.h"
#include "runtime/Macro.h"
#include "runtime/Messages.h"

#include <gtest/gtest.h>

namespace {

using V = std::vector<rt::Value>;
rt::Decimal dec(const char* t) { return *rt::Decimal::parse(t); }

class EdycjaKasyTest : public ::testing::Test {
protected:
    void SetUp() override {
        gui::Pilot::aplikacja();
        komunikaty = std::make_shared<rt::ScriptedMessages>();
        rt::setMessageFace(komunikaty);
        transferkit::EdycjaKasy::wyczyscWprowadzone();
    }
    void TearDown() override {
        for (gui::OknoBazowe* o : gui::OknoBazowe::otwarte())
            o->destroy();
        gui::Pilot::obsluzZdarzenia();
        rt::setMessageFace(nullptr);
    }
    std::shared_ptr<rt::Object> nowy() {
        const rt::Value klasa = rt::evaluateMacro("EdycjaKasy()");
        return klasa.asObject()->send("new", V{"Wprowadzanie nowego dokumentu kasowego"}).asObject();
    }
    transferkit::EdycjaKasy& okno() const {
        return dynamic_cast<transferkit::EdycjaKasy&>(*gui::OknoBazowe::otwarte().back());
    }
    std::shared_ptr<rt::ScriptedMessages> komunikaty;
};

} // namespace

TEST_F(EdycjaKasyTest, ReceivableBecomesACashInDocument) {
    auto o = nowy();
    int konce = 0;
    o->send("_bNaKoniec", V{rt::Block([&konce](std::span<const rt::Value>) -> rt::Value {
                ++konce;
                return {};
            })});
    o->send("ustawKwote", V{dec("615.00")});
    o->send("ustawUwagi", V{"Sprzedaż towarów"});
    o->send("ustawKontrahenta", V{"KLIENT"});
    o->send("ustawNumerDokumentu", V{"FS 3/2025"});
    o->send("ustawDateDokumentu", V{rt::Date(2025, 5, 6)});
    o->send("ustawSymbol", V{"KP"});
    EXPECT_EQ(okno().title(), "Wprowadzanie nowego dokumentu kasowego");

    gui::Pilot::nacisnij(okno(), "OK");
    EXPECT_TRUE(komunikaty->recorded().empty());
    ASSERT_EQ(transferkit::EdycjaKasy::wprowadzone().size(), 1u);
    const transferkit::DokumentKasowy& d = transferkit::EdycjaKasy::wprowadzone()[0];
    EXPECT_EQ(d.symbol, "KP");
    EXPECT_EQ(d.kwota, dec("615"));
    EXPECT_EQ(d.data, rt::Date(2025, 5, 6));
    EXPECT_EQ(d.numerDokumentu, "FS 3/2025");
    EXPECT_EQ(d.kontrahent, "KLIENT");
    EXPECT_EQ(d.uwagi, "Sprzedaż towarów");
    EXPECT_EQ(konce, 1);
}

TEST_F(EdycjaKasyTest, CallerWithoutADateGetsTodayAndCashOutWorksTheSame) {
    // Only amount, number and symbol, as a fiscal receipt's caller gives them.
    auto o = nowy();
    o->send("ustawKwote", V{dec("12.30")});
    o->send("ustawNumerDokumentu", V{"PA 1"});
    o->send("ustawSymbol", V{"kw"});
    const transferkit::DokumentKasowy d = okno().dokument();
    EXPECT_EQ(d.data, rt::Date::today());
    EXPECT_EQ(d.symbol, "KW");
    EXPECT_TRUE(o->send("Ok", V{}).asLogical());
    EXPECT_EQ(transferkit::EdycjaKasy::wprowadzone().size(), 1u);
}

TEST_F(EdycjaKasyTest, WrongSymbolOrAmountIsTold) {
    const std::vector<std::pair<std::function<void(rt::Object&)>, const char*>> przypadki = {
        {[](rt::Object& o) { o.send("ustawSymbol", V{"KX"}); }, "Symbol dokumentu kasowego musi być KP albo KW."},
        {[](rt::Object& o) { o.send("ustawSymbol", V{""}); }, "Symbol dokumentu kasowego musi być KP albo KW."},
        {[](rt::Object& o) { o.send("ustawKwote", V{dec("-5")}); }, "Kwota dokumentu kasowego musi być większa od zera."},
        {[](rt::Object& o) { o.send("ustawDateDokumentu", V{rt::Date()}); }, "Podaj datę dokumentu kasowego."},
    };
    for (const auto& [ustaw, tekst] : przypadki) {
        SCOPED_TRACE(tekst);
        komunikaty->clear();
        auto o = nowy();
        o->send("ustawKwote", V{dec("10")});
        o->send("ustawSymbol", V{"KP"});
        ustaw(*o);
        EXPECT_FALSE(o->send("Ok", V{}).asLogical());
        EXPECT_EQ(komunikaty->texts(), std::vector<std::string>{tekst});
        EXPECT_EQ(okno().status(), 1);
        o->send("destroy", V{});
        gui::Pilot::obsluzZdarzenia();
    }
    EXPECT_TRUE(transferkit::EdycjaKasy::wprowadzone().empty());
}
