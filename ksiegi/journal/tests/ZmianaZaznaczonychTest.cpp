// The "Inne" menu of a marked document list (over the entered documents): its items and
// when they are disabled, the VAT-marking and register changes of all marked documents
// (refusals, the confirmation, a refused record lock, each document's own transaction
// type kept), and the attachments of the marked documents printed or saved.
#include "ksiegi/journal/ZmianaZaznaczonych.h"

#include "cardkit/PoleOznaczeniaDokumentuVAT.h"
#include "cardkit/PrzyciskOznaczenSpecjalnychVAT.h"
#include "corekit/CustomMenu.h"
#include "corekit/OknoModalne.h"
#include "corekit/OknoZZalacznikami.h"
#include "corekit/PoleTypuTransakcji.h"
#include "corekit/ProstaPrzegladarka.h"
#include "formprint/Wydruki.h"
#include "ksiegi/entry/EdycjaWpisu.h"
#include "ksiegi/journal/EdycjaSprzedazy.h"
#include "ksiegi/journal/PlanWpisow.h"
#include "support/ListaDokumentow.h"

#include <gtest/gtest.h>

#include <fstream>

using ksiegi::PlanWpisow;
using ksiegi::ZmianaZaznaczonych;
using testy::Dok;

namespace {

class ZmianaZaznaczonychTest : public testy::ListaDokumentowTest {
protected:
    void TearDown() override
    {
        ZmianaZaznaczonych::wyborKatalogu = nullptr;
        testy::ListaDokumentowTest::TearDown();
    }
    std::unique_ptr<PlanWpisow> lista(std::initializer_list<std::int64_t> zaznaczone = {})
    {
        auto p = std::make_unique<PlanWpisow>();
        EXPECT_TRUE(p->init());
        for (std::int64_t r : zaznaczone)
            p->zaznaczRekord(r);
        return p;
    }
    static void stanNa(PlanWpisow& p, std::uint32_t rekord)
    {
        tbl::WorkAreas::instance().find(p.WorkSpace)->goTo(rekord);
        tbl::WorkAreas::instance().select(p.WorkSpace);
    }
    // A field of a WPISY record, read from the file.
    static rt::Value pole(std::uint32_t rekord, std::string_view nazwa)
    {
        auto t = tbl::openTable(*tbl::Dictionary::instance().find("WPISY"));
        t->goTo(rekord);
        return t->get(nazwa);
    }
    static std::string tekst(std::uint32_t rekord, std::string_view nazwa) { return rt::przytnij(pole(rekord, nazwa).asText()); }
    static int liczba(std::uint32_t rekord, std::string_view nazwa)
    {
        return static_cast<int>(pole(rekord, nazwa).asNumber().toInt64());
    }
};

TEST_F(ZmianaZaznaczonychTest, PozycjeMenuInne)
{
    dopisz("WPISY", Dok("a", "A", 7, 2));
    dopisz("WPISY", Dok("b", "B", 7, 2));
    struct Przypadek {
        const char* opis;
        bool wVat;
        bool rejestry;
        std::vector<std::int64_t> zaznaczone;
        std::vector<std::pair<std::string, bool>> pozycje;   // caption, enabled
    };
    const std::vector<Przypadek> przypadki{
        {"nic zaznaczone", true, false, {},
         {{"Zmień ~oznaczenie wielu dokumentów [0]", false}, {"~Drukuj załączniki [0]", false},
          {"~Zapisz załączniki [0]", false}}},
        {"dwa zaznaczone", true, false, {1, 2},
         {{"Zmień ~oznaczenie wielu dokumentów [2]", true}, {"~Drukuj załączniki [2]", true},
          {"~Zapisz załączniki [2]", true}}},
        {"bez VAT, z ewidencjami", false, true, {2},
         {{"Zmień ~oznaczenie wielu dokumentów [1]", false}, {"Zmień ~ewidencję wielu dokumentów [1]", true},
          {"~Drukuj załączniki [1]", true}, {"~Zapisz załączniki [1]", true}}},
    };
    for (const Przypadek& c : przypadki) {
        SCOPED_TRACE(c.opis);
        rt::Zmienne::instance().set("WVat", c.wVat);
        if (c.rejestry)
            ewidencje();
        auto p = std::make_unique<PlanWpisow>();
        ASSERT_TRUE(p->init());
        for (std::int64_t r : c.zaznaczone)
            p->zaznaczRekord(r);
        corekit::CustomMenu& m = p->inne(nullptr);
        std::vector<std::pair<std::string, bool>> pozycje;
        for (int i = 1; i <= m.numItems(); ++i)
            if (m.pozycje()[static_cast<std::size_t>(i - 1)].styl != corekit::CustomMenu::StylSeparator)
                pozycje.emplace_back(m.pozycje()[static_cast<std::size_t>(i - 1)].caption, m.isItemEnabled(i));
        EXPECT_EQ(pozycje, c.pozycje);
        p->destroy();
    }
}

TEST_F(ZmianaZaznaczonychTest, OdmowyBezZaznaczenIRozneRejestry)
{
    dopisz("WPISY", Dok("s", "S", 7, 1));
    dopisz("WPISY", Dok("z2", "Z2", 10, 2));
    dopisz("WPISY", Dok("z5", "Z5", 10, 5));
    struct Przypadek {
        std::vector<std::int64_t> zaznaczone;
        const char* komunikat;   // null: the dialog opens
    };
    for (const Przypadek& c : {Przypadek{{}, ZmianaZaznaczonych::BrakZaznaczonych},
                               Przypadek{{1, 2}, ZmianaZaznaczonych::RozneRejestry},
                               Przypadek{{2, 3}, nullptr}}) {
        SCOPED_TRACE(::testing::PrintToString(c.zaznaczone));
        komunikaty->clear();
        auto p = lista();
        for (std::int64_t r : c.zaznaczone)
            p->zaznaczRekord(r);
        ZmianaZaznaczonych& z = p->zmianaZaznaczonych();
        EXPECT_EQ(z.edytujWiele(), c.komunikat == nullptr);
        if (c.komunikat) {
            EXPECT_EQ(komunikaty->texts(), std::vector<std::string>{c.komunikat});
            EXPECT_EQ(z.okno(), nullptr);
        } else {
            ASSERT_NE(z.okno(), nullptr);
            EXPECT_EQ(z.okno()->title(), ZmianaZaznaczonych::TytulOznaczenia);
            z.okno()->destroy();
        }
        p->destroy();
    }
    // The register change refuses only an empty marking.
    komunikaty->clear();
    auto p = lista();
    EXPECT_FALSE(p->zmianaZaznaczonych().edytujEwidencjeWielu());
    EXPECT_EQ(komunikaty->texts(), std::vector<std::string>{ZmianaZaznaczonych::BrakZaznaczonych});
}

// Two purchase documents of different registers and transaction types: the marking and
// the special marks of the current row go to both, each keeps its own type; "no" to the
// confirmation keeps the dialog and writes nothing; an unmarked row is untouched.
TEST_F(ZmianaZaznaczonychTest, ZmianaOznaczeniaWszystkichZaznaczonych)
{
    const auto a = dopisz("WPISY", Dok("a", "A", 10, 2, "0", {}, rt::Date(2025, 3, 10), 3, {{"TYP_FAKT", rt::Value(0)}}));
    const auto b = dopisz("WPISY", Dok("b", "B", 10, 5, "0", {}, rt::Date(2025, 3, 10), 3, {{"TYP_FAKT", rt::Value(2)}}));
    const auto c = dopisz("WPISY", Dok("c", "C", 10, 2, "0", {}, rt::Date(2025, 3, 10), 3,
                                       {{"OZN_VAT", rt::Value(std::string("WEW"))}}));
    auto p = lista({a, b});
    stanNa(*p, c);   // the presets come from the row under the cursor, unmarked
    ZmianaZaznaczonych& z = p->zmianaZaznaczonych();
    ASSERT_TRUE(z.edytujWiele());
    corekit::OknoModalne* o = z.okno();
    ASSERT_NE(o, nullptr);
    auto* transakcja = gui::Pilot::znajdz<corekit::PoleTypuTransakcji>(*o);
    auto* oznaczenie = gui::Pilot::znajdz<cardkit::PoleOznaczeniaDokumentuVAT>(*o);
    auto* specjalne = gui::Pilot::znajdz<cardkit::PrzyciskOznaczenSpecjalnychVAT>(*o);
    ASSERT_TRUE(transakcja && oznaczenie && specjalne);
    EXPECT_FALSE(transakcja->isEnabled());   // the marked documents differ in type
    EXPECT_EQ(oznaczenie->pobierzDana(), rt::Value(std::string("WEW")));
    oznaczenie->ustawDana(rt::Value(std::string("MK")));
    specjalne->ustawDana("TP", true);

    komunikaty->answer(false);
    gui::Pilot::nacisnij(*o, "OK");
    EXPECT_EQ(komunikaty->texts(), std::vector<std::string>{ZmianaZaznaczonych::PytanieOznaczenia});
    EXPECT_NE(z.okno(), nullptr);
    EXPECT_EQ(tekst(a, "OZN_VAT"), "");

    komunikaty->answer(true);
    gui::Pilot::nacisnij(*o, "OK");
    EXPECT_EQ(z.okno(), nullptr);
    for (auto r : {a, b}) {
        EXPECT_EQ(tekst(r, "OZN_VAT"), "MK") << r;
        EXPECT_TRUE(pole(r, "TP").asLogical()) << r;
    }
    EXPECT_EQ(liczba(a, "TYP_FAKT"), 0);
    EXPECT_EQ(liczba(b, "TYP_FAKT"), 2);
    EXPECT_EQ(tekst(c, "OZN_VAT"), "WEW");
    EXPECT_FALSE(pole(c, "TP").asLogical());
}

// One type shared by the marked documents: the field is enabled and its type is written.
// A document whose record another workstation holds keeps its values.
TEST_F(ZmianaZaznaczonychTest, WspolnyTypIZablokowanyRekord)
{
    const auto a = dopisz("WPISY", Dok("a", "A", 7, 1, "0", {}, rt::Date(2025, 3, 10), 3, {{"TYP_FAKT", rt::Value(1)}}));
    const auto b = dopisz("WPISY", Dok("b", "B", 7, 1, "0", {}, rt::Date(2025, 3, 10), 3, {{"TYP_FAKT", rt::Value(1)}}));
    auto p = lista({a, b});
    stanNa(*p, a);
    ZmianaZaznaczonych& z = p->zmianaZaznaczonych();
    ASSERT_TRUE(z.edytujWiele());
    corekit::OknoModalne* o = z.okno();
    auto* transakcja = gui::Pilot::znajdz<corekit::PoleTypuTransakcji>(*o);
    auto* oznaczenie = gui::Pilot::znajdz<cardkit::PoleOznaczeniaDokumentuVAT>(*o);
    ASSERT_TRUE(transakcja && oznaczenie);
    EXPECT_TRUE(transakcja->isEnabled());
    EXPECT_EQ(transakcja->pobierzTypTransakcji(), 1);
    transakcja->ustawTypTransakcji(0);
    oznaczenie->ustawDana(rt::Value(std::string("RO")));

    auto inny = tbl::openTable(*tbl::Dictionary::instance().find("WPISY"));
    inny->goTo(b);
    ASSERT_TRUE(inny->recLock());
    komunikaty->answer(true);
    gui::Pilot::nacisnij(*o, "OK");
    inny->recUnlock();
    inny.reset();
    EXPECT_EQ(tekst(a, "OZN_VAT"), "RO");
    EXPECT_EQ(liczba(a, "TYP_FAKT"), 0);
    EXPECT_EQ(tekst(b, "OZN_VAT"), "");
    EXPECT_EQ(liczba(b, "TYP_FAKT"), 1);
}

TEST_F(ZmianaZaznaczonychTest, ZmianaEwidencjiWszystkichZaznaczonych)
{
    ewidencje();
    basekit::Ewidencje::ustawPokazNumerEwidencji(basekit::Ewidencje::WSZYSTKIE);
    const auto pierwszy = dopisz("WPISY", Dok("a", "A", 7, 0, "0", {}, rt::Date(2025, 3, 10), 3, {{"NR_EWID", rt::Value(1)}}));
    const auto b = dopisz("WPISY", Dok("b", "B", 7, 0, "0", {}, rt::Date(2025, 3, 10), 3, {{"NR_EWID", rt::Value(0)}}));
    const auto c = dopisz("WPISY", Dok("c", "C", 7, 0, "0", {}, rt::Date(2025, 3, 10), 3, {{"NR_EWID", rt::Value(1)}}));
    auto p = lista({pierwszy, b});
    std::uint32_t biezacy = pierwszy;
    struct Przypadek {
        rt::Value wybor;
        int zapisany;
    };
    for (const Przypadek& w : {Przypadek{rt::Value(2), 2}, Przypadek{rt::Value(0), 0}}) {
        stanNa(*p, biezacy);
        ZmianaZaznaczonych& z = p->zmianaZaznaczonych();
        ASSERT_TRUE(z.edytujEwidencjeWielu());
        corekit::OknoModalne* o = z.okno();
        EXPECT_EQ(o->title(), ZmianaZaznaczonych::TytulEwidencji);
        auto* ewidencja = gui::Pilot::znajdz<ksiegi::PoleNumeruEwidencji>(*o);
        ASSERT_NE(ewidencja, nullptr);
        EXPECT_EQ(ewidencja->pobierzDana(), rt::Value(1));   // from the current row
        ewidencja->ustawDana(w.wybor);
        komunikaty->clear();
        komunikaty->answer(true);
        gui::Pilot::nacisnij(*o, "OK");
        EXPECT_EQ(komunikaty->texts(), std::vector<std::string>{ZmianaZaznaczonych::PytanieEwidencji});
        EXPECT_EQ(liczba(pierwszy, "NR_EWID"), w.zapisany);
        EXPECT_EQ(liczba(b, "NR_EWID"), w.zapisany);
        EXPECT_EQ(liczba(c, "NR_EWID"), 1);
        // The next round presets from the unmarked row c, still in register 1.
        biezacy = c;
    }
}

TEST_F(ZmianaZaznaczonychTest, ZalacznikiZaznaczonychDrukIZapis)
{
    const auto a = dopisz("WPISY", Dok("ua", "FA 1", 7));
    dopisz("WPISY", Dok("ub", "FA 2", 7));
    const auto c = dopisz("WPISY", Dok("uc", "FA 3", 7));
    // Attachments of FA 1 and FA 2 in the store; FA 3 has none.
    auto zalacz = [&](const std::string& numer, const std::string& uid, const std::string& plik) {
        const auto sciezka = corekit::OknoZZalacznikami::nazwaPlikuFunkcja(
            ksiegi::EdycjaWpisu::identyfikatorDokumentuFunkcja(numer, uid), 2025, "Dokument ksiegowy");
        std::filesystem::create_directories(sciezka.parent_path());
        const std::filesystem::path p =
            sciezka.string() + corekit::OknoZZalacznikami::hypen + corekit::OknoZZalacznikami::safe(plik);
        std::ofstream(p) << "zawartosc " << plik;
        return p;
    };
    const auto plikA = zalacz("FA 1", "ua", "faktura.pdf");
    zalacz("FA 2", "ub", "inna.pdf");
    auto p = lista({a, c});
    ZmianaZaznaczonych& z = p->zmianaZaznaczonych();
    EXPECT_EQ(z.zalacznikiZaznaczonych(), std::vector<std::filesystem::path>{plikA});

    formprint::Wydruki::wyczysc();
    z.drukujZalaczniki();
    ASSERT_EQ(formprint::Wydruki::zlecenia().size(), 1u);
    EXPECT_EQ(formprint::Wydruki::zlecenia()[0].nazwa, ZmianaZaznaczonych::WydrukZalacznikow);
    EXPECT_EQ(formprint::Wydruki::zlecenia()[0].opis, ZmianaZaznaczonych::TytulZalacznikow);
    EXPECT_EQ(formprint::Wydruki::zlecenia()[0].dane, rt::Array{rt::Value(plikA.string())});

    // Saving: a file of the same name in the folder is kept, the copy takes a free name.
    const std::filesystem::path cel = katalog / "eksport";
    std::filesystem::create_directories(cel);
    std::ofstream(cel / plikA.filename()) << "stary";
    ZmianaZaznaczonych::wyborKatalogu = [&] { return std::optional(cel); };
    komunikaty->clear();
    z.zapiszZalaczniki();
    ASSERT_EQ(komunikaty->texts().size(), 1u);
    EXPECT_EQ(komunikaty->texts()[0].rfind("Zapisano 1 ", 0), 0u) << komunikaty->texts()[0];
    std::ifstream stary(cel / plikA.filename());
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(stary), {}), "stary");
    const auto kopia = cel / (plikA.stem().string() + " (2)" + plikA.extension().string());
    ASSERT_TRUE(std::filesystem::exists(kopia));
    std::ifstream nowy(kopia);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(nowy), {}), "zawartosc faktura.pdf");

    // Only a document without attachments marked; and a cancelled folder choice.
    p->wyczyscZaznaczenia();
    p->zaznaczRekord(c);
    komunikaty->clear();
    z.zapiszZalaczniki();
    EXPECT_EQ(komunikaty->texts(), std::vector<std::string>{ZmianaZaznaczonych::BrakZalacznikow});
    ZmianaZaznaczonych::wyborKatalogu = [] { return std::optional<std::filesystem::path>(); };
    komunikaty->clear();
    z.zapiszZalaczniki();
    EXPECT_TRUE(komunikaty->texts().empty());
}

} // namespace
