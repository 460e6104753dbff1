// Bad-debt corrections: the kind of each document (and the refusals), the whole road of a
// sales invoice through the year chooser and the dialog, corrections in minus and in plus
// in the chosen year with their dates, the input-tax transaction types, the relief box,
// and the ways out that write nothing.
#include "ksiegi/journal/ZlyDlug.h"
#include "support/stornoDziennik.h"

#include "corekit/Napis.h"
#include "corekit/PoleDaty.h"
#include "corekit/PoleZaznaczenia.h"
#include "corekit/PoleZwijane.h"
#include "gui/Pilot.h"

#include <gtest/gtest.h>

using ksiegi::OknoRokuZlegoDlugu;
using ksiegi::OknoZlegoDlugu;
using ksiegi::ZlyDlug;
using rt::Date;
using rt::Value;
using testy::D;
using testy::PolaWiersza;

namespace {

// A sales invoice of gross 123 due on 10 March 2025, in the sales register, booked to
// column 7, with a GTU mark and an own health amount.
PolaWiersza sprzedaz()
{
    return {
        {"UID", std::string("uid-fs")}, {"UID_SYNC", 1}, {"ROK", 2025}, {"MIES_KS", 3}, {"DZIEN", 1},
        {"DATA", Date(2025, 3, 1)}, {"NUMER_DOK", std::string("FS 3/2025")}, {"NAZWA_SKR", std::string("KOWALSKI")},
        {"KSIEGA", 7}, {"REJESTR", 1}, {"TYP_FAKT", 1}, {"BRUTTO", D("123.00")}, {"NETTO22", D("100.00")},
        {"VAT22", D("23.00")}, {"K_7", D("100.00")}, {"MIES_VAT", 3}, {"ROK_VAT", 2025}, {"MIES_VAT_D", 3},
        {"ROK_VAT_D", 2025}, {"ROZL_TYP", 1}, {"FORMA_P", std::string("przelew")}, {"TERMIN_P", Date(2025, 3, 10)},
        {"WARTOSC_R", D("123.00")}, {"WARTOSC_Z", D("20.00")}, {"GTU_12", true}, {"ZDROW", D("5.00")},
    };
}

class ZlyDlugTest : public testy::DaneDziennikaStorna {
protected:
    // The chooser of the next call: checks its title and offered years, picks `rok`
    // (0: cancels).
    void wybierzRok(int rok, const std::string& tytul = {}, const std::vector<std::string>& lata = {})
    {
        gui::Pilot::gdyModalne([=](gui::OknoBazowe& okno) {
            auto& o = dynamic_cast<OknoRokuZlegoDlugu&>(okno);
            if (!tytul.empty()) {
                EXPECT_EQ(o.title(), tytul);
            }
            if (!lata.empty()) {
                std::vector<std::string> oferowane;
                for (int i = 1; i <= o.oRok->iloscPozycji(); ++i)
                    oferowane.push_back(o.oRok->tekstPozycji(i));
                EXPECT_EQ(oferowane, lata);
            }
            if (rok == 0) {
                gui::Pilot::nacisnij(okno, "Anuluj");
                return;
            }
            gui::Pilot::wpisz(*o.oRok, Value(rok));
            gui::Pilot::nacisnij(okno, "OK");
        });
    }
    // The dialog of the next call, driven by `f`.
    void okno(std::function<void(OknoZlegoDlugu&)> f)
    {
        gui::Pilot::gdyModalne([f](gui::OknoBazowe& o) { f(dynamic_cast<OknoZlegoDlugu&>(o)); });
    }
    static bool jestNapis(const gui::OknoBazowe& o, const std::string& tekst)
    {
        return gui::Pilot::znajdz<corekit::Napis>(o, [&](corekit::Napis& n) { return n.caption() == tekst; });
    }
    void sprawdz(const PolaWiersza& w, const PolaWiersza& oczekiwane)
    {
        for (const auto& [pole, v] : oczekiwane)
            EXPECT_EQ(w.at(pole), v) << pole << ": " << w.at(pole).toDisplay();
    }
};

TEST_F(ZlyDlugTest, SprzedazNaleznyInMinusPrzezWyborRokuIOkno)
{
    std::filesystem::create_directories(katalog / "2026");
    const int obszar = otworzDziennik(dokument(sprzedaz()));
    const PolaWiersza oryginal = wiersze("DZIENNIK").at(0);
    wybierzRok(2025, "Wybierz rok w którym ma być utworzony dokument korekty podatku należnego art. 89a ust.1 (in minus)",
               {"2025", "2026"});
    okno([&](OknoZlegoDlugu& o) {
        EXPECT_EQ(o.title(), "Korekta podatku należnego art. 89a ust.1 (in minus) [zły dług]");
        EXPECT_TRUE(jestNapis(o, "Termin płatności"));
        EXPECT_TRUE(jestNapis(o, "Data korekty podatku"));
        EXPECT_EQ(o.oDataDokumentu->data(), Date(2025, 3, 1));
        EXPECT_FALSE(o.oDataDokumentu->isEnabled());
        EXPECT_EQ(o.oDrugaData->data(), Date(2025, 3, 10));
        EXPECT_FALSE(o.oDrugaData->isEnabled());
        EXPECT_EQ(o.oDataKorekty->data(), Date(2025, 6, 8));
        EXPECT_EQ(o.oUlga->caption(), "Ulga na złe długi w podatku dochodowym");
        EXPECT_TRUE(o.oUlga->isEnabled());
        EXPECT_FALSE(o.oUlga->zaznaczone());
        gui::Pilot::nacisnij(o, "OK");
    });
    ZlyDlug::zlyDlug(obszar);

    EXPECT_EQ(komunikaty->texts(), std::vector<std::string>{"Został utworzony dokument \"zły dług\"."});
    const auto w = wiersze("DZIENNIK");
    ASSERT_EQ(w.size(), 2u);
    EXPECT_EQ(testy::rozne(w[0], oryginal), std::vector<std::string>{});
    EXPECT_NE(w[1].at("UID"), oryginal.at("UID"));
    sprawdz(w[1], {
        {"BRUTTO", D("-123.00")}, {"NETTO22", D("-100.00")}, {"VAT22", D("-23.00")}, {"STORNO", true},
        {"ZLY_DLUG", true}, {"ZLY_DLUG_D", Date(2025, 3, 10)}, {"REJESTR", 1}, {"TYP_FAKT", 1},
        {"ROK", 2025}, {"MIES_KS", 6}, {"DZIEN", 8}, {"DATA", Date(2025, 3, 1)}, {"NUMER_DOK", "FS 3/2025"},
        {"ROK_VAT", 2025}, {"MIES_VAT", 6}, {"ROK_VAT_D", 2025}, {"MIES_VAT_D", 6}, {"ROK_VAT_O", 2025},
        {"MIES_VAT_O", 6},
        // Relief box unticked in a tax-book firm: out of the tax book.
        {"KSIEGA", 0}, {"K_7", D("0")},
        {"ROZL_TYP", 0}, {"TERMIN_P", Date(2025, 3, 1)}, {"FORMA_P", ""}, {"WALUTA", ""}, {"WARTOSC_Z", D("0")},
        {"WARTOSC_R", D("-123.00")}, {"N_ZDROW", true}, {"NSP_OGOL", true}, {"ZDROW", D("0")}, {"GTU_12", false},
    });
}

TEST_F(ZlyDlugTest, RodzajKorektyIOdmowy)
{
    struct Przypadek {
        const char* opis;
        bool pkpir, ryczalt, vat;
        int rejestr, ksiega;
        const char* brutto;
        std::string rodzaj;       // "" when refused
        bool inPlus, wymuszona;
        std::string odmowa;
    };
    const std::string f = "Funkcja zły dług powinna być wykorzystywana jedynie do dokumentów ";
    const Przypadek przypadki[] = {
        {"księga, dodatni", true, false, true, 0, 7, "100", "dochodowego (in minus)", false, true, ""},
        {"księga, zero", true, false, true, 0, 7, "0", "dochodowego (in plus)", true, true, ""},
        {"księga, ujemny", true, false, true, 0, 10, "-100", "dochodowego (in plus)", true, true, ""},
        {"ryczałt, zero", false, true, true, 0, 3, "0", "ryczałtowego (in minus)", false, true, ""},
        {"ryczałt, ujemny", false, true, true, 0, 3, "-5", "ryczałtowego (in plus)", true, true, ""},
        {"sprzedaż, zero", true, false, true, 1, 7, "0", "należnego art. 89a ust.1 (in minus)", false, false, ""},
        {"sprzedaż, ujemny", true, false, true, 1, 7, "-123", "należnego art. 89a ust.4 (in plus)", true, false, ""},
        {"zakup, dodatni", false, true, true, 2, 5, "246", "naliczonego art. 89b ust.1 (in minus)", false, false, ""},
        {"zakup, ujemny", true, false, true, 5, 10, "-1", "naliczonego art. 89b ust.4 (in plus)", true, false, ""},
        {"księga bez kolumny", true, false, true, 0, 0, "100", "", false, false,
         f + "objętych VAT lub wprowadzanych do Podatkowej Księgi Przychodów i Rozchodów"},
        {"ryczałt, kod 5, poza VAT", false, true, false, 0, 5, "100", "", false, false,
         f + "wprowadzanych do Ewidencji Przychodów"},
        {"ryczałt, kod 0", false, true, true, 0, 0, "100", "", false, false,
         f + "objętych VAT lub wprowadzanych do Ewidencji Przychodów"},
        {"ani księga, ani ryczałt", false, false, true, 0, 7, "100", "", false, false,
         f + "objętych VAT lub wprowadzanych do Podatkowej Księgi Przychodów i Rozchodów lub Ewidencji Przychodów"},
        {"ujemny rejestr", true, false, true, -1, 7, "100", "", false, false, "Nieobsługiwany przypadek"},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.opis);
        TearDown();
        SetUp();
        // Neither the book nor the lump sum: the tax card.
        ustawFormeOpodatkowania(p.ryczalt ? std::vector<const char*>{"RYCZALT"}
                                : p.pkpir ? std::vector<const char*>{}
                                          : std::vector<const char*>{"KARTA_POD"});
        firma->set("CzyWVAT", p.vat);
        otworzDziennik(dokument({{"REJESTR", p.rejestr}, {"KSIEGA", p.ksiega}, {"BRUTTO", D(p.brutto)},
                                 {"TERMIN_P", Date(2025, 3, 10)}}));
        const auto r = ZlyDlug::rodzaj();
        if (p.rodzaj.empty()) {
            EXPECT_FALSE(r.has_value());
            EXPECT_EQ(komunikaty->texts(), std::vector<std::string>{p.odmowa});
            // The journal's action stops there: no chooser, nothing written.
            const int obszar = tbl::WorkAreas::instance().selected();
            ZlyDlug::zlyDlug(obszar);
            EXPECT_EQ(wiersze("DZIENNIK").size(), 1u);
            EXPECT_EQ(gui::OknoBazowe::oczekujaceModalne(), 0u);
            continue;
        }
        ASSERT_TRUE(r.has_value());
        EXPECT_EQ(r->tekst, p.rodzaj);
        EXPECT_EQ(r->inPlus, p.inPlus);
        EXPECT_EQ(r->ulgaWymuszona, p.wymuszona);
        EXPECT_EQ(r->etykietaDaty(), p.inPlus ? "Data zapłaty" : "Termin płatności");
        EXPECT_EQ(r->proponowanaData(Date(2025, 3, 10)), p.inPlus ? Date::today() : Date(2025, 6, 8));
        EXPECT_TRUE(komunikaty->texts().empty());
    }
}

TEST_F(ZlyDlugTest, InPlusWInnymRokuZDataZaplaty)
{
    std::filesystem::create_directories(katalog / "2026");
    // The in-minus correction made earlier: its own in-plus correction follows the payment.
    PolaWiersza d = sprzedaz();
    d["BRUTTO"] = D("-123.00");
    d["NETTO22"] = D("-100.00");
    d["VAT22"] = D("-23.00");
    d["ZLY_DLUG"] = true;
    const int obszar = otworzDziennik(dokument(d));
    wybierzRok(2026);
    okno([&](OknoZlegoDlugu& o) {
        EXPECT_EQ(o.title(), "Korekta podatku należnego art. 89a ust.4 (in plus) [zły dług]");
        EXPECT_TRUE(jestNapis(o, "Data zapłaty"));
        EXPECT_TRUE(o.oDrugaData->isEnabled());
        EXPECT_EQ(o.oDataKorekty->data(), Date::today());
        gui::Pilot::wpisz(*o.oDrugaData, Date(2026, 1, 15));
        EXPECT_EQ(o.oDataKorekty->data(), Date(2026, 1, 15));
        // The periods count from the document's payment term, not from the edited date.
        gui::Pilot::nacisnij(o, "150 dni");
        EXPECT_EQ(o.oDataKorekty->data(), Date(2025, 8, 7));
        gui::Pilot::nacisnij(o, "90 dni");
        EXPECT_EQ(o.oDataKorekty->data(), Date(2025, 6, 8));
        gui::Pilot::nacisnij(o, "Dzisiaj");
        EXPECT_EQ(o.oDataKorekty->data(), Date::today());
        gui::Pilot::wpisz(*o.oDataKorekty, Date(2026, 1, 20));
        gui::Pilot::nacisnij(o, "OK");
    });
    ZlyDlug::zlyDlug(obszar);

    EXPECT_EQ(wiersze("DZIENNIK").size(), 1u);
    const auto w = wiersze("DZIENNIK", 2026);
    ASSERT_EQ(w.size(), 1u);
    sprawdz(w[0], {
        {"ROK", 2026}, {"DZIEN", 20}, {"MIES_KS", 1}, {"ROK_VAT", 2026}, {"MIES_VAT", 1}, {"ROK_VAT_D", 2026},
        {"MIES_VAT_D", 1}, {"ZLY_DLUG_D", Date(2026, 1, 15)}, {"BRUTTO", D("123.00")}, {"VAT22", D("23.00")},
        {"ZLY_DLUG", true}, {"STORNO", true},
    });
}

TEST_F(ZlyDlugTest, DatyKorektyPozaWybranymRokiemIFirmaPozaVat)
{
    struct Przypadek {
        const char* opis;
        bool vat;
        Date korekta;
        PolaWiersza oczekiwane;
    };
    const Przypadek przypadki[] = {
        {"data korekty poza rokiem zostawia dzień i miesiąc dokumentu", true, Date(2026, 2, 2),
         {{"DZIEN", 1}, {"MIES_KS", 3}, {"ROK_VAT", 2026}, {"MIES_VAT", 2}}},
        {"firma poza VAT: miesiące VAT dokumentu", false, Date(2025, 6, 8),
         {{"DZIEN", 8}, {"MIES_KS", 6}, {"ROK_VAT", 2025}, {"MIES_VAT", 3}, {"MIES_VAT_D", 3}}},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.opis);
        TearDown();
        SetUp();
        firma->set("CzyWVAT", p.vat);
        const int obszar = otworzDziennik(dokument(sprzedaz()));
        // With a year and a correction date the correction is written at once.
        ZlyDlug::zlyDlug(obszar, 2025, p.korekta, Date(2025, 3, 10));
        const auto w = wiersze("DZIENNIK");
        ASSERT_EQ(w.size(), 2u);
        sprawdz(w[1], p.oczekiwane);
    }
}

TEST_F(ZlyDlugTest, ZakupTypTransakcjiKorektyNaliczonego)
{
    struct Przypadek {
        const char* brutto;
        int typ;
    };
    // The copy's sign decides: negative art. 89b ust. 1, positive ust. 4, zero unchanged.
    for (const Przypadek& p : {Przypadek{"246.00", 17}, Przypadek{"-246.00", 18}, Przypadek{"0", 3}}) {
        SCOPED_TRACE(p.brutto);
        TearDown();
        SetUp();
        const int obszar = otworzDziennik(dokument({{"REJESTR", 2}, {"KSIEGA", 10}, {"TYP_FAKT", 3},
                                                    {"BRUTTO", D(p.brutto)}, {"DATA", Date(2025, 3, 1)},
                                                    {"TERMIN_P", Date(2025, 3, 10)}}));
        ZlyDlug::zlyDlug(obszar, 2025, Date(2025, 6, 8), Date(2025, 3, 10));
        const auto w = wiersze("DZIENNIK");
        ASSERT_EQ(w.size(), 2u);
        sprawdz(w[1], {{"TYP_FAKT", p.typ}, {"ZLY_DLUG", false}, {"ZLY_DLUG_D", Date()}, {"KSIEGA", 0}});
    }
}

TEST_F(ZlyDlugTest, UlgaWymuszonaWKsiedzeIOdznaczonaWRyczalcie)
{
    const int obszar = otworzDziennik(dokument({{"REJESTR", 0}, {"KSIEGA", 7}, {"BRUTTO", D("500.00")},
                                                {"K_7", D("500.00")}, {"DATA", Date(2025, 3, 1)},
                                                {"TERMIN_P", Date(2025, 3, 10)}}));
    wybierzRok(2025);
    okno([](OknoZlegoDlugu& o) {
        EXPECT_EQ(o.title(), "Korekta podatku dochodowego (in minus) [zły dług]");
        EXPECT_TRUE(o.oUlga->zaznaczone());
        EXPECT_FALSE(o.oUlga->isEnabled());
        gui::Pilot::nacisnij(o, "OK");
    });
    ZlyDlug::zlyDlug(obszar);
    auto w = wiersze("DZIENNIK");
    ASSERT_EQ(w.size(), 2u);
    sprawdz(w[1], {{"KSIEGA", 7}, {"K_7", D("-500.00")}, {"BRUTTO", D("-500.00")}, {"ZLY_DLUG", true}});

    // A lump-sum firm's VAT document without the relief leaves the revenue record (code 5).
    TearDown();
    SetUp();
    rt::Zmienne::instance().set("Ryczalt", true);
    ustawFormeOpodatkowania({"RYCZALT"});
    PolaWiersza d = sprzedaz();
    d["KSIEGA"] = 3;
    d["K_7"] = D("0");
    d["K_9"] = D("100.00");
    const int obszarR = otworzDziennik(dokument(d));
    okno([](OknoZlegoDlugu& o) {
        EXPECT_EQ(o.oUlga->caption(), "Ulga na złe długi w ewidencji przychodów");
        gui::Pilot::nacisnij(o, "OK");
    });
    ZlyDlug::zlyDlug(obszarR, 2025);
    w = wiersze("DZIENNIK");
    ASSERT_EQ(w.size(), 2u);
    sprawdz(w[1], {{"KSIEGA", 5}, {"K_9", D("0")}, {"ZLY_DLUG", true}});
}

TEST_F(ZlyDlugTest, RezygnacjaNieZapisujeNic)
{
    struct Przypadek {
        const char* opis;
        bool wyborRoku;          // the chooser is cancelled
        bool anuluj;             // "Anuluj" in the dialog
        bool pustaData;          // correction date emptied, then OK
    };
    for (const Przypadek& p : {Przypadek{"wybór roku anulowany", true, false, false},
                               Przypadek{"okno anulowane", false, true, false},
                               Przypadek{"data korekty usunięta", false, false, true}}) {
        SCOPED_TRACE(p.opis);
        TearDown();
        SetUp();
        const int obszar = otworzDziennik(dokument(sprzedaz()));
        wybierzRok(p.wyborRoku ? 0 : 2025);
        if (!p.wyborRoku)
            okno([&](OknoZlegoDlugu& o) {
                if (p.pustaData)
                    gui::Pilot::wpisz(*o.oDataKorekty, Date());
                gui::Pilot::nacisnij(o, p.anuluj ? "Anuluj" : "OK");
            });
        ZlyDlug::zlyDlug(obszar);
        EXPECT_EQ(wiersze("DZIENNIK").size(), 1u);
        EXPECT_TRUE(komunikaty->texts().empty());
        EXPECT_EQ(gui::OknoBazowe::oczekujaceModalne(), 0u);
    }
}

} // namespace
