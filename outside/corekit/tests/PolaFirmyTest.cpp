// The typed fields of the company form: NIP with its country code and register look-up,
// the micro-account derived from a NIP, month-set buttons, bank accounts.
#include "basekit/Identyfikatory.h"
#include "corekit/OknoModalne.h"
#include "corekit/PoleKontaBankowego.h"
#include "corekit/PoleMikrorachunku.h"
#include "corekit/PoleNipu.h"
#include "corekit/PrzyciskMiesiecy.h"
#include "runtime/NameRegistry.h"
#include "support/OknaTestowe.h"

#include <gtest/gtest.h>

namespace {

class PolaFirmyTest : public ::testing::Test {
protected:
    // Controls are made with new on the window's drawing area, which owns them.
    void SetUp() override
    {
        komunikaty = testy::przygotujOkna();
        okno = std::make_unique<corekit::OknoModalne>(gui::Size(400, 200), "Test");
        okno->create();
    }
    std::shared_ptr<rt::ScriptedMessages> komunikaty;
    std::unique_ptr<corekit::OknoModalne> okno;
};

TEST_F(PolaFirmyTest, NipKeepsItsCountryCodeApartAndChecksPolishNumbers)
{
    auto& nip = *new corekit::PoleNipu(okno->drawingArea(), {10, 10});
    struct Przypadek {
        const char* wpis;
        const char* numer;
        const char* kod;
        bool poprawny;
    };
    const Przypadek przypadki[] = {
        {"PL5250000015", "5250000015", "PL", true},
        {"525-000-00-15", "5250000015", "", true},
        {"5250000016", "5250000016", "", false},
        {"DE123456789", "123456789", "DE", true},
        {"", "", "", false},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.wpis);
        nip.ustawDana(std::string(p.wpis));
        EXPECT_EQ(nip.pobierzDana(), rt::Value(p.numer));
        EXPECT_EQ(nip.pobierzKod(), p.kod);
        EXPECT_EQ(nip.waliduj(false), p.poprawny);
    }
    nip.ustawDana(std::string("5250000015"), "PL");
    EXPECT_EQ(nip.pobierzKod(), "PL");
    EXPECT_TRUE(komunikaty->texts().empty());
    nip.ustawDana(std::string("1"));
    EXPECT_FALSE(nip.waliduj(true));
    EXPECT_EQ(komunikaty->texts().back(), "Wprowadzony NIP jest nieprawidłowy.");
}

class Rejestr : public rt::Object {
public:
    explicit Rejestr(rt::Value odp) : odp_(std::move(odp)) {}
    std::string className() const override { return "Rejestr"; }
    rt::Value send(std::string_view m, std::span<const rt::Value> a) override
    {
        if (m == "pobierz") {
            pytania.push_back(a.size() > 1 ? a[1].asText() : std::string());
            return odp_;
        }
        return rt::Object::send(m, a);
    }
    static inline std::vector<std::string> pytania;

private:
    rt::Value odp_;
};

class Wpis : public rt::Object {
public:
    explicit Wpis(std::string blad) : blad_(std::move(blad)) {}
    std::string className() const override { return "Wpis"; }
    bool hasMember(std::string_view m) const override { return m == "Blad"; }
    rt::Value send(std::string_view m, std::span<const rt::Value> a) override
    {
        return m == "Blad" ? rt::Value(blad_) : rt::Object::send(m, a);
    }

private:
    std::string blad_;
};

TEST_F(PolaFirmyTest, RegisterLookUpAsksTheRegistersInOrderUntilOneAnswers)
{
    auto& reg = rt::NameRegistry::instance();
    auto obj = [](std::shared_ptr<rt::Object> o) { return rt::Value(std::move(o)); };
    reg.registerClass("TESTREJESTR1", [&](std::span<const rt::Value>) {
        return obj(std::make_shared<Rejestr>(obj(std::make_shared<Wpis>("nie znaleziono"))));
    });
    reg.registerClass("TESTREJESTR2", [&](std::span<const rt::Value>) {
        return obj(std::make_shared<Rejestr>(obj(std::make_shared<Wpis>(""))));
    });
    auto& nip = *new corekit::PoleNipu(okno->drawingArea(), {10, 10});
    int wypelnien = 0;
    nip.rejestrKontrahentow([&](std::span<const rt::Value> a) -> rt::Value {
        ++wypelnien;
        EXPECT_TRUE(a.size() == 1 && a[0].isObject());
        return {};
    }, {"TESTREJESTR1", "BRAKREJESTRU", "TESTREJESTR2"});
    Rejestr::pytania.clear();
    nip.ustawDana(std::string("PL5250000015"));
    EXPECT_TRUE(nip.pobierzZRejestruKontrahentow());
    EXPECT_EQ(wypelnien, 1);
    EXPECT_EQ(Rejestr::pytania, (std::vector<std::string>{"5250000015", "5250000015"}));
    // An empty number asks nobody.
    nip.ustawDana(std::string());
    EXPECT_FALSE(nip.pobierzZRejestruKontrahentow());
    EXPECT_EQ(Rejestr::pytania.size(), 2u);
    reg.unregister("TESTREJESTR1");
    reg.unregister("TESTREJESTR2");
    nip.ustawDana(std::string("5250000015"));
    EXPECT_FALSE(nip.pobierzZRejestruKontrahentow());
    EXPECT_EQ(wypelnien, 1);
}

TEST_F(PolaFirmyTest, WhenNoRegisterAnswersTheUserHearsTheLastReason)
{
    auto& reg = rt::NameRegistry::instance();
    reg.registerClass("TESTREJESTR3", [](std::span<const rt::Value>) {
        return rt::Value(std::static_pointer_cast<rt::Object>(std::make_shared<Rejestr>(
            rt::Value(std::static_pointer_cast<rt::Object>(std::make_shared<Wpis>("Przekroczono czas oczekiwania."))))));
    });
    auto& nip = *new corekit::PoleNipu(okno->drawingArea(), {10, 10});
    int wypelnien = 0;
    nip.rejestrKontrahentow([&](std::span<const rt::Value>) -> rt::Value { ++wypelnien; return {}; },
                            {"TESTREJESTR3"});
    nip.ustawDana(std::string("5250000015"));
    const auto przed = komunikaty->recorded().size();
    EXPECT_FALSE(nip.pobierzZRejestruKontrahentow());
    EXPECT_EQ(wypelnien, 0);
    ASSERT_EQ(komunikaty->recorded().size(), przed + 1);
    EXPECT_EQ(komunikaty->texts().back(), "Przekroczono czas oczekiwania.");
    reg.unregister("TESTREJESTR3");
}

TEST_F(PolaFirmyTest, MicroAccountIsAValidAccountBuiltFromTheNip)
{
    const std::string m = corekit::PoleMikrorachunku::zNIP("525-000-00-15");
    ASSERT_EQ(m.size(), 26u);
    EXPECT_EQ(m.substr(2), "101000712222525000001500");
    EXPECT_TRUE(basekit::poprawnyNRB(m));
    EXPECT_EQ(corekit::PoleMikrorachunku::zNIP("5250000016"), "");

    auto& pole = *new corekit::PoleMikrorachunku(okno->drawingArea(), {10, 10});
    pole.ustawDana(rt::Value(), rt::Value("5250000015"));
    EXPECT_EQ(pole.pobierzDana(), rt::Value(m));
    // A stored account is kept as it is.
    pole.ustawDana(rt::Value("11 1111"), rt::Value("5250000015"));
    EXPECT_EQ(pole.pobierzDana(), rt::Value("111111"));
    pole.ustawDana(rt::Value(), rt::Value(""));
    EXPECT_EQ(pole.pobierzDana(), rt::Value(""));
}

TEST_F(PolaFirmyTest, MonthButtonKeepsTwelveMonths)
{
    auto& b = *new corekit::PrzyciskMiesiecy(okno->drawingArea(), {10, 10});
    b.ustawDana(std::string("TNT"));
    EXPECT_EQ(b.PobierzDana("C", "T", "F"), "TFTFFFFFFFFF");
    EXPECT_EQ(b.napis(), "I,III");
    EXPECT_EQ(b.pobierzDana(), rt::Value("TNTNNNNNNNNN"));
    b.ustawOdMiesiaca(true, 11);
    EXPECT_EQ(b.PobierzDana("C", "T", "N"), "TNTNNNNNNNTT");
    b.ustawMiesiac(4, true);
    b.ustawMiesiac(5, true);
    EXPECT_EQ(b.napis(), "I,III-V,XI,XII");
    b.ustawOdMiesiaca(false, 1);
    EXPECT_FALSE(b.jakikolwiek());
    b.ustawDana(true);
    EXPECT_EQ(b.PobierzDana("C", "T", "N"), "TTTTTTTTTTTT");
    b.ustawDana(rt::Value());
    EXPECT_FALSE(b.jakikolwiek());
    int zmian = 0;
    b.bZmiana = [&] { ++zmian; };
    b.ustawMiesiac(3, true);
    b.ustawMiesiac(3, true);
    EXPECT_EQ(zmian, 1);
    EXPECT_TRUE(b.miesiac(3));
}

TEST_F(PolaFirmyTest, BankAccountGivesNumberAndCurrency)
{
    auto& k = *new corekit::PoleKontaBankowego(okno->drawingArea(), {10, 10}, {300, 20});
    k.ustawDana(std::string("61 1090 1014 0000 0712 1981 2874"));
    EXPECT_EQ(k.cKonto(), "61109010140000071219812874");
    EXPECT_EQ(k.cWaluta(), "PLN");
    EXPECT_TRUE(k.waliduj());
    k.ustawDana(std::string("61109010140000071219812875"), "CHF");
    EXPECT_EQ(k.cWaluta(), "CHF");
    EXPECT_FALSE(k.waliduj(true));
    EXPECT_EQ(komunikaty->texts().back(), "Nieprawidłowy numer rachunku bankowego");
    k.ustawDana(std::string(), "XYZ");
    EXPECT_EQ(k.cWaluta(), "XYZ");
    EXPECT_TRUE(k.waliduj());
}

} // namespace
