// Posting of the owners' contributions: the owners offered, the documents saved silently
// into WPISY (number, description, rounded amount, dates, PESEL, no VAT register), the
// dates under SKLADKI with the January rule, the kinds the owner's flags allow, the years
// before 2022, the co-operating persons added to the owner, the missing-data message and
// the one-owner dialog whose OK opens the filled editors.
#include "ksiegi/registers/KsiegowanieZUS.h"

#include "companykit/TabeleFirmy.h"
#include "corekit/PoleZwijane.h"
#include "gui/Pilot.h"
#include "ksiegi/entry/EdycjaWpisu.h"
#include "payrollkit/ZUSWspolnika.h"
#include "runtime/Messages.h"
#include "runtime/NameRegistry.h"
#include "runtime/Zmienne.h"
#include "tables/Tables.h"

#include "ksiegi/entry/tests/support/DaneWpisow.cpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <optional>

namespace {

namespace fs = std::filesystem;
using ksiegi::KsiegowanieZUS;
using payrollkit::ZUSWspolnika;
using rt::Date;
using rt::Decimal;

std::string pole(const char* p, int m, const char* k = "") { return p + std::string(m < 10 ? "0" : "") + std::to_string(m) + k; }

const char* const WLASCICIEL = "44051401359";
const char* const WSPOLPRACUJACY = "02070803628";
const char* const OBCY = "85010100009";


Decimal D(const char* t) { return *Decimal::parse(t); }

// A person's data of a year: month m's contributions paid on the 15th of the month after;
// the amounts to book are the same every month.
ZUSWspolnika dane(const std::string& pesel, int rok, const char* spoleczne, const char* zdrowotne,
                  const char* fundusz)
{
    ZUSWspolnika z(pesel, rok);
    for (int m = 1; m <= 12; ++m)
        z.miesiac(m) = {m < 12 ? Date(rok, m + 1, 15) : Date(rok + 1, 1, 15), D(spoleczne), D(zdrowotne), D(fundusz)};
    return z;
}

struct Osoba {
    Osoba(std::string n, std::string p, std::optional<ZUSWspolnika> z)
        : nazwisko(std::move(n)), pesel(std::move(p)), zus(std::move(z))
    {
    }
    std::string nazwisko;
    std::string pesel;
    std::optional<ZUSWspolnika> zus;
    bool skladki = true, pkpir = true, pkpirZ = true, fpPit = false;
    std::string kod = "051000";   // an owner's own insurance title
    std::string wspPesel;
    int udzial = 100;
};

class KsiegowanieZUSTest : public testy::WpisTest {
protected:
    // A new data root with the year open, and the ZUS contractor's card carrying the ledger
    // account that the editor's check asks for (the posting itself sets no account).
    void otworzRok(int rok, int miesiac = 5)
    {
        katalog.reset();
        katalog.emplace(rok, miesiac);
        fs::create_directories(katalog->korzen() / std::to_string(rok));
        cardkit::KontoKsiegowe konto;
        konto.rok = rok;
        konto.konto = 490;
        konto.nazwa = "Składki ZUS";
        konto.ksiega = 14;
        cardkit::PlanKont::zapisz(konto);
        cardkit::Klient zus;
        zus.skrot = KsiegowanieZUS::CEL_KONTRAHENTA;
        zus.nazwaPelna = "Zakład Ubezpieczeń Społecznych";
        zus.kontoKs = 490;
        cardkit::KartotekaKlientow::zapisz(zus);
    }
    void SetUp() override
    {
        testy::WpisTest::SetUp();
        otworzRok(2025);
    }
    void TearDown() override
    {
        gui::Pilot::obsluzZdarzenia();
        for (gui::OknoBazowe* o : gui::OknoBazowe::otwarte())
            o->destroy();
        gui::Pilot::obsluzZdarzenia();
        katalog.reset();
        testy::WpisTest::TearDown();
    }
    // Appends the person to WSPOLNIK of that year (default: the open one); its record number.
    std::uint32_t dopisz(const Osoba& o, int rok = 0)
    {
        const fs::path folder = rok ? katalog->korzen() / std::to_string(rok) : fs::path();
        if (!folder.empty())
            fs::create_directories(folder);
        auto w = tbl::openTable(companykit::TabelaWspolnik::definicja(), false, folder);
        EXPECT_TRUE(w->append());
        w->put("IMIE", std::string("Jan"));
        w->put("NAZWISKO", o.nazwisko);
        w->put("PESEL", o.pesel);
        w->put("KOD_T_UB", o.kod);
        w->put("SKLADKI", o.skladki);
        w->put("PKPIR", o.pkpir);
        w->put("PKPIR_Z", o.pkpirZ);
        w->put("FP_PIT", o.fpPit);
        w->put("WSP_PESEL", o.wspPesel);
        if (o.zus)
            w->put("ZUS_WSP", o.zus->toXML());
        for (int m = 1; m <= 12; ++m)
            w->put(pole("UDZIAL", m), Decimal(o.udzial));
        w->flush();
        w->recUnlock();
        return w->recNo();
    }
    struct Wpis {
        std::string numer, opis, kontrahent, pesel;
        Decimal brutto;
        Date data, dataZdarzenia, ksiegowania;
        int rejestr = -1;
    };
    std::vector<Wpis> wpisy(const char* tabela = "WPISY")
    {
        std::vector<Wpis> w;
        const tbl::TableDef* def = tbl::Dictionary::instance().find(tabela);
        if (!def || !fs::exists(tbl::Dictionary::instance().pathOf(*def)))
            return w;
        auto a = tbl::openTable(*def);
        for (a->goTop(); !a->eof(); a->skip())
            w.push_back({a->getC("NUMER_DOK"), a->getC("OPIS"), a->getC("NAZWA_SKR"), a->getC("PESEL"),
                         a->getN("BRUTTO"), a->getD("DATA"), a->getD("DATA_ZDAR"),
                         Date(static_cast<int>(a->getN("ROK").toInt64()), static_cast<int>(a->getN("MIES_KS").toInt64()),
                              static_cast<int>(a->getN("DZIEN").toInt64())),
                         static_cast<int>(a->getN("REJESTR").toInt64())});
        return w;
    }
    // Titles of the entry editors open now.
    static std::vector<std::string> edytory()
    {
        std::vector<std::string> t;
        for (gui::OknoBazowe* o : gui::OknoBazowe::otwarte())
            if (dynamic_cast<ksiegi::EdycjaWpisu*>(o))
                t.push_back(o->title());
        return t;
    }

    std::optional<testy::KatalogDanych> katalog;
};

TEST_F(KsiegowanieZUSTest, AnyShareColumnMakesAnOwnerToPostFor)
{
    for (const char* kolumna : {"", "UDZIAL12", "NAUDZ03", "NAUDZ05E"}) {
        auto w = tbl::openTable(companykit::TabelaWspolnik::definicja());
        ASSERT_TRUE(w->append());
        w->put("IMIE", std::string("Ewa"));
        w->put("NAZWISKO", *kolumna ? std::string(kolumna) : std::string("Bez"));
        if (*kolumna)
            w->put(kolumna, Decimal(25));
        w->flush();
        w->recUnlock();
    }
    // Several owners: the dialog asks for the owner too; without a button the posting
    // starts at once.
    std::string tytul;
    gui::Pilot::gdyModalne([&tytul](gui::OknoBazowe& o) {
        tytul = o.title();
        gui::Pilot::nacisnij(o, "Anuluj");
    });
    auto k = KsiegowanieZUS::nowe();
    ASSERT_TRUE(k->rozpoczete());
    ASSERT_EQ(k->aWspolnik.size(), 3u);
    EXPECT_EQ(k->aWspolnik[0].nazwa, "UDZIAL12 Ewa");
    EXPECT_EQ(k->aWspolnik[0].rekord, 2u);
    EXPECT_EQ(k->aWspolnik[1].nazwa, "NAUDZ03 Ewa");
    EXPECT_EQ(k->aWspolnik[2].nazwa, "NAUDZ05E Ewa");
    EXPECT_EQ(tytul, "Wybór wspólnika i miesiąca księgowania ZUS");
    EXPECT_FALSE(k->menu());
    EXPECT_TRUE(komunikaty->texts().empty());
    EXPECT_TRUE(wpisy().empty());
}

TEST_F(KsiegowanieZUSTest, SilentPostingSavesEachKindIntoWpisyUnposted)
{
    const std::uint32_t r = dopisz(Osoba("Kowalski", WLASCICIEL, dane(WLASCICIEL, 2025, "123.456", "419.455", "50.004")));
    for (int rodzaj : {1, 2, 3})
        EXPECT_EQ(KsiegowanieZUS::KsiegujZUS(5, r, rodzaj, false, true), std::optional<bool>(true))
            << rodzaj << " " << ::testing::PrintToString(komunikaty->texts());
    EXPECT_TRUE(komunikaty->texts().empty()) << ::testing::PrintToString(komunikaty->texts());
    EXPECT_TRUE(edytory().empty());

    const std::vector<Wpis> w = wpisy();
    ASSERT_EQ(w.size(), 3u);
    const Date koniecMaja(2025, 5, 31);
    struct Oczekiwany {
        const char* numer;
        const char* opis;
        const char* kwota;
    };
    const Oczekiwany oczekiwane[] = {
        {"ZUS maj 2025", "Składki ZUS (Ub. społ.) miesiąca maja", "123.46"},
        {"ZUS FP maj 2025", "Składki ZUS (Fundusz Pracy) miesiąca maja", "50.00"},
        {"ZUS zdrowotne maj 2025", "Składki ZUS (Ub. zdrow.) miesiąca maja", "419.46"},
    };
    for (std::size_t i = 0; i < w.size(); ++i) {
        SCOPED_TRACE(oczekiwane[i].numer);
        EXPECT_EQ(w[i].numer, oczekiwane[i].numer);
        EXPECT_EQ(w[i].opis, oczekiwane[i].opis);
        EXPECT_EQ(w[i].brutto.toString(2), oczekiwane[i].kwota);
        EXPECT_EQ(w[i].data, koniecMaja);
        EXPECT_EQ(w[i].dataZdarzenia, koniecMaja);
        EXPECT_EQ(w[i].ksiegowania, koniecMaja);
        EXPECT_EQ(w[i].pesel, WLASCICIEL);
        EXPECT_EQ(w[i].rejestr, 0);
        EXPECT_EQ(w[i].kontrahent, "Księgowanie ZUS");
    }
    // Nothing is posted to the journal.
    EXPECT_TRUE(wpisy("DZIENNIK").empty());
    // A kind outside 1..3 makes nothing.
    EXPECT_EQ(KsiegowanieZUS::KsiegujZUS(5, r, 4, false, true), std::optional<bool>(false));
    EXPECT_EQ(wpisy().size(), 3u);
}

TEST_F(KsiegowanieZUSTest, WithInternalProofTheDocumentIsNumberedAsOne)
{
    const std::uint32_t r = dopisz(Osoba("Kowalski", WLASCICIEL, dane(WLASCICIEL, 2025, "1000", "400", "80")));
    komunikaty->answer(false);   // the editor offers to print the proof
    EXPECT_EQ(KsiegowanieZUS::KsiegujZUS(5, r, 1, true, true), std::optional<bool>(true))
        << ::testing::PrintToString(komunikaty->texts());
    const std::vector<Wpis> w = wpisy();
    ASSERT_EQ(w.size(), 1u);
    EXPECT_EQ(w[0].numer.substr(0, 3), "DW ") << w[0].numer;
    EXPECT_EQ(w[0].opis, "Składki ZUS (Ub. społ.) miesiąca maja");
    ASSERT_TRUE(tbl::Dictionary::instance().find("DW"));
    auto dw = tbl::openTable(*tbl::Dictionary::instance().find("DW"));
    EXPECT_EQ(dw->recCount(), 1u);
}

TEST_F(KsiegowanieZUSTest, SkladkiDecideTheMonthAndDateOfTheDocument)
{
    struct Przypadek {
        const char* nazwa;
        bool skladki;
        int miesiac;
        bool daneRokuPoprzedniego;
        const char* numer;
        Date data;
    };
    const Przypadek przypadki[] = {
        {"own month", true, 5, false, "ZUS maj 2025", Date(2025, 5, 31)},
        {"own month, January", true, 1, true, "ZUS styczeń 2025", Date(2025, 1, 31)},
        {"month before: its payment date", false, 5, false, "ZUS kwiecień 2025", Date(2025, 5, 15)},
        // December of 2024 paid on the date the 2024 data gives.
        {"January, previous year's data", false, 1, true, "ZUS grudzień 2024", Date(2025, 1, 9)},
        // Without it: the day of January's payment date, in January.
        {"January, no previous year", false, 1, false, "ZUS grudzień 2024", Date(2025, 1, 15)},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        otworzRok(2025);
        if (p.daneRokuPoprzedniego) {
            ZUSWspolnika z = dane(WLASCICIEL, 2024, "900", "300", "70");
            z.miesiac(12).dataZaplaty = Date(2025, 1, 9);
            dopisz(Osoba("Kowalski", WLASCICIEL, z), 2024);
        }
        Osoba o{"Kowalski", WLASCICIEL, dane(WLASCICIEL, 2025, "1000", "400", "80")};
        o.skladki = p.skladki;
        const std::uint32_t r = dopisz(o);
        EXPECT_EQ(KsiegowanieZUS::KsiegujZUS(p.miesiac, r, 1, false, true), std::optional<bool>(true))
            << ::testing::PrintToString(komunikaty->texts());
        const std::vector<Wpis> w = wpisy();
        ASSERT_EQ(w.size(), 1u);
        EXPECT_EQ(w[0].numer, p.numer);
        EXPECT_EQ(w[0].data, p.data);
        EXPECT_EQ(w[0].ksiegowania, p.data);
        // The amount is the booking month's, from the accounting year's data.
        EXPECT_EQ(w[0].brutto.toString(2), "1000.00");
    }
}

TEST_F(KsiegowanieZUSTest, OwnersFlagsLeaveKindsOutAndNothingMadeIsTold)
{
    Osoba o{"Kowalski", WLASCICIEL, dane(WLASCICIEL, 2025, "1000", "400", "80")};
    o.fpPit = true;     // Labour Fund in the return
    o.pkpirZ = false;   // health contribution not in the book
    const std::uint32_t r = dopisz(o);
    EXPECT_EQ(KsiegowanieZUS::KsiegujZUS(5, r, 2, false, true), std::optional<bool>(false));
    EXPECT_EQ(KsiegowanieZUS::KsiegujZUS(5, r, 3, false, true), std::optional<bool>(false));
    EXPECT_EQ(KsiegowanieZUS::KsiegujZUS(5, r, 1, false, true), std::optional<bool>(true));
    ASSERT_EQ(wpisy().size(), 1u);
    EXPECT_EQ(wpisy()[0].numer, "ZUS maj 2025");
    EXPECT_TRUE(komunikaty->texts().empty());

    // Social contributions out of the book too: the month's posting makes nothing and says so.
    Osoba bez = o;
    bez.nazwisko = "Nowak";
    bez.pesel = WSPOLPRACUJACY;
    bez.zus = dane(WSPOLPRACUJACY, 2025, "1000", "400", "80");
    bez.pkpir = false;
    auto k = KsiegowanieZUS();
    k.KsiegujZUSWspolnika(5, dopisz(bez), false);
    EXPECT_EQ(komunikaty->texts(), std::vector<std::string>{KsiegowanieZUS::BRAK_SKLADEK});
    EXPECT_TRUE(edytory().empty());
    EXPECT_EQ(wpisy().size(), 1u);
}

TEST_F(KsiegowanieZUSTest, BeforeTwentyTwentyTwoOnlySocialAndLabourFundAreTried)
{
    // Only the health contribution could be booked: in 2021 it is not tried.
    struct Przypadek {
        int rok;
        std::vector<std::string> komunikaty;
        std::vector<std::string> edytory;
    };
    const Przypadek przypadki[] = {
        {2021, {KsiegowanieZUS::BRAK_SKLADEK_DO_2021}, {}},
        {2022, {}, {"Księgowanie ZUS zdrowotne"}},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.rok);
        otworzRok(p.rok);
        komunikaty->clear();
        Osoba o{"Kowalski", WLASCICIEL, dane(WLASCICIEL, p.rok, "1000", "400", "80")};
        o.pkpir = false;
        o.fpPit = true;
        KsiegowanieZUS().KsiegujZUSWspolnika(5, dopisz(o), false);
        EXPECT_EQ(komunikaty->texts(), p.komunikaty);
        EXPECT_EQ(edytory(), p.edytory);
        for (gui::OknoBazowe* e : gui::OknoBazowe::otwarte())
            e->destroy();
        gui::Pilot::obsluzZdarzenia();
    }
}

TEST_F(KsiegowanieZUSTest, CoOperatingPersonsAddToTheirOwnerAsTheirFlagsAllow)
{
    const std::uint32_t r = dopisz(Osoba("Kowalski", WLASCICIEL, dane(WLASCICIEL, 2025, "1000.10", "400.20", "80.30")));
    // Added to the owner; the person's own flags keep the social part out.
    Osoba wspolpracujacy{"Kowalska", WSPOLPRACUJACY, dane(WSPOLPRACUJACY, 2025, "500", "100.01", "20")};
    wspolpracujacy.kod = "051100";
    wspolpracujacy.wspPesel = WLASCICIEL;
    wspolpracujacy.pkpir = false;
    wspolpracujacy.udzial = 0;
    dopisz(wspolpracujacy);
    // Another owner's co-operating person, and a row naming the owner without a
    // co-operation title: neither counts.
    Osoba innego = wspolpracujacy;
    innego.pesel = OBCY;
    innego.zus = dane(OBCY, 2025, "7", "7", "7");
    innego.pkpir = true;
    innego.wspPesel = "90010112345";
    dopisz(innego);
    Osoba bezTytulu = innego;
    bezTytulu.kod = "011000";
    bezTytulu.wspPesel = WLASCICIEL;
    dopisz(bezTytulu);

    for (int rodzaj : {1, 2, 3})
        EXPECT_EQ(KsiegowanieZUS::KsiegujZUS(5, r, rodzaj, false, true), std::optional<bool>(true)) << rodzaj;
    const std::vector<Wpis> w = wpisy();
    ASSERT_EQ(w.size(), 3u);
    EXPECT_EQ(w[0].brutto.toString(2), "1000.10");
    EXPECT_EQ(w[1].brutto.toString(2), "100.30");
    EXPECT_EQ(w[2].brutto.toString(2), "500.21");
    // The documents are the owner's.
    for (const Wpis& d : w)
        EXPECT_EQ(d.pesel, WLASCICIEL);
}

TEST_F(KsiegowanieZUSTest, MissingDataIsToldUnlessSilentAndNothingIsPosted)
{
    const std::uint32_t r = dopisz(Osoba("Kowalski", WLASCICIEL, std::nullopt));
    const int obszar = tbl::OTWORZZBIOR("WPISY");
    ASSERT_GT(obszar, 0);
    EXPECT_EQ(KsiegowanieZUS::KsiegujZUS(5, r, 1, false, true), std::nullopt);
    // By name the missing data is NIL, told apart from "nothing made".
    const std::array<rt::Value, 5> arg{rt::Value(5), rt::Value(static_cast<int>(r)), rt::Value(1), rt::Value(false),
                                       rt::Value(true)};
    EXPECT_TRUE(rt::NameRegistry::instance().classObject("KsiegowanieZUS")->send("KsiegujZUS", arg).isNil());
    EXPECT_TRUE(komunikaty->texts().empty());

    KsiegowanieZUS().KsiegujZUSWspolnika(5, r, false);
    // Told once: the first kind stops the month's posting.
    const std::vector<std::string> oczekiwane{
        "Nie odnaleziono odpowiednich danych dla właściciela/wspólnika niezbędnych do księgowania. Sprawdź czy dla "
        "właściciela/wspólnika wprowadzony jest prawidłowo numer PESEL 44051401359 w roku 2025.\r\n\r\n"
        "Jeśli rozpoczynasz pracę z programem:\r\n"
        "1. Tylko dla stycznia zaksięguj dokumenty wprowadzając je ręcznie przez Księgowość/Dokumenty/Wprowadzanie "
        "dokumentów księgowych.\r\n"
        "2. Lub wprowadź dane roku 2024 i uzupełnij składki w danych właściciela/wspólnika."};
    EXPECT_EQ(komunikaty->texts(), oczekiwane);
    EXPECT_TRUE(edytory().empty());
    // The caller's area is selected again and WSPOLNIK closed.
    EXPECT_EQ(tbl::WorkAreas::instance().selected(), obszar);
    EXPECT_EQ(tbl::WorkAreas::instance().find(obszar + 1), nullptr);
    EXPECT_TRUE(wpisy().empty());
}

TEST_F(KsiegowanieZUSTest, OneOwnerIsAskedForTheMonthOnlyAndOkOpensTheFilledEditors)
{
    dopisz(Osoba("Kowalski", WLASCICIEL, dane(WLASCICIEL, 2025, "1000", "400.004", "80")));
    std::string tytul;
    int wysokosc = 0;
    int listy = 0;
    gui::Pilot::gdyModalne([&](gui::OknoBazowe& o) {
        tytul = o.title();
        wysokosc = o.drawingAreaCurrentSize().h;
        listy = 0;
        gui::Pilot::znajdz<corekit::PoleZwijane>(o, [&listy](corekit::PoleZwijane&) {
            ++listy;
            return false;
        });
        auto* miesiac = gui::Pilot::znajdz<corekit::PoleZwijane>(o);
        ASSERT_TRUE(miesiac);
        EXPECT_EQ(miesiac->pobierzDana(), rt::Value(5));
        gui::Pilot::nacisnij(o, "OK");
    });
    KsiegowanieZUS::nowe();
    EXPECT_EQ(tytul, "Wybór miesiąca księgowania ZUS");
    EXPECT_EQ(wysokosc, 70);
    EXPECT_EQ(listy, 1);   // the month only
    EXPECT_TRUE(komunikaty->texts().empty()) << ::testing::PrintToString(komunikaty->texts());
    // Normal mode: each kind's editor is open, filled, for the user to save.
    const std::vector<std::string> oczekiwane{"Księgowanie ZUS Ubezpieczenie Społeczne",
                                              "Księgowanie ZUS Fundusz Pracy", "Księgowanie ZUS zdrowotne"};
    EXPECT_EQ(edytory(), oczekiwane);
    std::vector<std::string> numery;
    for (gui::OknoBazowe* o : gui::OknoBazowe::otwarte())
        if (auto* e = dynamic_cast<ksiegi::EdycjaWpisu*>(o)) {
            numery.push_back(e->numerDokumentu());
            EXPECT_EQ(e->kontrahent(), "Księgowanie ZUS");
            EXPECT_EQ(e->rodzajRejestru(), 0);
            EXPECT_FALSE(e->moznaZmienicRodzajRejestru);
            EXPECT_EQ(e->dataDokumentu(), Date(2025, 5, 31));
        }
    EXPECT_EQ(numery, (std::vector<std::string>{"ZUS maj 2025", "ZUS FP maj 2025", "ZUS zdrowotne maj 2025"}));
    EXPECT_TRUE(wpisy().empty());
}

} // namespace
