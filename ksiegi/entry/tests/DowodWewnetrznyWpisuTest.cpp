// Internal proof from an entry: numbering (per year and per month, distinct numbers for
// two editors, numbers given out under the lock of DW), the typed number checked (format,
// taken, another year), and the DW header with its DWT lines (one per item, a remainder
// line first when the items do not cover the total) written with the entry.
#include "ksiegi/entry/EdycjaWpisu.h"
#include "ksiegi/entry/ZapisKsiegowy.h"
#include "ksiegi/notes/NumeracjaDowodowWewnetrznych.h"
#include "support/DaneWpisow.h"

#include "gui/Pilot.h"
#include "tables/Tables.h"

#include <gtest/gtest.h>

using ksiegi::EdycjaWpisu;
using ksiegi::NumerDowodu;
using ksiegi::PozycjaDowoduWewnetrznego;
using rt::Date;
using rt::Decimal;
using namespace std::chrono_literals;

namespace {

Decimal D(const char* t) { return *Decimal::parse(t); }

const std::string CRLF = "\r\n";

struct Linia {
    int rok, miesiac, numer;
    std::string nazwa;
    Decimal ilosc;
    std::string jm;
    Decimal cena;
    bool operator==(const Linia&) const = default;
};

void PrintTo(const Linia& l, std::ostream* os)
{
    *os << l.rok << "/" << l.miesiac << "/" << l.numer << " " << l.nazwa << " " << l.ilosc.toString() << " "
        << l.jm << " " << l.cena.toString();
}

std::vector<Linia> linie()
{
    std::vector<Linia> w;
    const int n = tbl::OTWORZZBIOR("DWT");
    tbl::WorkArea& t = *tbl::WorkAreas::instance().find(n);
    for (t.goTop(); !t.eof(); t.skip())
        w.push_back({static_cast<int>(t.getN("ROK").toInt64()), static_cast<int>(t.getN("MIESIAC").toInt64()),
                     static_cast<int>(t.getN("NUMER").toInt64()), t.getC("NAZWA"), t.getN("ILOSC"), t.getC("JM"),
                     t.getN("CENA")});
    tbl::ZAMKNIJZBIOR(n);
    return w;
}

struct Naglowek {
    int rok, miesiac, numer;
    Date data;
    std::string uwagi;
    Decimal razem;
    int stan;
};

std::vector<Naglowek> naglowki()
{
    std::vector<Naglowek> w;
    const int n = tbl::OTWORZZBIOR("DW");
    tbl::WorkArea& t = *tbl::WorkAreas::instance().find(n);
    for (t.goTop(); !t.eof(); t.skip())
        w.push_back({static_cast<int>(t.getN("ROK").toInt64()), static_cast<int>(t.getN("MIESIAC").toInt64()),
                     static_cast<int>(t.getN("NUMER").toInt64()), t.getD("DATA"), t.getC("UWAGI"), t.getN("RAZEM"),
                     static_cast<int>(t.getN("STAN").toInt64())});
    tbl::ZAMKNIJZBIOR(n);
    return w;
}

class DowodWewnetrznyWpisuTest : public testy::WpisTest {
protected:
    // A trip posting: a cost outside the registers, total `razem`, booked in March 2025.
    static void delegacja(EdycjaWpisu& e, const Decimal& razem)
    {
        e.ustawKonto(402).ustawRejestr(0).ustawKolumnePKPiR(13);
        e.ustawDate(Date(2025, 3, 14)).ustawDateKsiegowania(Date(2025, 3, 14));
        e.ustawOpis("Delegacja Kraków");
        e.ustawUwagi(" Jan Kowalski ").ustawNotatki(" wyjazd 12-14.03 ");
        e.ustawKwote(razem);
        e.WlaczeniePol();
    }

    testy::KatalogDanych katalog;
    testy::ZaplatyTestowe zaplaty;
};

} // namespace

TEST_F(DowodWewnetrznyWpisuTest, DwaEdytoryDostajaRozneNumery)
{
    EdycjaWpisu a("Wprowadzanie dokumentu");
    ASSERT_TRUE(a.Init());
    EdycjaWpisu b("Wprowadzanie dokumentu");
    ASSERT_TRUE(b.Init());
    delegacja(a, D("100.00"));
    delegacja(b, D("50.00"));
    a.automatycznieWprowadzDowodWewnetrzny();
    b.automatycznieWprowadzDowodWewnetrzny();
    EXPECT_TRUE(a.lWprowadzDowodWewnetrzny);
    EXPECT_EQ(a.numerDokumentu(), "DW 1/2025");
    EXPECT_EQ(b.numerDokumentu(), "DW 2/2025");
    // Asking again gives an editor its own number back, not a third one.
    EXPECT_EQ(a.ustawKolejnyNumerDowoduWewnetrznego(), (NumerDowodu{2025, 0, 1}));
    // The second editor writes first: the first keeps its number.
    komunikaty->answer(false);
    ASSERT_TRUE(b.wprowadzDowodWewnetrzny());
    komunikaty->answer(false);
    ASSERT_TRUE(a.wprowadzDowodWewnetrzny());
    const std::vector<Naglowek> n = naglowki();
    ASSERT_EQ(n.size(), 2u);
    EXPECT_EQ(n[0].numer, 2);
    EXPECT_EQ(n[1].numer, 1);
    // A third editor after both.
    EdycjaWpisu c("Wprowadzanie dokumentu");
    ASSERT_TRUE(c.Init());
    delegacja(c, D("10.00"));
    EXPECT_EQ(c.ustawKolejnyNumerDowoduWewnetrznego().numer, 3);
    a.destroy();
    b.destroy();
    c.destroy();
}

TEST_F(DowodWewnetrznyWpisuTest, NumerZajetyLubInnegoRokuOdrzucony)
{
    {
        EdycjaWpisu a("Wprowadzanie dokumentu");
        ASSERT_TRUE(a.Init());
        delegacja(a, D("100.00"));
        a.automatycznieWprowadzDowodWewnetrzny();
        komunikaty->answer(false);
        ASSERT_TRUE(a.wprowadzDowodWewnetrzny());
        a.destroy();
    }
    komunikaty->clear();
    EdycjaWpisu e("Wprowadzanie dokumentu");
    ASSERT_TRUE(e.Init());
    delegacja(e, D("20.00"));
    e.lWprowadzDowodWewnetrzny = true;

    const std::string zajety = "Dowód wewnętrzny 1/2025 został już wprowadzony." + CRLF + CRLF +
                               "Czy chcesz nadać kolejny wolny numer dowodu wewnętrznego?";
    e.ustawNumerDokumentu("DW 1/2025");
    komunikaty->answer(false);
    EXPECT_FALSE(e.pobierzNumerDowoduWewnetrznego().has_value());
    ASSERT_EQ(komunikaty->texts().size(), 1u);
    EXPECT_EQ(komunikaty->texts()[0], zajety);
    EXPECT_TRUE(e.lWprowadzDowodWewnetrzny);
    // Refused at writing too: nothing is written under a taken number.
    komunikaty->answer(false);
    EXPECT_FALSE(e.wprowadzDowodWewnetrzny());
    EXPECT_EQ(naglowki().size(), 1u);

    // A number of another year is not given either.
    komunikaty->clear();
    e.ustawNumerDokumentu("DW 7/2024");
    komunikaty->answer(false);
    EXPECT_FALSE(e.pobierzNumerDowoduWewnetrznego().has_value());
    ASSERT_EQ(komunikaty->texts().size(), 1u);
    EXPECT_EQ(komunikaty->texts()[0].rfind("Dowód wewnętrzny 7/2024 należy do innego roku", 0), 0u)
        << komunikaty->texts()[0];
    komunikaty->answer(false);
    EXPECT_FALSE(e.wprowadzDowodWewnetrzny());
    EXPECT_EQ(naglowki().size(), 1u);

    // Yes to the question: the next free number replaces the typed one.
    e.ustawNumerDokumentu("DW 1/2025");
    komunikaty->answer(true);
    EXPECT_EQ(e.pobierzNumerDowoduWewnetrznego(), (NumerDowodu{2025, 0, 2}));
    EXPECT_EQ(e.numerDokumentu(), "DW 2/2025");
    // A free number typed is kept as typed.
    e.ustawNumerDokumentu("Dowód wewnętrzny nr 40/2025");
    komunikaty->clear();
    EXPECT_EQ(e.pobierzNumerDowoduWewnetrznego(), (NumerDowodu{2025, 0, 40}));
    EXPECT_TRUE(komunikaty->texts().empty());
    e.destroy();
}

TEST_F(DowodWewnetrznyWpisuTest, NieprawidlowyFormatNumeru)
{
    EdycjaWpisu e("Wprowadzanie dokumentu");
    ASSERT_TRUE(e.Init());
    delegacja(e, D("20.00"));
    e.automatycznieWprowadzDowodWewnetrzny();
    const std::string pytanie =
        "Został wprowadzony nieprawidłowy format numeru dokumentu \"DW nnnnn/RRRR\"." + CRLF + CRLF +
        "Jeżeli zdecydujesz się kontynuować program nie wprowadzi dowodu wewnętrznego do tego dokumentu." + CRLF +
        CRLF + "Jeżeli naciśniesz \"Nie\", program ustawi kolejny numer dowodu wewnętrznego automatycznie." + CRLF +
        CRLF + "Czy chcesz kontynuować?";
    // "Nie": the next free number replaces the typed text.
    for (const char* zly : {"FV 12/2025", "DW /2025", "DW 3/03/2025"}) {
        komunikaty->clear();
        e.ustawNumerDokumentu(zly);
        komunikaty->answer(false);
        EXPECT_EQ(e.pobierzNumerDowoduWewnetrznego(), (NumerDowodu{2025, 0, 1})) << zly;
        ASSERT_EQ(komunikaty->texts().size(), 1u) << zly;
        EXPECT_EQ(komunikaty->texts()[0], pytanie);
        EXPECT_EQ(e.numerDokumentu(), "DW 1/2025");
    }
    // "Tak": no proof for this document.
    e.ustawNumerDokumentu("FV 12/2025");
    komunikaty->answer(true);
    EXPECT_FALSE(e.pobierzNumerDowoduWewnetrznego().has_value());
    EXPECT_FALSE(e.lWprowadzDowodWewnetrzny);
    EXPECT_EQ(e.numerDokumentu(), "FV 12/2025");
    e.destroy();
}

TEST_F(DowodWewnetrznyWpisuTest, LiniePozycjiIReszty)
{
    struct Przypadek {
        const char* opis;
        Decimal razem;
        std::vector<PozycjaDowoduWewnetrznego> pozycje;
        std::vector<std::pair<std::string, Decimal>> oczekiwane;   // name, price
    };
    const std::vector<Przypadek> przypadki{
        {"bez pozycji", D("150.00"), {}, {{"Delegacja Kraków", D("150.00")}}},
        {"pozycje pokrywają całość", D("150.00"),
         {{"Dieta", D("2"), "dzień", D("45.00")}, {"Nocleg", D("1"), "noc", D("60.00")}},
         {{"Dieta", D("45.00")}, {"Nocleg", D("60.00")}}},
        {"reszta przed pozycjami", D("150.00"),
         {{"Dieta", D("2"), "dzień", D("45.00")}},
         {{"Delegacja Kraków", D("60.00")}, {"Dieta", D("45.00")}}},
        // 3 x 3.333 = 9.999, rounded 10.00: nothing remains.
        {"reszta zaokrąglona do zera", D("10.00"), {{"Bilet", D("3"), "szt", D("3.333")}}, {{"Bilet", D("3.333")}}},
    };
    int numer = 0;
    for (const Przypadek& p : przypadki) {
        ++numer;
        EdycjaWpisu e("Wprowadzanie dokumentu");
        ASSERT_TRUE(e.Init());
        delegacja(e, p.razem);
        e.automatycznieWprowadzDowodWewnetrzny(p.pozycje);
        komunikaty->answer(false);
        ASSERT_TRUE(e.wprowadzDowodWewnetrzny()) << p.opis;
        std::vector<std::pair<std::string, Decimal>> dane;
        for (const Linia& l : linie())
            if (l.numer == numer)
                dane.emplace_back(l.nazwa, l.cena);
        EXPECT_EQ(dane, p.oczekiwane) << p.opis;
        e.destroy();
    }
    const std::vector<Naglowek> n = naglowki();
    ASSERT_EQ(n.size(), przypadki.size());
    EXPECT_EQ(n[0].data, Date(2025, 3, 14));
    EXPECT_EQ(n[0].uwagi, "Jan Kowalski wyjazd 12-14.03");
    EXPECT_EQ(n[0].razem, D("150.00"));
    EXPECT_EQ(n[0].stan, 1);
    EXPECT_EQ(n[0].miesiac, 0);
    // Quantity and unit of an item line.
    const std::vector<Linia> l = linie();
    EXPECT_EQ(l[1], (Linia{2025, 0, 2, "Dieta", D("2"), "dzień", D("45.00")}));
    EXPECT_EQ(l[0].ilosc, Decimal(1));
    EXPECT_EQ(l[0].jm, "");
}

TEST_F(DowodWewnetrznyWpisuTest, NumeracjaMiesiecznaIWydruk)
{
    katalog.firma->set("sposobNumeracjiDowodowWewnetrznych", 1);
    EdycjaWpisu e("Wprowadzanie dokumentu");
    ASSERT_TRUE(e.Init());
    delegacja(e, D("80.00"));
    e.automatycznieWprowadzDowodWewnetrzny();
    EXPECT_EQ(e.numerDokumentu(), "DW 1/03/2025");
    // Per-month numbering refuses a per-year number as a wrong format.
    e.ustawNumerDokumentu("DW 1/2025");
    komunikaty->answer(false);
    EXPECT_EQ(e.pobierzNumerDowoduWewnetrznego(), (NumerDowodu{2025, 3, 1}));
    // The print is offered; without a print form nothing more happens.
    komunikaty->clear();
    komunikaty->answer(true);
    ASSERT_TRUE(e.wprowadzDowodWewnetrzny());
    EXPECT_EQ(komunikaty->texts(), (std::vector<std::string>{"Czy chcesz teraz wydrukować dowód wewnętrzny?"}));
    ASSERT_EQ(naglowki().size(), 1u);
    EXPECT_EQ(naglowki()[0].miesiac, 3);
    EXPECT_EQ(linie().at(0).miesiac, 3);
    e.destroy();
}

TEST_F(DowodWewnetrznyWpisuTest, ZapisCzekaNaBlokadeTabeli)
{
    EdycjaWpisu e("Wprowadzanie dokumentu");
    ASSERT_TRUE(e.Init());
    delegacja(e, D("80.00"));
    e.automatycznieWprowadzDowodWewnetrzny();
    tbl::setLockWait(100ms);
    {
        // Another workstation numbering its proof holds DW.
        ksiegi::NumeracjaDowodowWewnetrznych::Blokada inna;
        ASSERT_TRUE(inna.zablokowana());
        EXPECT_FALSE(e.wprowadzDowodWewnetrzny());
        ASSERT_EQ(komunikaty->texts().size(), 1u);
        EXPECT_NE(komunikaty->texts()[0].find("Nie można zablokować"), std::string::npos);
    }
    tbl::setLockWait(3s);
    EXPECT_TRUE(naglowki().empty());
    komunikaty->answer(false);
    EXPECT_TRUE(e.wprowadzDowodWewnetrzny());
    EXPECT_EQ(naglowki().size(), 1u);
    e.destroy();
}

TEST_F(DowodWewnetrznyWpisuTest, NumerZajetyWMiedzyczasieZmieniaNumerZapisanegoWpisu)
{
    EdycjaWpisu e("Wprowadzanie dokumentu");
    ASSERT_TRUE(e.Init());
    e.ustawKontrahenta("KOWALSKI");
    delegacja(e, D("150.00"));
    e.automatycznieWprowadzDowodWewnetrzny({{"Dieta", D("2"), "dzień", D("45.00")}});
    ASSERT_EQ(e.numerDokumentu(), "DW 1/2025");
    {
        // Another workstation writes proof 1 between the check and the save.
        ksiegi::NumeracjaDowodowWewnetrznych::Blokada inna;
        ASSERT_TRUE(ksiegi::NumeracjaDowodowWewnetrznych::zapisz(
            inna, {NumerDowodu{2025, 0, 1}, Date(2025, 3, 1), "", D("5.00"), 1}, {}));
    }
    // The save: the record is written, then the proof.
    ASSERT_TRUE(e.recAppend());
    e.zapiszRekord(true);
    tbl::RECUNLOCK();
    komunikaty->answer(true);    // the next free number
    komunikaty->answer(false);   // no print
    ASSERT_TRUE(e.wprowadzDowodWewnetrzny());
    ASSERT_FALSE(komunikaty->texts().empty());
    EXPECT_EQ(komunikaty->texts()[0], "Dowód wewnętrzny 1/2025 został już wprowadzony." + CRLF + CRLF +
                                          "Czy chcesz nadać kolejny wolny numer dowodu wewnętrznego?");
    EXPECT_EQ(e.numerDokumentu(), "DW 2/2025");

    const std::vector<Naglowek> n = naglowki();
    ASSERT_EQ(n.size(), 2u);
    EXPECT_EQ(n[1].numer, 2);
    EXPECT_EQ(n[1].razem, D("150.00"));
    const std::vector<Linia> l = linie();
    ASSERT_EQ(l.size(), 2u);
    EXPECT_EQ(l[0], (Linia{2025, 0, 2, "Delegacja Kraków", D("1"), "", D("60.00")}));
    EXPECT_EQ(l[1].nazwa, "Dieta");
    // The entry carries the proof's number.
    const int w = tbl::OTWORZZBIOR(ksiegi::ZapisKsiegowy::WPISY);
    tbl::WorkArea& t = *tbl::WorkAreas::instance().find(w);
    t.goTop();
    ASSERT_FALSE(t.eof());
    EXPECT_EQ(t.getC("NUMER_DOK"), "DW 2/2025");
    tbl::ZAMKNIJZBIOR(w);
    e.destroy();
}
