// Reversal through the dialog "Storno": the counter-document's fields for each choice of
// boxes (exactly the fields that change, every other one as in the reversed row), the
// reversed row never written, the counter-document's own UID, the period questions, a
// section held elsewhere, another year's journal and the GTU_ marks.
#include "ksiegi/journal/Odksiegowanie.h"
#include "ksiegi/journal/Storno.h"
#include "support/stornoDziennik.h"

#include "corekit/PoleZaznaczenia.h"
#include "gui/Pilot.h"
#include "tables/Xql.h"

#include <gtest/gtest.h>

using ksiegi::Storno;
using rt::Date;
using rt::Value;
using testy::D;
using testy::PolaWiersza;

namespace {

// A purchase invoice in the purchase register 2, booked to column 10, payable in euro,
// paid in part, with one GTU mark.
PolaWiersza zakup()
{
    return {
        {"UID", std::string("uid-zakup")}, {"UID_SYNC", 1},
        {"ROK", 2025}, {"MIES_KS", 3}, {"DZIEN", 12}, {"DATA", Date(2025, 3, 10)},
        {"NUMER_DOK", std::string("FZ 12/2025")}, {"NAZWA_SKR", std::string("HURTPOL")},
        {"OPIS", std::string("Zakup towarów handlowych")}, {"KONTO", 402}, {"KSIEGA", 10},
        {"REJESTR", 2}, {"TYP_FAKT", 1},
        {"BRUTTO", D("1353.00")}, {"NETTO22", D("1000.00")}, {"VAT22", D("230.00")},
        {"NETTO07", D("100.00")}, {"VAT07", D("8.00")}, {"NETTO0", D("15.00")},
        {"K_10", D("1115.00")}, {"MAXODL", D("50.00")},
        {"MIES_VAT", 3}, {"ROK_VAT", 2025},
        {"ROZL_TYP", 2}, {"FORMA_P", std::string("przelew")}, {"TERMIN_P", Date(2025, 3, 24)},
        {"WARTOSC_R", D("1353.00")}, {"WARTOSC_Z", D("353.00")},
        {"WALUTA", std::string("EUR")}, {"KURS", D("4.2000")}, {"TABELA", std::string("045/A/NBP/2025")},
        {"TABELA_D", Date(2025, 3, 7)}, {"GTU_05", true},
    };
}

// What changes on every counter-document of zakup() with all boxes ticked.
PolaWiersza zmianyWszystkie()
{
    return {
        {"UID_SYNC", 0}, {"BRUTTO", D("-1353.00")}, {"NETTO22", D("-1000.00")}, {"VAT22", D("-230.00")},
        {"NETTO07", D("-100.00")}, {"VAT07", D("-8.00")}, {"NETTO0", D("-15.00")}, {"K_10", D("-1115.00")},
        {"MAXODL", D("-50.00")}, {"STORNO", true}, {"WARTOSC_R", D("-1353.00")}, {"WARTOSC_Z", D("0")},
    };
}

class StornoTest : public testy::DaneDziennikaStorna {
protected:
    // Runs the dialog on the row: the boxes set as given, then OK.
    void storno(int obszar, bool vat, bool ksiega, bool rozrachunki)
    {
        gui::Pilot::gdyModalne([&](gui::OknoBazowe& okno) {
            auto* o = dynamic_cast<ksiegi::OknoStorna*>(&okno);
            ASSERT_NE(o, nullptr);
            if (o->oRejestryVat->isEnabled())
                gui::Pilot::wpisz(*o->oRejestryVat, vat);
            gui::Pilot::wpisz(*o->oKsiega, ksiega);
            gui::Pilot::wpisz(*o->oRozrachunki, rozrachunki);
            gui::Pilot::nacisnij(okno, "OK");
        });
        Storno::pokaz(obszar);
    }

    // The counter-document differs from the reversed row in its UID and exactly in the
    // expected fields, which hold the expected values; the reversed row is as it was.
    void sprawdzKontrdokument(const PolaWiersza& oryginal, const PolaWiersza& zmiany)
    {
        const auto w = wiersze("DZIENNIK");
        ASSERT_EQ(w.size(), 2u);
        EXPECT_EQ(testy::rozne(w[0], oryginal), std::vector<std::string>{});
        const PolaWiersza& k = w[1];
        EXPECT_NE(k.at("UID"), oryginal.at("UID"));
        EXPECT_FALSE(k.at("UID").asText().empty());
        std::vector<std::string> oczekiwane{"UID"};
        for (const auto& [pole, v] : zmiany) {
            EXPECT_EQ(k.at(pole), v) << pole << ": " << k.at(pole).toDisplay();
            if (!(oryginal.at(pole) == v))
                oczekiwane.push_back(pole);
        }
        std::sort(oczekiwane.begin(), oczekiwane.end());
        EXPECT_EQ(testy::rozne(k, oryginal), oczekiwane);
    }
};

TEST_F(StornoTest, KontrdokumentWedlugZaznaczonychPol)
{
    struct Przypadek {
        const char* opis;
        bool vat, ksiega, rozrachunki, ryczalt;
        PolaWiersza dokument;   // over zakup()
        PolaWiersza zmiany;     // over zmianyWszystkie()
    };
    const PolaWiersza bezVat{{"NETTO22", D("0")}, {"VAT22", D("0")}, {"NETTO07", D("0")}, {"VAT07", D("0")},
                             {"NETTO0", D("0")}, {"MAXODL", D("0")}};
    const Przypadek przypadki[] = {
        {"wszystkie zaznaczone", true, true, true, false, {}, {}},
        {"zakup bez rejestrów VAT: brutto to minus suma netto", false, true, true, false, {},
         [&] {
             PolaWiersza z = bezVat;
             z["REJESTR"] = 0;
             z["BRUTTO"] = D("-1115.00");
             return z;
         }()},
        {"poza rejestrami bez rejestrów VAT: brutto zanegowane", false, true, true, false,
         [&] {
             PolaWiersza d = bezVat;
             d["REJESTR"] = 0;
             return d;
         }(),
         {}},
        {"bez Podatkowej Księgi", true, false, true, false, {}, {{"KSIEGA", 0}, {"K_10", D("0")}}},
        {"bez ewidencji przychodów w ryczałcie", true, false, true, true,
         {{"KSIEGA", 3}, {"K_10", D("0")}, {"K_9", D("1115.00")}}, {{"KSIEGA", 5}, {"K_9", D("0")}}},
        {"bez rozrachunków", true, true, false, false, {},
         {{"ROZL_TYP", 0}, {"FORMA_P", std::string()}, {"TERMIN_P", Date::today()}, {"WALUTA", std::string()},
          {"KURS", D("0")}, {"TABELA", std::string()}, {"TABELA_D", Date()}}},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.opis);
        TearDown();
        SetUp();
        rt::Zmienne::instance().set("Ryczalt", p.ryczalt);
        PolaWiersza d = zakup();
        for (const auto& [k, v] : p.dokument)
            d[k] = v;
        PolaWiersza z = zmianyWszystkie();
        if (!p.dokument.empty() && p.dokument.count("NETTO22"))
            for (const auto& [k, v] : bezVat)
                z[k] = v;
        if (p.dokument.count("K_9")) {
            z["K_10"] = D("0");
            z["K_9"] = D("-1115.00");
        }
        for (const auto& [k, v] : p.zmiany)
            z[k] = v;
        const int obszar = otworzDziennik(dokument(d));
        const PolaWiersza oryginal = wiersze("DZIENNIK").at(0);
        storno(obszar, p.vat, p.ksiega, p.rozrachunki);
        sprawdzKontrdokument(oryginal, z);
        EXPECT_EQ(komunikaty->texts(), std::vector<std::string>{"Został utworzony dokument stornujący."});
        // The journal's cursor stands on the counter-document.
        EXPECT_EQ(tbl::WorkAreas::instance().find(obszar)->recNo(), 2u);
    }
}

TEST_F(StornoTest, OknoStornaPodpisyIFirmaPozaVat)
{
    firma->set("CzyWVAT", false);
    rt::Zmienne::instance().set("Ryczalt", true);
    const int obszar = otworzDziennik(dokument(zakup()));
    gui::Pilot::gdyModalne([&](gui::OknoBazowe& okno) {
        auto& o = dynamic_cast<ksiegi::OknoStorna&>(okno);
        EXPECT_EQ(o.title(), "Storno");
        EXPECT_EQ(o.oRejestryVat->caption(), "Usunięcie z rejestrów VAT");
        EXPECT_TRUE(o.oRejestryVat->zaznaczone());
        EXPECT_FALSE(o.oRejestryVat->isEnabled());
        EXPECT_EQ(o.oKsiega->caption(), "Usunięcie z ewidencji przychodów");
        EXPECT_EQ(o.oRozrachunki->caption(), "Usunięcie z rozrachunków");
        EXPECT_EQ(gui::Pilot::przyciski(okno),
                  (std::vector<std::string>{"Usunięcie z rejestrów VAT", "Usunięcie z ewidencji przychodów",
                                            "Usunięcie z rozrachunków", "OK", "Anuluj"}));
        gui::Pilot::nacisnij(okno, "Anuluj");
    });
    Storno::pokaz(obszar);
    EXPECT_EQ(wiersze("DZIENNIK").size(), 1u);
    EXPECT_TRUE(komunikaty->texts().empty());

    // Outside VAT the disabled box still counts as ticked: the register fields stay.
    storno(obszar, false, true, true);
    const auto w = wiersze("DZIENNIK");
    ASSERT_EQ(w.size(), 2u);
    EXPECT_EQ(w[1].at("REJESTR"), Value(2));
    EXPECT_EQ(w[1].at("VAT22"), Value(D("-230.00")));
}

// Regression: the counter-document once kept the reversed document's UID, so looking a
// document up by year and UID (edit, delete, un-post) could reach the wrong row.
TEST_F(StornoTest, KontrdokumentMaWlasnyUIDIOdksiegowanieGoNieRuszaOryginalu)
{
    const int obszar = otworzDziennik(dokument(zakup()));
    Storno::Opcje o;
    EXPECT_EQ(Storno::zapisz(obszar, o), 2u);
    const auto w = wiersze("DZIENNIK");
    ASSERT_EQ(w.size(), 2u);
    const std::string uidStorna = w[1].at("UID").asText();
    for (const std::string& uid : {std::string("uid-zakup"), uidStorna}) {
        tbl::XqlQuery q("FROM DZIENNIK WHERE ROK={1} AND UID={2}", {Value(2025), Value(uid)});
        ASSERT_TRUE(q.found()) << uid;
        EXPECT_TRUE(q.next());   // stays on the first row
        EXPECT_FALSE(q.next()) << "more than one row with UID " << uid;
    }
    // Un-posting the counter-document (found by its UID) takes that row and no other.
    {
        tbl::XqlQuery q("FROM DZIENNIK WHERE ROK={1} AND UID={2}", {Value(2025), Value(uidStorna)});
        ASSERT_TRUE(q.found());
        EXPECT_TRUE(ksiegi::Odksiegowanie::odKsieguj(q.area()->number(), true));
    }
    const auto pozostale = wiersze("DZIENNIK");
    ASSERT_EQ(pozostale.size(), 1u);
    EXPECT_EQ(testy::rozne(pozostale[0], w[0]), std::vector<std::string>{});
    const auto wpisy = wiersze("WPISY");
    ASSERT_EQ(wpisy.size(), 1u);
    EXPECT_EQ(wpisy[0].at("UID"), Value(uidStorna));
}

TEST_F(StornoTest, PytaniaOkresowITrzymanaSekcjaNieZapisujaNic)
{
    struct Przypadek {
        const char* opis;
        bool zamkniety, zawieszony;
        std::vector<bool> odpowiedzi;
        std::vector<std::string> komunikaty;
        bool zapisany;
    };
    const std::string zamk = "Dokument dotyczy okresu zamkniętego. Czy chcesz kontynuować?";
    const std::string zaw = "Dokument dotyczy okresu zawieszonego. Czy chcesz kontynuować?";
    const std::string pow = "Został utworzony dokument stornujący.";
    const Przypadek przypadki[] = {
        {"okres zamknięty, nie", true, false, {false}, {zamk}, false},
        {"okres zamknięty, tak", true, false, {true}, {zamk, pow}, true},
        {"zamknięty tak, zawieszony nie", true, true, {true, false}, {zamk, zaw}, false},
        {"zawieszony, tak", false, true, {true}, {zaw, pow}, true},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.opis);
        TearDown();
        SetUp();
        if (p.zamkniety)
            ustawienia->set("ZAMK_DATA", Date(2025, 3, 31));
        if (p.zawieszony) {
            zmienFirme(2025, {{"ZAWIESZONA", std::string(12, 'T')}});
            wybierzFirme();
        }
        for (bool o : p.odpowiedzi)
            komunikaty->answer(o);
        const int obszar = otworzDziennik(dokument(zakup()));
        EXPECT_EQ(Storno::zapisz(obszar, {}) != 0, p.zapisany);
        EXPECT_EQ(komunikaty->texts(), p.komunikaty);
        EXPECT_EQ(wiersze("DZIENNIK").size(), p.zapisany ? 2u : 1u);
    }

    TearDown();
    SetUp();
    const int obszar = otworzDziennik(dokument(zakup()));
    testy::ObcaSekcja obca(Storno::SekcjaKsiegowania);
    ASSERT_TRUE(obca.zablokowana());
    EXPECT_EQ(Storno::zapisz(obszar, {}), 0u);
    EXPECT_EQ(wiersze("DZIENNIK").size(), 1u);
    ASSERT_EQ(komunikaty->recorded().size(), 1u);
    EXPECT_EQ(komunikaty->recorded()[0].kind, rt::MessageKind::Niepowodzenie);
}

TEST_F(StornoTest, KontrdokumentWInnymRokuIZnacznikiGTU)
{
    std::filesystem::create_directories(katalog / "2026");
    PolaWiersza d = zakup();
    for (int n = 1; n <= 13; ++n)
        d[(n < 10 ? "GTU_0" : "GTU_") + std::to_string(n)] = true;
    d["WSTO_EE"] = true;
    const std::uint32_t r = dokument(d);
    const int obszar = otworzDziennik(r);
    Storno::Opcje o;
    o.rok = 2026;
    o.wyczyscGTU = true;
    EXPECT_EQ(Storno::zapisz(obszar, o), 1u);

    EXPECT_EQ(wiersze("DZIENNIK").size(), 1u);
    const auto w = wiersze("DZIENNIK", 2026);
    ASSERT_EQ(w.size(), 1u);
    EXPECT_EQ(w[0].at("ROK"), Value(2026));
    EXPECT_EQ(w[0].at("BRUTTO"), Value(D("-1353.00")));
    for (int n = 1; n <= 13; ++n)
        EXPECT_EQ(w[0].at((n < 10 ? "GTU_0" : "GTU_") + std::to_string(n)), Value(false)) << n;
    // Only the GTU_ marks are cleared.
    EXPECT_EQ(w[0].at("WSTO_EE"), Value(true));
    // Another year's record number says nothing of this journal: the cursor stays.
    EXPECT_EQ(tbl::WorkAreas::instance().find(obszar)->recNo(), r);
}

} // namespace

namespace {

TEST_F(StornoTest, WiadomoscStornoZArgumentami)
{
    const int obszar = otworzDziennik(dokument(zakup()));
    // Without the first two arguments the dialog decides; "Anuluj" writes nothing.
    gui::Pilot::gdyModalne([](gui::OknoBazowe& okno) { gui::Pilot::nacisnij(okno, "Anuluj"); });
    Storno::storno(obszar, std::vector<Value>{Value(true)});
    EXPECT_EQ(gui::OknoBazowe::oczekujaceModalne(), 0u);
    EXPECT_EQ(wiersze("DZIENNIK").size(), 1u);

    tbl::WorkAreas::instance().find(obszar)->goTo(1);
    Storno::storno(obszar, std::vector<Value>{Value(true), Value(false), Value(false), Value(2025), Value(true),
                                             Value(true), Value(Date(2025, 6, 8)), Value(Date(2025, 3, 24)),
                                             Value("Gotowe.")});
    EXPECT_EQ(komunikaty->texts(), std::vector<std::string>{"Gotowe."});
    const auto w = wiersze("DZIENNIK");
    ASSERT_EQ(w.size(), 2u);
    EXPECT_EQ(w[1].at("KSIEGA"), Value(0));
    EXPECT_EQ(w[1].at("K_10"), Value(D("0")));
    EXPECT_EQ(w[1].at("TYP_FAKT"), Value(17));
    EXPECT_EQ(w[1].at("MIES_KS"), Value(6));
    EXPECT_EQ(w[1].at("GTU_05"), Value(false));
    EXPECT_EQ(w[1].at("TERMIN_P"), Value(Date(2025, 3, 10)));
}

} // namespace
