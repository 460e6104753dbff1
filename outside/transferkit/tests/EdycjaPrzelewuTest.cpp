// The transfer editor as a saved book document opens it by name: what the caller hands
// over reaches the transfer, the checks hold it back, and the end block runs once.
#include "transferkit/EdycjaPrzelewu.h"

#include "gui/Pilot.h"
#include "runtime/Messages.h"
#include "runtime/NameRegistry.h"

#include <gtest/gtest.h>

namespace {

using V = std::vector<rt::Value>;
rt::Decimal dec(const char* t) { return *rt::Decimal::parse(t); }

class EdycjaPrzelewuTest : public ::testing::Test {
protected:
    void SetUp() override {
        gui::Pilot::aplikacja();
        komunikaty = std::make_shared<rt::ScriptedMessages>();
        rt::setMessageFace(komunikaty);
        transferkit::EdycjaPrzelewu::wyczyscWprowadzone();
    }
    void TearDown() override {
        for (gui::OknoBazowe* o : gui::OknoBazowe::otwarte())
            o->destroy();
        gui::Pilot::obsluzZdarzenia();
        rt::setMessageFace(nullptr);
    }
    // `EdycjaPrzelewu():new(title)` with the end block counting its runs.
    std::shared_ptr<rt::Object> nowy() {
        const rt::Value o = rt::createByClassName("EdycjaPrzelewu", V{"Wprowadzanie nowego przelewu"});
        obiekt = o.asObject();
        obiekt->send("_bNaKoniec", V{rt::Block([this](std::span<const rt::Value>) -> rt::Value {
                          ++konce;
                          return {};
                      })});
        return obiekt;
    }
    transferkit::EdycjaPrzelewu& okno() const {
        return dynamic_cast<transferkit::EdycjaPrzelewu&>(*gui::OknoBazowe::otwarte().back());
    }

    std::shared_ptr<rt::ScriptedMessages> komunikaty;
    std::shared_ptr<rt::Object> obiekt;
    int konce = 0;
};

} // namespace

TEST_F(EdycjaPrzelewuTest, PayableWithSplitPaymentCarriesAmountsSidesAndTaxNumber) {
    auto o = nowy();
    EXPECT_EQ(okno().title(), "Wprowadzanie nowego przelewu");
    // The calls of a saved purchase document, chained as the caller does.
    o->send("ustawDate", V{rt::Date(2025, 3, 14)})
        .asObject()->send("ustawKwote", V{dec("1230.00")})
        .asObject()->send("ustawTytulem", V{"FV 12/03/2025"});
    o->send("ustawOdbiorce", V{"HURTOWNIA"});
    o->send("ustawZleceniodawce", V{});
    o->send("ustawPodzielonaPlatnosc", V{dec("230.00"), "5260250274"});

    gui::Pilot::nacisnij(okno(), "OK");
    EXPECT_TRUE(komunikaty->recorded().empty()) << komunikaty->texts().front();
    ASSERT_EQ(transferkit::EdycjaPrzelewu::wprowadzone().size(), 1u);
    const transferkit::Przelew& p = transferkit::EdycjaPrzelewu::wprowadzone()[0];
    EXPECT_EQ(p.data, rt::Date(2025, 3, 14));
    EXPECT_EQ(p.kwota, dec("1230"));
    EXPECT_EQ(p.tytul, "FV 12/03/2025");
    EXPECT_EQ(p.odbiorca, "HURTOWNIA");
    EXPECT_EQ(p.zleceniodawca, "");
    EXPECT_TRUE(p.podzielonaPlatnosc);
    EXPECT_EQ(p.kwotaVAT, dec("230"));
    EXPECT_EQ(p.nip, "5260250274");
    EXPECT_EQ(konce, 1);
    EXPECT_TRUE(gui::OknoBazowe::otwarte().empty());
    // The window is gone: the by-name face says so instead of touching it.
    EXPECT_THROW(o->send("ustawKwote", V{dec("1")}), rt::Error);
}

TEST_F(EdycjaPrzelewuTest, ReceivablePaysTheCompanyWithoutSplitPayment) {
    auto o = nowy();
    o->send("ustawDate", V{rt::Date(2025, 4, 1)});
    o->send("ustawKwote", V{dec("99.99")});
    o->send("ustawTytulem", V{"FS 7/2025"});
    o->send("ustawOdbiorce", V{});
    o->send("ustawZleceniodawce", V{"KLIENT SP. Z O.O."});
    const transferkit::Przelew p = okno().przelew();
    EXPECT_EQ(p.odbiorca, "");
    EXPECT_EQ(p.zleceniodawca, "KLIENT SP. Z O.O.");
    EXPECT_FALSE(p.podzielonaPlatnosc);
    EXPECT_TRUE(p.nip.empty());
    EXPECT_EQ(p.sprawdz(), "");
    EXPECT_TRUE(o->send("Ok", V{}).asLogical());
    ASSERT_EQ(transferkit::EdycjaPrzelewu::wprowadzone().size(), 1u);
    EXPECT_EQ(transferkit::EdycjaPrzelewu::wprowadzone()[0].kwota, dec("99.99"));
}

TEST_F(EdycjaPrzelewuTest, AnIncompleteTransferStaysOpenUntilCorrectedOrCancelled) {
    struct Przypadek {
        const char* nazwa;
        std::function<void(rt::Object&)> ustaw;
        const char* komunikat;
    };
    const Przypadek przypadki[] = {
        {"bez daty", [](rt::Object& o) { o.send("ustawDate", V{rt::Date()}); }, "Podaj datę przelewu."},
        {"kwota zero", [](rt::Object& o) { o.send("ustawKwote", V{dec("0")}); }, "Kwota przelewu musi być większa od zera."},
        {"bez tytułu", [](rt::Object& o) { o.send("ustawTytulem", V{"   "}); }, "Podaj tytuł przelewu."},
        {"obie strony własne", [](rt::Object& o) { o.send("ustawOdbiorce", V{}); },
         "Podaj odbiorcę lub zleceniodawcę przelewu."},
        {"VAT ponad kwotę", [](rt::Object& o) { o.send("ustawPodzielonaPlatnosc", V{dec("500.01"), "5260250274"}); },
         "Kwota VAT płatności podzielonej musi mieścić się w kwocie przelewu."},
        {"zły NIP", [](rt::Object& o) { o.send("ustawPodzielonaPlatnosc", V{dec("50"), "5260250275"}); },
         "NIP płatności podzielonej jest nieprawidłowy."},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        komunikaty->clear();
        konce = 0;
        auto o = nowy();
        o->send("ustawDate", V{rt::Date(2025, 3, 14)});
        o->send("ustawKwote", V{dec("500")});
        o->send("ustawTytulem", V{"FV 1"});
        o->send("ustawOdbiorce", V{"HURTOWNIA"});
        o->send("ustawZleceniodawce", V{});
        p.ustaw(*o);
        gui::Pilot::nacisnij(okno(), "OK");
        EXPECT_EQ(komunikaty->texts(), std::vector<std::string>{p.komunikat});
        EXPECT_EQ(okno().status(), 1);
        EXPECT_EQ(konce, 0);
        gui::Pilot::nacisnij(okno(), "Anuluj");
        EXPECT_EQ(konce, 1);
        gui::Pilot::obsluzZdarzenia();
    }
    EXPECT_TRUE(transferkit::EdycjaPrzelewu::wprowadzone().empty());

    // The close box ends the window as Anuluj does.
    konce = 0;
    nowy();
    gui::Pilot::zamknij(okno());
    EXPECT_EQ(konce, 1);
    EXPECT_TRUE(transferkit::EdycjaPrzelewu::wprowadzone().empty());
}
