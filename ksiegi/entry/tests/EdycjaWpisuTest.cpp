// The entry editor end to end, offscreen: a purchase invoice typed in through the editor
// is written to WPISY and comes back unchanged; change detection; the settlement kind
// offer; bad input refused with its message and nothing saved; a refused record lock that
// keeps the editor open and every payment in place; the editor created by class name.
#include "optionkit/Opcje.h"
#include "ksiegi/entry/EdycjaWpisu.h"
#include "ksiegi/vat/PoleUstawienVat.h"
#include "corekit/PoleZlotowki.h"
#include "ksiegi/entry/ZapisKsiegowy.h"
#include "support/DaneWpisow.h"

#include "corekit/PoleDaty.h"
#include "corekit/PoleZaznaczenia.h"
#include "corekit/PrzyciskZIkona.h"
#include "gui/Pilot.h"
#include "runtime/NameRegistry.h"
#include "runtime/Zmienne.h"

#include <gtest/gtest.h>

using ksiegi::EdycjaWpisu;
using rt::Date;
using rt::Decimal;

namespace {

Decimal D(const char* t) { return *Decimal::parse(t); }

// An outside editor (transfer, cash document) that records what it is told.
class Rejestrator : public rt::Object {
public:
    std::string className() const override { return "Rejestrator"; }
    bool hasMember(std::string_view) const override { return true; }
    rt::Value send(std::string_view m, std::span<const rt::Value> a) override
    {
        wywolania.emplace_back(std::string(m), std::vector<rt::Value>(a.begin(), a.end()));
        return {};
    }
    // The arguments of the first message of that name; empty when it never came.
    std::vector<rt::Value> argumenty(const std::string& m) const
    {
        for (const auto& [nazwa, args] : wywolania)
            if (nazwa == m)
                return args;
        return {};
    }
    bool otrzymal(const std::string& m) const
    {
        for (const auto& w : wywolania)
            if (w.first == m)
                return true;
        return false;
    }
    std::vector<std::pair<std::string, std::vector<rt::Value>>> wywolania;
};

// Leaves the named registry entries as it found them.
struct Zarejestrowane {
    std::vector<std::string> nazwy;
    ~Zarejestrowane()
    {
        for (const std::string& n : nazwy)
            rt::NameRegistry::instance().unregister(n);
    }
};

bool wierszeTabeli(const char* tabela, const std::filesystem::path& folder = {})
{
    tbl::OpenOptions o;
    o.folder = folder;
    const int n = tbl::OTWORZZBIOR(tabela, o);
    tbl::WorkArea& w = *tbl::WorkAreas::instance().find(n);
    w.goTop();
    const bool sa = !w.eof();
    tbl::ZAMKNIJZBIOR(n);
    return sa;
}

class EdycjaWpisuTest : public testy::WpisTest {
protected:
    // A purchase invoice filled as an importer or a user would.
    static void wypelnijFakture(EdycjaWpisu& e, const std::string& numer = "FZ 12/03/2025")
    {
        e.ustawKontrahenta("HURTPOL")
            .ustawDaneKontrahenta({"Hurtpol Sp. z o.o.", "ul. Długa 5", "00-001", "Warszawa", "", "PL", "5260250274"})
            .ustawNumerDokumentu(numer)
            .ustawDate(Date(2025, 3, 10))
            .ustawDateKsiegowania(Date(2025, 3, 12))
            .ustawDateZdarzeniaGospodarczego(Date(2025, 3, 10))
            .ustawDateOtrzymania(Date(2025, 3, 11))
            .ustawMiesiacZaliczeniaDoVAT(Date(2025, 3, 11))
            .ustawOpis("Zakup towarów handlowych")
            .ustawKonto(401)
            .ustawRejestr(2)
            .ustawKolumnePKPiR(10)
            .ustawKwoty({{"22", {D("1000.00"), D("230.00")}}, {"07", {D("200.00"), D("16.00")}}},
                        {{"K_10", D("1200.00")}})
            .ustawFormePlatnosci("karta płatnicza")
            .ustawTerminZaplaty(Date(2025, 3, 24));
        e.WlaczeniePol();
    }

    // WPISY opened as the document list opens it, on record `rekord`.
    static int otworzWpisy(std::uint32_t rekord)
    {
        const int n = tbl::OTWORZZBIOR(ksiegi::ZapisKsiegowy::WPISY);
        tbl::WorkAreas::instance().find(n)->goTo(rekord);
        return n;
    }

    testy::KatalogDanych katalog;
    testy::ZaplatyTestowe zaplaty;
};

TEST_F(EdycjaWpisuTest, FakturaZakupuZapisanaIWczytanaBezZmian)
{
    {
        EdycjaWpisu e("Wprowadzanie dokumentu");
        ASSERT_TRUE(e.Init());
        wypelnijFakture(e);
        // A liability only: the settlement drop-down offers and preselects it.
        EXPECT_EQ(e.pozycjeRozliczeniaWOfercie(), (std::vector<std::string>{"Nie podlega rozrachunkom", "Zobowiązanie"}));
        EXPECT_EQ(e.rodzajRozliczenia(), 2);
        e.zmianaRozliczenia();
        e.ustawZaplacono(D("500.00"));
        EXPECT_EQ(e.razem(), D("1446.00"));
        EXPECT_EQ(e.doZaplaty(), D("1446.00"));
        ASSERT_TRUE(e.Ok()) << ::testing::PrintToString(komunikaty->texts());
        EXPECT_EQ(e.status(), 0);
    }
    EXPECT_TRUE(komunikaty->texts().empty()) << ::testing::PrintToString(komunikaty->texts());

    const int n = otworzWpisy(1);
    tbl::WorkArea& w = *tbl::WorkAreas::instance().find(n);
    ASSERT_EQ(w.recCount(), 1u);
    EXPECT_EQ(w.getC("NAZWA_SKR"), "HURTPOL");
    EXPECT_EQ(w.getC("NUMER_DOK"), "FZ 12/03/2025");
    EXPECT_EQ(w.getD("DATA"), Date(2025, 3, 10));
    EXPECT_EQ(w.getN("DZIEN"), Decimal(12));
    EXPECT_EQ(w.getN("MIES_KS"), Decimal(3));
    EXPECT_EQ(w.getN("ROK"), Decimal(2025));
    EXPECT_EQ(w.getD("DATA_ZDAR"), Date(2025, 3, 10));
    EXPECT_EQ(w.getD("DATA_OTRZ"), Date(2025, 3, 11));
    EXPECT_EQ(w.getN("MIES_VAT_O"), Decimal(3));
    EXPECT_EQ(w.getN("ROK_VAT"), Decimal(2025));
    EXPECT_EQ(w.getN("KONTO"), Decimal(401));
    EXPECT_EQ(w.getN("KSIEGA"), Decimal(10));
    EXPECT_EQ(w.getN("REJESTR"), Decimal(2));
    EXPECT_EQ(w.getN("NETTO22"), D("1000"));
    EXPECT_EQ(w.getN("VAT22"), D("230"));
    EXPECT_EQ(w.getN("NETTO07"), D("200"));
    EXPECT_EQ(w.getN("VAT07"), D("16"));
    EXPECT_EQ(w.getN("BRUTTO"), D("1446"));
    EXPECT_EQ(w.getN("K_10"), D("1200"));
    EXPECT_EQ(w.getN("ROZL_TYP"), Decimal(2));
    EXPECT_EQ(w.getN("WARTOSC_R"), D("1446"));
    EXPECT_EQ(w.getN("WARTOSC_Z"), D("500"));
    EXPECT_EQ(w.getD("TERMIN_P"), Date(2025, 3, 24));
    EXPECT_EQ(w.getC("NIP"), "5260250274");
    EXPECT_EQ(w.getC("NAZWA_PEL"), "Hurtpol Sp. z o.o.");
    EXPECT_FALSE(w.getC("UID").empty());
    EXPECT_EQ(zaplaty.zaplaty["FZ 12/03/2025"], "500.00");

    EdycjaWpisu e2("Edycja dokumentu", n, 1);
    ASSERT_TRUE(e2.Init());
    EXPECT_FALSE(e2.SaZmiany());
    EXPECT_EQ(e2.kontrahent(), "HURTPOL");
    EXPECT_EQ(e2.numerDokumentu(), "FZ 12/03/2025");
    EXPECT_EQ(e2.dataKsiegowania(), Date(2025, 3, 12));
    EXPECT_EQ(e2.rodzajRejestru(), 2);
    EXPECT_EQ(e2.razem(), D("1446"));
    EXPECT_EQ(e2.rodzajRozliczenia(), 2);
    EXPECT_EQ(e2.stawkiVat().wiersz("22").netto, D("1000"));
    EXPECT_EQ(e2.kolumnyKsiegi().kwota("K_10"), D("1200"));
    EXPECT_EQ(e2.nip(), "PL5260250274");
    const ksiegi::DokumentKsiegowy zFormy = e2.dokument();
    EXPECT_EQ(zFormy.roznica(w), "");

    // Saving it again untouched changes no field and keeps its payment.
    ASSERT_TRUE(e2.Ok());
    EXPECT_EQ(zaplaty.zaplaty["FZ 12/03/2025"], "500.00");
    tbl::WorkAreas::instance().select(n);
    w.goTo(1);
    EXPECT_EQ(zFormy.roznica(w), "");
}

TEST_F(EdycjaWpisuTest, DokumentWWalucieWracaZKursamiITabelami)
{
    {
        EdycjaWpisu e("Wprowadzanie dokumentu");
        ASSERT_TRUE(e.Init());
        wypelnijFakture(e);
        e.ustawWalute("EUR")
            .ustawKurs({D("4.2512"), "045/A/NBP/2025", Date(2025, 3, 7)})
            .ustawKursVAT({D("4.2600"), "046/A/NBP/2025", Date(2025, 3, 10)});
        e.zmianaWaluty(false);
        EXPECT_TRUE(e.Pole[15]->isVisible());
        EXPECT_TRUE(e.Pole[57]->isVisible());
        ASSERT_TRUE(e.Ok()) << ::testing::PrintToString(komunikaty->texts());
    }
    const int n = otworzWpisy(1);
    tbl::WorkArea& w = *tbl::WorkAreas::instance().find(n);
    EXPECT_EQ(w.getC("WALUTA"), "EUR");
    EXPECT_EQ(w.getN("KURS"), D("4.2512"));
    EXPECT_EQ(w.getC("TABELA"), "045/A/NBP/2025");
    EXPECT_EQ(w.getD("TABELA_DV"), Date(2025, 3, 10));
    EdycjaWpisu e("Edycja dokumentu", n, 1);
    ASSERT_TRUE(e.Init());
    EXPECT_FALSE(e.SaZmiany());
    EXPECT_EQ(e.kursVATTabela(), "046/A/NBP/2025");
    e.ustawKursVAT({D("4.2600"), "047/A/NBP/2025", Date(2025, 3, 10)});
    EXPECT_TRUE(e.SaZmiany());
    e.destroy();
}

TEST_F(EdycjaWpisuTest, ZmianyWidocznePoEdycji)
{
    {
        EdycjaWpisu e("Wprowadzanie dokumentu");
        ASSERT_TRUE(e.Init());
        wypelnijFakture(e);
        ASSERT_TRUE(e.Ok());
    }
    const int n = otworzWpisy(1);
    struct Zmiana {
        const char* nazwa;
        std::function<void(EdycjaWpisu&)> zmien;
    };
    const std::vector<Zmiana> zmiany{
        {"uwagi", [](EdycjaWpisu& e) { e.ustawUwagi("do korekty"); }},
        {"numer", [](EdycjaWpisu& e) { e.ustawNumerDokumentu("FZ 13/03/2025"); }},
        {"data księgowania", [](EdycjaWpisu& e) { e.ustawDateKsiegowania(Date(2025, 3, 13)); }},
        {"stawka VAT", [](EdycjaWpisu& e) { e.ustawKwoty({{"22", {D("1000.00"), D("229.99")}}}); }},
        // The own column of a register document is what the VAT rows leave; another
        // column of its group is typed.
        {"kolumna", [](EdycjaWpisu& e) { e.ustawKwoty({}, {{"K_13", D("100")}}); }},
        {"kontrahent", [](EdycjaWpisu& e) { e.ustawDaneKontrahenta({"Inna nazwa", "", "", "", "", "PL", "5260250274"}); }},
        {"korekta", [](EdycjaWpisu& e) { e.ustawKorekta(true); }},
        {"oznaczenia VAT", [](EdycjaWpisu& e) { e.ustawOznaczeniaSpecjalneVat({"TP"}); }},
    };
    for (const Zmiana& z : zmiany) {
        SCOPED_TRACE(z.nazwa);
        tbl::WorkAreas::instance().find(n)->goTo(1);
        EdycjaWpisu e("Edycja dokumentu", n, 1);
        ASSERT_TRUE(e.Init());
        EXPECT_FALSE(e.SaZmiany());
        z.zmien(e);
        EXPECT_TRUE(e.SaZmiany());
        e.destroy();
    }
    // A preview never reports a change.
    EdycjaWpisu p("Podgląd dokumentu", n, 1);
    p.lPodglad = true;
    ASSERT_TRUE(p.Init());
    p.ustawUwagi("cokolwiek");
    EXPECT_FALSE(p.SaZmiany());
    EXPECT_FALSE(p.Pole[5]->isEnabled());
    // The payments button comes from outside by name: absent, it is there but inert.
    ASSERT_NE(p.oZaplaty, nullptr);
    EXPECT_FALSE(p.oZaplaty->isEnabled());
    p.destroy();

    Zarejestrowane z{{"PrzyciskZaplat"}};
    rt::NameRegistry::instance().unregister("PrzyciskZaplat");
    rt::Array dane;
    rt::NameRegistry::instance().registerFunction("PrzyciskZaplat", [&](std::span<const rt::Value> a) {
        if (!a.empty() && a[0].isArray())
            dane = a[0].asArray();
        return rt::Value();
    });
    tbl::WorkAreas::instance().find(n)->goTo(1);
    EdycjaWpisu q("Podgląd dokumentu", n, 1);
    q.lPodglad = true;
    ASSERT_TRUE(q.Init());
    ASSERT_NE(q.oZaplaty, nullptr);
    EXPECT_TRUE(q.oZaplaty->isEnabled());
    static_cast<corekit::PrzyciskZIkona*>(q.oZaplaty)->activate();
    ASSERT_EQ(dane.size(), 5u);
    EXPECT_EQ(dane[2].asText(), "FZ 12/03/2025");
    q.destroy();
}

TEST_F(EdycjaWpisuTest, ZleDaneOdrzuconeZKomunikatemINicNieZapisane)
{
    struct Przypadek {
        const char* nazwa;
        std::function<void(EdycjaWpisu&)> zepsuj;
        std::string komunikat;
    };
    const std::vector<Przypadek> przypadki{
        {"niemożliwa data",
         [](EdycjaWpisu& e) {
             auto* d = e.pole<corekit::PoleDaty>(6);
             d->Pole[1]->ustawDana(31);
             d->Pole[2]->ustawDana(2);
         },
         "Wprowadzona data jest nieprawidłowa."},
        {"ujemny procent KUP", [](EdycjaWpisu& e) { e.Pole[37]->ustawDana(D("-5")); },
         "Wartość zaliczenia do KUP nie może być mniejsza niż 0% i większa niż 100%"},
        {"procent KUP ponad 100", [](EdycjaWpisu& e) { e.Pole[37]->ustawDana(D("120")); },
         "Wartość zaliczenia do KUP nie może być mniejsza niż 0% i większa niż 100%"},
        {"odliczenie VAT ponad 100", [](EdycjaWpisu& e) { e.oPoleUstawienVat->oOdliczenieVAT->ustawDana(D("101")); },
         "Wartość odliczenia VAT nie może być mniejsze niż 0% i większe niż 100%"},
        {"NIP z błędną cyfrą kontrolną",
         [](EdycjaWpisu& e) {
             ksiegi::DokumentKsiegowy d = e.dokument();
             d.daneKontrahenta.nip = "5260250275";
             e.pokazDokument(d);
         },
         "Wprowadzony NIP jest nieprawidłowy."},
        {"PESEL z błędną cyfrą kontrolną", [](EdycjaWpisu& e) { e.cPESEL = "44051401358"; },
         "Wprowadzony numer PESEL jest nieprawidłowy."},
        {"bez numeru dokumentu", [](EdycjaWpisu& e) { e.Pole[5]->ustawDana(std::string()); },
         "Pole numer dokumentu nie zostało wypełnione"},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        komunikaty->clear();
        EdycjaWpisu e("Wprowadzanie dokumentu");
        ASSERT_TRUE(e.Init());
        wypelnijFakture(e);
        p.zepsuj(e);
        EXPECT_FALSE(e.Ok());
        EXPECT_EQ(e.status(), 1);
        EXPECT_EQ(komunikaty->texts(), std::vector<std::string>{p.komunikat});
        EXPECT_EQ(tbl::WorkAreas::instance().current().recCount(), 0u);
        e.destroy();
    }
    // The same editor with valid data saves.
    EdycjaWpisu e("Wprowadzanie dokumentu");
    ASSERT_TRUE(e.Init());
    wypelnijFakture(e);
    e.ustawPESEL("44051401359");
    EXPECT_TRUE(e.Ok());
}

TEST_F(EdycjaWpisuTest, OdmowaBlokadyZostawiaEdytorIZaplaty)
{
    {
        EdycjaWpisu e("Wprowadzanie dokumentu");
        ASSERT_TRUE(e.Init());
        wypelnijFakture(e);
        e.zmianaRozliczenia();
        e.ustawZaplacono(D("300.00"));
        ASSERT_TRUE(e.Ok());
    }
    ASSERT_EQ(zaplaty.zaplaty["FZ 12/03/2025"], "300.00");
    const int usunieteWczesniej = zaplaty.usunieto;

    // Another workstation holds the record.
    const tbl::TableDef* def = tbl::Dictionary::instance().find("WPISY");
    ASSERT_NE(def, nullptr);
    std::unique_ptr<tbl::WorkArea> inne = tbl::openTable(*def);
    inne->goTo(1);
    ASSERT_TRUE(inne->recLock());

    const int n = otworzWpisy(1);
    EdycjaWpisu e("Edycja dokumentu", n, 1);
    ASSERT_TRUE(e.Init());
    e.ustawUwagi("zmiana w trakcie blokady");
    e.ustawZaplacono(D("400.00"));
    komunikaty->clear();
    EXPECT_FALSE(e.Ok());
    EXPECT_EQ(e.status(), 1);
    ASSERT_EQ(komunikaty->texts().size(), 1u);
    EXPECT_NE(komunikaty->texts()[0].find("Zmiany nie zostały zapisane"), std::string::npos);
    EXPECT_EQ(zaplaty.usunieto, usunieteWczesniej);
    EXPECT_EQ(zaplaty.zaplaty["FZ 12/03/2025"], "300.00");
    tbl::WorkArea& w = *tbl::WorkAreas::instance().find(n);
    w.goTo(1);
    EXPECT_EQ(w.getC("UWAGI"), "");
    EXPECT_EQ(w.getN("WARTOSC_Z"), D("300"));

    // Once the other side lets go the same editor saves, payments rebuilt.
    inne->recUnlock();
    EXPECT_TRUE(e.Ok());
    w.goTo(1);
    EXPECT_EQ(w.getC("UWAGI"), "zmiana w trakcie blokady");
    EXPECT_EQ(zaplaty.zaplaty["FZ 12/03/2025"], "400.00");
}

TEST_F(EdycjaWpisuTest, WyborRozrachunkuTrwaDopokiTypSieNieZmieni)
{
    EdycjaWpisu e("Wprowadzanie dokumentu");
    ASSERT_TRUE(e.Init());
    // No account yet: nothing to settle.
    e.WlaczeniePol();
    EXPECT_EQ(e.pozycjeRozliczeniaWOfercie(), (std::vector<std::string>{"Nie podlega rozrachunkom"}));
    e.ustawKonto(700).ustawRejestr(0).ustawKolumnePKPiR(0);
    e.WlaczeniePol();
    EXPECT_EQ(e.pozycjeRozliczeniaWOfercie().size(), 3u);
    EXPECT_EQ(e.rodzajRozliczenia(), 0);
    e.ustawRodzajRozliczenia(1);
    e.WlaczeniePol();
    EXPECT_EQ(e.rodzajRozliczenia(), 1);
    // A company that does not book settlements gets "Nie podlega rozrachunkom" at a rebuild.
    katalog.firma->set("KsiegujRozrachunki", false);
    e.ustawKolumnePKPiR(10);
    e.WlaczeniePol();
    EXPECT_EQ(e.pozycjeRozliczeniaWOfercie(), (std::vector<std::string>{"Nie podlega rozrachunkom", "Zobowiązanie"}));
    EXPECT_EQ(e.rodzajRozliczenia(), 0);
    e.destroy();
}

TEST_F(EdycjaWpisuTest, OkresZamknietyOdrzuconyNieZostawiaPustegoWiersza)
{
    katalog.ustawienia->set("ZAMK_DATA", Date(2025, 3, 31));
    {
        EdycjaWpisu e("Wprowadzanie dokumentu");
        ASSERT_TRUE(e.Init());
        wypelnijFakture(e);
        komunikaty->answer(false);
        EXPECT_FALSE(e.Ok());
        EXPECT_EQ(e.status(), 1);
        ASSERT_EQ(komunikaty->texts().size(), 1u);
        EXPECT_EQ(komunikaty->texts()[0].rfind("Zmiana którą zamierzasz wprowadzić dotyczy okresu zamkniętego.", 0), 0u);
        EXPECT_FALSE(wierszeTabeli("WPISY"));
        komunikaty->answer(true);
        EXPECT_TRUE(e.Ok());
    }
    EXPECT_TRUE(wierszeTabeli("WPISY"));
    EXPECT_EQ(zaplaty.wprowadzono, 1);
}

TEST_F(EdycjaWpisuTest, DokumentInnegoRokuZapisanyWJegoRokuZPrzypomnieniem)
{
    // The save refuses a year without data: that year has been started.
    std::filesystem::create_directories(katalog.korzen() / "2024");
    {
        EdycjaWpisu e("Wprowadzanie dokumentu");
        ASSERT_TRUE(e.Init());
        wypelnijFakture(e);
        e.ustawDate(Date(2024, 12, 30)).ustawDateKsiegowania(Date(2024, 12, 30));
        e.ustawKwote(D("1446.00"));   // would post the document in its own year
        ASSERT_TRUE(e.Ok()) << ::testing::PrintToString(komunikaty->texts());
    }
    ASSERT_EQ(komunikaty->texts().size(), 1u);
    EXPECT_EQ(komunikaty->texts()[0],
              "Dokument został wprowadzony w roku księgowym 2024 w oknie wprowadzania dokumentów księgowych.\r\n\r\n"
              "Proszę pamiętać o zaksięgowaniu przygotowanego dokumentu.");
    EXPECT_FALSE(wierszeTabeli("WPISY"));
    EXPECT_TRUE(wierszeTabeli("WPISY", katalog.korzen() / "2024"));
    EXPECT_FALSE(wierszeTabeli("DZIENNIK", katalog.korzen() / "2024"));
}

TEST_F(EdycjaWpisuTest, KwotaZZewnatrzKsiegujeDokumentPoPotwierdzeniu)
{
    EdycjaWpisu e("Księgowanie raportu dobowego");
    ASSERT_TRUE(e.Init());
    wypelnijFakture(e);
    e.ustawKwote(D("1446.00"));
    komunikaty->answer(true);
    ASSERT_TRUE(e.Ok()) << ::testing::PrintToString(komunikaty->texts());
    ASSERT_EQ(komunikaty->texts().size(), 1u);
    EXPECT_EQ(komunikaty->texts()[0], "Czy chcesz od razu zaksięgować dokument?\r\n\r\n"
                                      "Niezaksięgowany dokument zostanie umieszczony w oknie wprowadzania dokumentów.");
    EXPECT_FALSE(wierszeTabeli("WPISY"));
    const int n = tbl::OTWORZZBIOR("DZIENNIK");
    tbl::WorkArea& d = *tbl::WorkAreas::instance().find(n);
    d.goTop();
    ASSERT_FALSE(d.eof());
    EXPECT_EQ(d.getC("NUMER_DOK"), "FZ 12/03/2025");
    EXPECT_EQ(d.getN("VAT22"), D("230"));
}

TEST_F(EdycjaWpisuTest, PrzelewZPodzielonaPlatnosciaIDokumentKasowy)
{
    Zarejestrowane z{{"EdycjaPrzelewu", "EdycjaKasy", "FunkcjeMagazynu"}};
    auto& r = rt::NameRegistry::instance();
    for (const std::string& n : z.nazwy)
        r.unregister(n);
    auto przelew = std::make_shared<Rejestrator>();
    auto kasa = std::make_shared<Rejestrator>();
    std::vector<rt::Value> tytulPrzelewu, tytulKasy;
    r.registerClass("EdycjaPrzelewu", [&](std::span<const rt::Value> a) {
        tytulPrzelewu.assign(a.begin(), a.end());
        return rt::Value(std::static_pointer_cast<rt::Object>(przelew));
    });
    r.registerFunction("EdycjaKasy", [&](std::span<const rt::Value>) {
        auto k = std::make_shared<rt::ClassObject>("Kasa", [&](std::span<const rt::Value> a) {
            tytulKasy.assign(a.begin(), a.end());
            return rt::Value(std::static_pointer_cast<rt::Object>(kasa));
        });
        return rt::Value(std::static_pointer_cast<rt::Object>(k));
    });
    r.registerClassObject("FunkcjeMagazynu", [] {
        auto k = std::make_shared<rt::ClassObject>("FunkcjeMagazynu", [](std::span<const rt::Value>) { return rt::Value(); });
        k->addClassMethod("MechanizmPodzielonejPlatnosci", [](std::span<const rt::Value>) { return rt::Value(true); });
        return std::static_pointer_cast<rt::Object>(k);
    });

    {
        EdycjaWpisu e("Wprowadzanie dokumentu");
        ASSERT_TRUE(e.Init());
        wypelnijFakture(e);
        e.ustawFormePlatnosci("przelew 14 dni");
        e.zmianaRozliczenia();
        komunikaty->answer(true);
        ASSERT_TRUE(e.Ok()) << ::testing::PrintToString(komunikaty->texts());
        // The entry window waits for the transfer editor and closes when that one ends.
        EXPECT_EQ(e.status(), 1);
        const auto koniec = przelew->argumenty("bNaKoniec");
        ASSERT_EQ(koniec.size(), 1u);
        ASSERT_TRUE(koniec[0].isBlock());
        koniec[0].eval();
        EXPECT_EQ(e.status(), 0);
    }
    EXPECT_EQ(komunikaty->texts(), std::vector<std::string>{"Czy chcesz teraz wprowadzić przelew?"});
    ASSERT_EQ(tytulPrzelewu.size(), 1u);
    EXPECT_EQ(tytulPrzelewu[0].asText(), "Wprowadzanie nowego przelewu");
    EXPECT_EQ(przelew->argumenty("ustawDate").at(0).asDate(), Date(2025, 3, 24));
    EXPECT_EQ(przelew->argumenty("ustawKwote").at(0).asNumber(), D("1446"));
    EXPECT_EQ(przelew->argumenty("ustawTytulem").at(0).asText(), "FZ 12/03/2025");
    EXPECT_EQ(przelew->argumenty("ustawOdbiorce").at(0).asText(), "HURTPOL");
    EXPECT_TRUE(przelew->otrzymal("ustawZleceniodawce"));
    EXPECT_TRUE(przelew->argumenty("ustawZleceniodawce").empty());
    const auto podzielona = przelew->argumenty("ustawPodzielonaPlatnosc");
    ASSERT_EQ(podzielona.size(), 2u);
    EXPECT_EQ(podzielona[0].asNumber(), D("246"));
    EXPECT_EQ(podzielona[1].asText(), "5260250274");

    // A cash sale: the cash document opens at once with the paid amount, as "KP".
    komunikaty->clear();
    {
        EdycjaWpisu e("Wprowadzanie dokumentu");
        ASSERT_TRUE(e.Init());
        e.ustawKontrahenta("JAN KOWALSKI")
            .ustawNumerDokumentu("FV 7/2025")
            .ustawDate(Date(2025, 3, 14))
            .ustawOpis("Sprzedaż usług")
            .ustawKonto(700)
            .ustawRejestr(1)
            .ustawKolumnePKPiR(7)
            .ustawKwoty({{"22", {D("100.00"), D("23.00")}}}, {{"K_7", D("100.00")}})
            .ustawFormePlatnosci("gotówka");
        e.WlaczeniePol();
        ASSERT_EQ(e.rodzajRozliczenia(), 1);
        e.zmianaRozliczenia();
        e.ustawZaplacono(D("123.00"));
        ASSERT_TRUE(e.Ok()) << ::testing::PrintToString(komunikaty->texts());
        EXPECT_EQ(e.status(), 1);
        ASSERT_EQ(kasa->argumenty("bNaKoniec").size(), 1u);
        kasa->argumenty("bNaKoniec")[0].eval();
        EXPECT_EQ(e.status(), 0);
    }
    EXPECT_TRUE(komunikaty->texts().empty());
    ASSERT_EQ(tytulKasy.size(), 1u);
    EXPECT_EQ(tytulKasy[0].asText(), "Wprowadzanie nowego dokumentu kasowego");
    EXPECT_EQ(kasa->argumenty("ustawKwote").at(0).asNumber(), D("123"));
    EXPECT_EQ(kasa->argumenty("ustawKontrahenta").at(0).asText(), "JAN KOWALSKI");
    EXPECT_EQ(kasa->argumenty("ustawUwagi").at(0).asText(), "Sprzedaż usług");
    EXPECT_EQ(kasa->argumenty("ustawDateDokumentu").at(0).asDate(), Date(2025, 3, 14));
    EXPECT_EQ(kasa->argumenty("ustawSymbol").at(0).asText(), "KP");
}

TEST_F(EdycjaWpisuTest, BrakUslugZewnetrznychNieZatrzymujeZapisu)
{
    // Without the transfer editor the step is skipped with a notice; saving succeeds.
    Zarejestrowane z{{"EdycjaPrzelewu"}};
    rt::NameRegistry::instance().unregister("EdycjaPrzelewu");
    EdycjaWpisu e("Wprowadzanie dokumentu");
    ASSERT_TRUE(e.Init());
    wypelnijFakture(e);
    e.ustawFormePlatnosci("przelew 14 dni");
    ASSERT_TRUE(e.Ok());
    EXPECT_EQ(komunikaty->texts(),
              std::vector<std::string>{"Przelewy nie są dostępne: przelew do dokumentu nie zostanie wprowadzony."});
    EXPECT_TRUE(wierszeTabeli("WPISY"));
}

TEST_F(EdycjaWpisuTest, DatyZaleznePodazajaZaDataDokumentu)
{
    auto opcje = optionkit::Opcje::biezace();
    opcje->set("KsiegowoscWprowadzanieDokumentowDataKsiegowaniaWg", std::string("daty dokumentu"));
    opcje->set("KsiegowoscWprowadzanieDokumentowDataZdarzeniaGospodarczegoWg", std::string("daty dokumentu"));
    opcje->set("KsiegowoscWprowadzanieDokumentowDataWplywuWg", std::string("daty dokumentu"));
    opcje->set("KsiegowoscWprowadzanieDokumentowDataSprzedazyWg", std::string("daty księgowania"));
    EdycjaWpisu e("Wprowadzanie dokumentu");
    ASSERT_TRUE(e.Init());
    wypelnijFakture(e);
    e.ustawDate(Date(2025, 3, 20));
    e.zmianaDatyDokumentu();
    EXPECT_EQ(e.dataKsiegowania(), Date(2025, 3, 20));
    EXPECT_EQ(e.dataZdarzeniaGospodarczego(), Date(2025, 3, 20));
    EXPECT_EQ(e.dataOtrzymania(), Date(2025, 3, 20));
    // A document date in another year never moves the booking date.
    e.ustawDate(Date(2026, 1, 5));
    e.zmianaDatyDokumentu();
    EXPECT_EQ(e.dataKsiegowania(), Date(2025, 3, 20));
    EXPECT_EQ(e.dataZdarzeniaGospodarczego(), Date(2026, 1, 5));
    // Outside the VAT registers no option moves the VAT dates.
    e.ustawRejestr(0);
    e.ustawDate(Date(2025, 3, 25));
    e.zmianaDatyDokumentu();
    EXPECT_EQ(e.dataOtrzymania(), Date(2026, 1, 5));
    EXPECT_EQ(e.dataKsiegowania(), Date(2025, 3, 25));
    e.destroy();
}

TEST_F(EdycjaWpisuTest, OstrzezenieKasowegoPIT)
{
    // The cash method of income tax is a column of the company row.
    katalog.firma = firmaprogramu::wybierz({{"KAS_PIT", true}});
    EdycjaWpisu e("Wprowadzanie dokumentu");
    ASSERT_TRUE(e.Init());
    ASSERT_NE(e.Pole.get(58), nullptr);
    gui::Kontrolka* wykrzyknik = e.Pole.get(59);
    ASSERT_NE(wykrzyknik, nullptr);
    e.ustawKontrahenta("JAN KOWALSKI").ustawKonto(700).ustawRejestr(1).ustawKolumnePKPiR(7);
    e.ustawDaneKontrahenta({"Jan Kowalski", "", "", "", "", "PL", "5260250274"});
    e.WlaczeniePol();
    ASSERT_EQ(e.rodzajRozliczenia(), 1);
    e.ZmianaOstrzezeniaKasowegoPIT();
    EXPECT_FALSE(wykrzyknik->isVisible());
    e.ustawRodzajRozliczenia(0).ZmianaOstrzezeniaKasowegoPIT();
    EXPECT_TRUE(wykrzyknik->isVisible());
    e.ustawKasowy(false);
    EXPECT_FALSE(wykrzyknik->isVisible());
    e.ustawKasowy(true);
    e.ustawRodzajRozliczenia(1).ustawOznaczeniaSpecjalneVat({"TP"});
    EXPECT_TRUE(wykrzyknik->isVisible());
    e.destroy();
}

TEST_F(EdycjaWpisuTest, DokumentMagazynowy)
{
    struct Przypadek {
        std::string symbol, tytul;
        bool korekta;
    };
    const std::vector<Przypadek> przypadki{
        {"FA ", "Księgowanie faktury FV 1/2025", false},
        {"KFA", "Księgowanie faktury FV 1/2025", true},
        {"FA+", "Księgowanie dokumentu WZ 7", false},
        {"WZ ", "Księgowanie dokumentu WZ 7", false},
        {"KRA", "Księgowanie rachunku FV 1/2025", false},
        {"KPA", "Księgowanie paragonu FV 1/2025", false},
        {"PZ ", "Księgowanie dokumentu WZ 7", false},
        {"KPZ", "Księgowanie dokumentu WZ 7", true},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.symbol);
        EdycjaWpisu e("Wprowadzanie dokumentu");
        ASSERT_TRUE(e.Init());
        EdycjaWpisu::DokumentMagazynowy d;
        d.symbol = p.symbol;
        d.numer2 = "WZ 7";
        d.numer = " FV 1/2025 ";
        d.kontrahent = "HURTPOL";
        d.data = Date(2025, 3, 3);
        d.dataFaktury = Date(2025, 3, 5);
        e.dokumentMagazynowy(d);
        EXPECT_EQ(e.title(), p.tytul);
        EXPECT_EQ(e.pole<corekit::PoleZaznaczenia>(28)->zaznaczone(), p.korekta);
        EXPECT_EQ(e.cSymbol, p.symbol);
        EXPECT_FALSE(e.Pole[4]->isEnabled());
        EXPECT_EQ(e.dataDokumentu(), Date(2025, 3, 5));
        // Purchases are booked on the warehouse date; sales on it too unless the company
        // books them by the invoice date.
        EXPECT_EQ(e.dataKsiegowania(), Date(2025, 3, 3));
        EXPECT_EQ(e.dataOtrzymania(), Date(2025, 3, 3));
        e.destroy();
    }
    katalog.firma->set("ksiegowanieSprzedazyDataKsiegowaniaWgDatyWystFaktury", true);
    EdycjaWpisu e("Wprowadzanie dokumentu");
    ASSERT_TRUE(e.Init());
    EdycjaWpisu::DokumentMagazynowy d;
    d.symbol = "FA ";
    d.numer = "FV 99/2024";
    d.data = Date(2025, 1, 2);
    d.dataFaktury = Date(2024, 12, 30);
    d.edytowalne = true;
    e.dokumentMagazynowy(d);
    EXPECT_EQ(e.dataKsiegowania(), Date(2024, 12, 30));
    EXPECT_TRUE(e.pole<corekit::PoleDaty>(16)->Pole[3]->isEnabled());
    EXPECT_TRUE(e.Pole[4]->isEnabled());
    e.destroy();
}

TEST_F(EdycjaWpisuTest, KursVatDokumentuWWalucieObcej)
{
    Zarejestrowane z{{"FunkcjeMagazynu"}};
    rt::NameRegistry::instance().unregister("FunkcjeMagazynu");
    bool wWalucie = false;
    rt::NameRegistry::instance().registerClassObject("FunkcjeMagazynu", [&] {
        auto k = std::make_shared<rt::ClassObject>("FunkcjeMagazynu", [](std::span<const rt::Value>) { return rt::Value(); });
        k->addClassMethod("wartosciDokumentuZapisaneWWalucieObcej", [&](std::span<const rt::Value>) { return rt::Value(wWalucie); });
        return std::static_pointer_cast<rt::Object>(k);
    });
    EdycjaWpisu e("Wprowadzanie dokumentu");
    ASSERT_TRUE(e.Init());
    e.ustawWalute("EUR").ustawKursVAT({D("4.2512"), "045/A/NBP/2025", Date(2025, 3, 6)});
    EXPECT_EQ(e.kursVAT(), D("4.2512"));
    EXPECT_EQ(e.kursVATTabela(), "045/A/NBP/2025");
    EXPECT_EQ(e.kursVatDataTabeli(), Date(2025, 3, 6));
    wWalucie = true;
    EXPECT_EQ(e.kursVAT(), Decimal(0));
    EXPECT_EQ(e.kursVATTabela(), std::string(25, ' '));
    EXPECT_TRUE(e.kursVatDataTabeli().empty());
    e.destroy();
}

TEST_F(EdycjaWpisuTest, EdytorUkrytyZapisujeDoDziennika)
{
    ksiegi::EdycjaWpisuDyskretna e("Wprowadzanie zaimportowanego dokumentu");
    ASSERT_TRUE(e.Init());
    wypelnijFakture(e);
    EXPECT_TRUE(e.zapiszIZamknij());
    EXPECT_TRUE(wierszeTabeli("DZIENNIK"));
    EXPECT_FALSE(wierszeTabeli("WPISY"));

    ksiegi::EdycjaWpisuDyskretna zly("Wprowadzanie zaimportowanego dokumentu");
    ASSERT_TRUE(zly.Init());
    wypelnijFakture(zly);
    zly.Pole[5]->ustawDana(std::string());
    EXPECT_FALSE(zly.zapiszIZamknij());
    EXPECT_EQ(zly.status(), 0);
}

TEST_F(EdycjaWpisuTest, KopiaRoboczaDoWidokuPoOdliczeniach)
{
    Zarejestrowane z{{"WirtualnyDokument"}};
    rt::NameRegistry::instance().unregister("WirtualnyDokument");
    int obliczen = 0;
    rt::NameRegistry::instance().registerClassObject("WirtualnyDokument", [&] {
        auto k = std::make_shared<rt::ClassObject>("WirtualnyDokument", [](std::span<const rt::Value>) { return rt::Value(); });
        k->addClassMethod("obliczBezOdliczen", [&](std::span<const rt::Value>) {
            ++obliczen;
            return rt::Value();
        });
        return std::static_pointer_cast<rt::Object>(k);
    });
    EdycjaWpisu e("Wprowadzanie dokumentu");
    ASSERT_TRUE(e.Init());
    wypelnijFakture(e);
    const int wybrany = tbl::WorkAreas::instance().selected();
    std::string widzianyNumer;
    Decimal widzianyVat;
    EXPECT_TRUE(e.zRekordem("VAT", [&](tbl::WorkArea& w) {
        widzianyNumer = w.getC("NUMER_DOK");
        widzianyVat = w.getN("VAT22");
    }));
    EXPECT_EQ(widzianyNumer, "FZ 12/03/2025");
    EXPECT_EQ(widzianyVat, D("230"));
    EXPECT_EQ(obliczen, 1);
    EXPECT_EQ(tbl::WorkAreas::instance().selected(), wybrany);
    // A cost kept out of tax-deductible costs needs no computation for the book view.
    e.ustawOdliczenieVAT(std::nullopt, std::nullopt, true);
    EXPECT_TRUE(e.zRekordem("PKPiR", [](tbl::WorkArea&) {}));
    EXPECT_EQ(obliczen, 1);
    // Failing percentages: nothing opened, the block does not run.
    e.Pole[37]->ustawDana(D("130"));
    bool uruchomiony = false;
    EXPECT_FALSE(e.zRekordem("VAT", [&](tbl::WorkArea&) { uruchomiony = true; }));
    EXPECT_FALSE(uruchomiony);
    EXPECT_EQ(obliczen, 1);
    e.destroy();
}

TEST_F(EdycjaWpisuTest, NowyDokumentWInnymMiesiacuNaOstatniDzien)
{
    rt::Zmienne::instance().set("RokKsiegowy", 2024);
    rt::Zmienne::instance().set("MiesiacKsiegowy", 2);
    EdycjaWpisu e("Wprowadzanie dokumentu");
    ASSERT_TRUE(e.Init());
    EXPECT_EQ(e.dataDokumentu(), Date(2024, 2, 29));
    EXPECT_EQ(e.dataKsiegowania(), Date(2024, 2, 29));
    EXPECT_EQ(e.dataZdarzeniaGospodarczego(), Date(2024, 2, 29));
    EXPECT_EQ(e.dataSprzedazy(), Date(2024, 2, 29));
    EXPECT_EQ(e.miesiacZaliczeniaDoVAT("D"), 2);
    EXPECT_FALSE(e.cUID.empty());
    e.destroy();
}

TEST_F(EdycjaWpisuTest, KlonowanieZerujeZaplateBezRozliczeniaCalosci)
{
    {
        EdycjaWpisu e("Wprowadzanie dokumentu");
        ASSERT_TRUE(e.Init());
        wypelnijFakture(e);
        e.zmianaRozliczenia();
        e.ustawZaplacono(D("120.00"));
        ASSERT_TRUE(e.Ok());
    }
    const int n = otworzWpisy(1);
    const std::string uidZrodla = tbl::WorkAreas::instance().find(n)->getC("UID");
    EdycjaWpisu k("Klonowanie dokumentu", n, 1);
    ASSERT_TRUE(k.Init());
    EXPECT_FALSE(k.rozliczCalosc());
    k.UaktualnijPolaDlaKlonowania();
    k.Rekord = 0;
    EXPECT_NE(k.cUID, uidZrodla);
    EXPECT_EQ(k.dokument().zaplacono, Decimal(0));
    k.ustawNumerDokumentu("FZ 13/03/2025");
    ASSERT_TRUE(k.Ok()) << ::testing::PrintToString(komunikaty->texts());
    tbl::WorkArea& w = *tbl::WorkAreas::instance().find(n);
    EXPECT_EQ(w.recCount(), 2u);
    w.goTo(2);
    EXPECT_EQ(w.getC("NUMER_DOK"), "FZ 13/03/2025");
    EXPECT_EQ(w.getN("VAT22"), D("230"));
    EXPECT_EQ(w.getN("WARTOSC_Z"), Decimal(0));
    w.goTo(1);
    EXPECT_EQ(w.getN("WARTOSC_Z"), D("120"));
}

TEST_F(EdycjaWpisuTest, WlaczaniePolWedlugRejestruIKolumny)
{
    EdycjaWpisu e("Wprowadzanie dokumentu");
    ASSERT_TRUE(e.Init());
    // Intra-Community acquisition: a purchase type, offered in a purchase register.
    e.ustawKonto(401).ustawTypTransakcji(2).ustawOznaczenieDokumentuVat("MK");
    e.ustawRejestr(0);
    EXPECT_FALSE(e.Pole[34]->isEnabled());
    EXPECT_EQ(e.typTransakcji(), 0);
    EXPECT_FALSE(e.Pole[50]->isEnabled());
    EXPECT_TRUE(e.Pole[25]->isEnabled());
    // The values given from outside arrive when the fields turn on.
    e.ustawRejestr(2);
    EXPECT_TRUE(e.Pole[34]->isEnabled());
    EXPECT_EQ(e.typTransakcji(), 2);
    EXPECT_EQ(e.Pole[50]->pobierzDana().asText(), "MK");
    EXPECT_FALSE(e.Pole[25]->isEnabled());
    // Later the user's choice stays.
    e.Pole[34]->ustawDana(5);
    e.ustawRejestr(4);
    EXPECT_EQ(e.typTransakcji(), 5);
    // A revenue column has no tax-deductible-cost percent.
    e.ustawKolumnePKPiR(13);
    EXPECT_TRUE(e.Pole[37]->isEnabled());
    e.ustawProcentKUP(D("20"));
    e.ustawKolumnePKPiR(7);
    EXPECT_FALSE(e.Pole[37]->isEnabled());
    EXPECT_FALSE(e.Pole[37]->isVisible());
    EXPECT_EQ(e.Pole[37]->pobierzDana().asNumber(), Decimal(100));
    e.destroy();
}

TEST_F(EdycjaWpisuTest, TypDokumentuKsef)
{
    rt::Zmienne::instance().set("RokKsiegowy", 2026);
    rt::Zmienne::instance().set("MiesiacKsiegowy", 1);
    EdycjaWpisu e("Wprowadzanie dokumentu");
    ASSERT_TRUE(e.Init());
    ASSERT_NE(e.Pole.get(60), nullptr);
    EXPECT_TRUE(e.Pole[60]->czyWymagane());
    EXPECT_TRUE(e.Pole[53]->isEnabled());
    e.ustawKsefTyp("OFF");
    EXPECT_FALSE(e.Pole[53]->isEnabled());
    EXPECT_FALSE(e.Pole[53]->pobierzDana().asText().empty());
    EXPECT_EQ(e.numerKsef(), "");
    e.ustawKsefTyp("");
    EXPECT_TRUE(e.Pole[53]->isEnabled());
    EXPECT_EQ(e.Pole[53]->pobierzDana().asText(), "");
    e.ustawKsefRef(" 5260250274-20260105-0A1B2C3D4E5F-AB ");
    EXPECT_EQ(e.numerKsef(), "5260250274-20260105-0A1B2C3D4E5F-AB");
    EXPECT_EQ(e.cKsefRef, "5260250274-20260105-0A1B2C3D4E5F-AB");
    e.destroy();

    // Before 2026 the type is not required and the number cannot be typed.
    rt::Zmienne::instance().set("RokKsiegowy", 2025);
    EdycjaWpisu f("Wprowadzanie dokumentu", 0, 0, nullptr, Date(2025, 3, 1));
    ASSERT_TRUE(f.Init());
    ASSERT_NE(f.Pole.get(60), nullptr);
    EXPECT_FALSE(f.Pole[60]->czyWymagane());
    EXPECT_FALSE(f.Pole[53]->isEnabled());
    f.destroy();
}

TEST_F(EdycjaWpisuTest, DokumentZaksiegowanyPytaOZaplate)
{
    {
        ksiegi::EdycjaWpisuDyskretna e("Wprowadzanie dokumentu");
        ASSERT_TRUE(e.Init());
        wypelnijFakture(e);
        e.zmianaRozliczenia();
        e.ustawZaplacono(D("100.00"));
        ASSERT_TRUE(e.zapiszIZamknij());
    }
    const int usuniete = zaplaty.usunieto;
    const int n = tbl::OTWORZZBIOR("DZIENNIK");
    tbl::WorkArea& w = *tbl::WorkAreas::instance().find(n);
    w.goTo(1);
    {
        // Paid amount changed, the user keeps the payments: everything else is saved.
        ksiegi::EdycjaZaksiegowanegoDokumentu e("Edycja dokumentu zaksięgowanego", n, 1);
        ASSERT_TRUE(e.Init());
        EXPECT_FALSE(e.SaZmiany());
        e.ustawUwagi("po uzgodnieniu");
        e.ustawZaplacono(D("200.00"));
        komunikaty->answer(false);
        ASSERT_TRUE(e.Ok());
        ASSERT_EQ(komunikaty->texts().size(), 1u);
        EXPECT_EQ(komunikaty->texts()[0].rfind("Przy zmianie kwoty zapłaty", 0), 0u);
    }
    w.goTo(1);
    EXPECT_EQ(w.getC("UWAGI"), "po uzgodnieniu");
    EXPECT_EQ(w.getN("WARTOSC_Z"), D("100"));
    EXPECT_EQ(zaplaty.usunieto, usuniete);
    EXPECT_EQ(zaplaty.zaplaty["FZ 12/03/2025"], "100.00");
    {
        // A changed number declined: nothing is written.
        komunikaty->clear();
        ksiegi::EdycjaZaksiegowanegoDokumentu e("Edycja dokumentu zaksięgowanego", n, 1);
        ASSERT_TRUE(e.Init());
        e.ustawNumerDokumentu("FZ 99/03/2025");
        komunikaty->answer(false);
        EXPECT_FALSE(e.Ok());
        EXPECT_EQ(e.status(), 1);
        EXPECT_EQ(komunikaty->texts()[0].rfind("Przy zmianie danych identyfikacyjnych dokumentu", 0), 0u);
        e.destroy();
    }
    w.goTo(1);
    EXPECT_EQ(w.getC("NUMER_DOK"), "FZ 12/03/2025");
    EXPECT_EQ(zaplaty.usunieto, usuniete);
}

TEST_F(EdycjaWpisuTest, TworzonyPoNazwieKlasy)
{
    const std::vector<rt::Value> a{std::string("Księgowanie raportu dobowego")};
    const rt::Value o = rt::NameRegistry::instance().create("EdycjaWpisu", a);
    ASSERT_TRUE(o.isObject());
    auto& e = *o.asObject();
    const std::vector<rt::Value> k{std::string("KLIENT DETALICZNY")};
    e.send("ustawKontrahenta", k);
    EXPECT_EQ(e.send("kontrahent", {}).asText(), "KLIENT DETALICZNY");
    EXPECT_EQ(e.send("status", {}).asNumber(), Decimal(1));

    // The hidden editor of postings, filled and saved by messages, lands in DZIENNIK.
    const rt::Value u = rt::NameRegistry::instance().create("EdycjaWpisuDyskretna", a);
    ASSERT_TRUE(u.isObject());
    auto& h = *u.asObject();
    auto wyslij = [&](const char* m, rt::Value v) {
        const std::vector<rt::Value> x{std::move(v)};
        h.send(m, x);
    };
    wyslij("ustawKontrahenta", std::string("KLIENT DETALICZNY"));
    wyslij("ustawNumerDokumentu", std::string("RD 14/03/2025"));
    wyslij("ustawDate", Date(2025, 3, 14));
    wyslij("ustawKonto", 700);
    wyslij("ustawRejestr", 0);
    wyslij("ustawKolumnePKPiR", 7);
    wyslij("ustawKwote", D("123.00"));
    h.send("WlaczeniePol", {});
    EXPECT_TRUE(h.send("zapiszIZamknij", {}).asLogical()) << ::testing::PrintToString(komunikaty->texts());
    const int n = tbl::OTWORZZBIOR("DZIENNIK");
    tbl::WorkArea& d = *tbl::WorkAreas::instance().find(n);
    d.goTop();
    ASSERT_FALSE(d.eof());
    EXPECT_EQ(d.getC("NUMER_DOK"), "RD 14/03/2025");
    EXPECT_EQ(d.getN("BRUTTO"), D("123"));
    EXPECT_EQ(d.getN("K_7"), D("123"));
}

} // namespace

// With the program's options, which name no date for them, the sale and tax-point dates of
// a sales document follow the document date.
TEST_F(EdycjaWpisuTest, DatySprzedazyIObowiazkuPodazajaZaDataDokumentuBezOpcji)
{
    optionkit::Opcje::biezace();
    EdycjaWpisu e("Wprowadzanie dokumentu");
    ASSERT_TRUE(e.Init());
    wypelnijFakture(e);
    e.ustawRejestr(1);
    for (const Date& d : {Date(2025, 1, 20), Date(2025, 1, 7)}) {
        e.ustawDate(d);
        e.zmianaDatyDokumentu();
        EXPECT_EQ(e.dataSprzedazy(), d);
        EXPECT_EQ(e.dataObowiazkuPodatkowego(), d);
    }
    // A purchase: the receipt date follows as well.
    e.ustawRejestr(2);
    e.ustawDate(Date(2025, 1, 15));
    e.zmianaDatyDokumentu();
    EXPECT_EQ(e.dataOtrzymania(), Date(2025, 1, 15));
    e.destroy();
}
