// Posting of entered documents on DBF files and on the SQL back end (the query engine over
// the year's tables): the closed-period question stops everything or lets everything
// through, copies are field for field in booking-date order, the dialog's three choices,
// marked rows, a held network section, a journal that does not open, and a second process
// appending to WPISY during a bulk posting.
#include "ksiegi/journal/KsiegowanieWpisow.h"

#include "support/ksiegujDane.h"

#include "basekit/FunkcjeKsiegowe.h"
#include "corekit/SekcjaSieciowa.h"
#include "gui/Pilot.h"
#include "ksiegi/entry/ZapisKsiegowy.h"
#include "runtime/Messages.h"
#include "runtime/Zmienne.h"

#include <gtest/gtest.h>

#include <QAbstractButton>

#include <cerrno>
#include <csignal>
#include <fstream>
#include <poll.h>
#include <set>
#include <sys/wait.h>
#include <unistd.h>

using ksiegi::KsiegowanieWpisow;
using ksieguj_testy::Dokument;
using Wynik = KsiegowanieWpisow::Wynik;
using Kryterium = KsiegowanieWpisow::Kryterium;
using Zaplecze = KsiegowanieWpisow::Zaplecze;

namespace {

const std::string PytanieOkresu =
    "dotyczy okresu zamkniętego\r\n\r\nJeżeli wprowadzisz tą zmianę konieczne może być ponowne obliczenie podatku, "
    "złożenie deklaracji lub wysłanie plików JPK za okres, którego dotyczy lub dotyczył dokument.\r\n\r\n"
    "Czy na pewno chcesz kontynuować?";

const char* nazwa(Zaplecze z) { return z == Zaplecze::Sql ? "SQL" : "DBF"; }

class KsiegowanieWpisowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        gui::Pilot::aplikacja();
        komunikaty = std::make_shared<rt::ScriptedMessages>();
        rt::setMessageFace(komunikaty);
    }
    void TearDown() override
    {
        KsiegowanieWpisow::poWyborze() = nullptr;
        KsiegowanieWpisow::poDokumencie() = nullptr;
        KsiegowanieWpisow::ustawZaplecze(Zaplecze::Automatyczne);
        tbl::WorkAreas::instance().closeAll();
        rt::setMessageFace(nullptr);
    }
    // Fresh tables for the next case of a table of cases.
    void wyczysc()
    {
        tbl::WorkAreas::instance().closeAll();
        for (const char* t : {"WPISY.dbf", "DZIENNIK.dbf"})
            std::filesystem::remove(katalog.folderRoku() / t);
        komunikaty->clear();
        katalog.zamknieteDo({});
    }
    // The list's work area over WPISY, as the entered-documents window holds it.
    int otworzListe()
    {
        tbl::OpenOptions o;
        o.alias = "LISTA_WPISOW";
        const int n = tbl::OTWORZZBIOR(ksiegi::ZapisKsiegowy::WPISY, o);
        EXPECT_GT(n, 0);
        return n;
    }
    static tbl::WorkArea& obszar(int n) { return *tbl::WorkAreas::instance().find(n); }

    ksieguj_testy::KatalogRoku katalog;
    std::shared_ptr<rt::ScriptedMessages> komunikaty;
};

// Ten documents of March, one of them (FZ 5) booked in February, which is closed. "No" to
// its question leaves everything in place; "yes" moves all ten unchanged, in booking order.
TEST_F(KsiegowanieWpisowTest, OkresZamknietyNieZatrzymujeWszystkoTakPrzenosiWszystkoPolePoPolu)
{
    struct Przypadek {
        Zaplecze zaplecze;
        bool tak;
    };
    for (const Przypadek& p : {Przypadek{Zaplecze::Dbf, false}, Przypadek{Zaplecze::Dbf, true},
                               Przypadek{Zaplecze::Sql, false}, Przypadek{Zaplecze::Sql, true}}) {
        SCOPED_TRACE(std::string(nazwa(p.zaplecze)) + (p.tak ? " tak" : " nie"));
        wyczysc();
        KsiegowanieWpisow::ustawZaplecze(p.zaplecze);
        // Entered out of booking order: day 20 down to day 11, FZ 5 in February.
        for (int i = 1; i <= 10; ++i)
            ksieguj_testy::dopisz({"FZ " + std::to_string(i), "uid-" + std::to_string(i), i == 5 ? 2 : 3, 21 - i},
                                  100 + i);
        katalog.zamknieteDo(rt::Date(2025, 2, 28));
        const auto przed = ksieguj_testy::zawartosc("WPISY");
        ASSERT_EQ(przed.size(), 10u);
        const std::uint64_t stempel = basekit::FunkcjeKsiegowe::dataOstatniejModyfikacji();

        const int lista = otworzListe();
        obszar(lista).goTo(3);
        komunikaty->answer(true);     // the confirmation
        komunikaty->answer(p.tak);    // FZ 5 lies in the closed period
        const KsiegowanieWpisow::Raport r = KsiegowanieWpisow(lista).ksiegujDokumenty(Kryterium::wszystkie());

        ASSERT_EQ(komunikaty->texts().size(), 2u) << ::testing::PrintToString(komunikaty->texts());
        EXPECT_EQ(komunikaty->texts()[0], KsiegowanieWpisow::Pytanie);
        EXPECT_EQ(komunikaty->texts()[1], "Dokument FZ 5 " + PytanieOkresu);
        EXPECT_EQ(komunikaty->pendingAnswers(), 0u);
        // The list stands where it stood, the caller's area selected, the journal closed.
        EXPECT_EQ(obszar(lista).recNo(), 3u);
        EXPECT_EQ(obszar(lista).order(), 0);
        EXPECT_EQ(tbl::WorkAreas::instance().findAlias("DZIENNIK"), nullptr);
        EXPECT_FALSE(corekit::SekcjaSieciowa::trzymana(KsiegowanieWpisow::Sekcja));
        if (!p.tak) {
            EXPECT_EQ(r.wynik, Wynik::Anulowane);
            EXPECT_EQ(ksieguj_testy::zawartosc("WPISY"), przed);
            EXPECT_TRUE(ksieguj_testy::uidy("DZIENNIK").empty());
            EXPECT_EQ(basekit::FunkcjeKsiegowe::dataOstatniejModyfikacji(), stempel);
            continue;
        }
        EXPECT_EQ(r.wynik, Wynik::Zaksiegowane);
        EXPECT_EQ(r.zaksiegowane, 10);
        EXPECT_TRUE(ksieguj_testy::uidy("WPISY").empty());
        EXPECT_EQ(ksieguj_testy::zawartosc("DZIENNIK"), przed);
        // Booking order: FZ 5 (February) first, then March from day 11 (FZ 10) up.
        const std::vector<std::string> kolejnosc{"uid-5", "uid-10", "uid-9", "uid-8", "uid-7",
                                                 "uid-6", "uid-4",  "uid-3", "uid-2", "uid-1"};
        EXPECT_EQ(ksieguj_testy::uidy("DZIENNIK"), kolejnosc);
        EXPECT_GT(basekit::FunkcjeKsiegowe::dataOstatniejModyfikacji(), stempel);
    }
}

// The choices of the dialog: the month (by MIES_KS, whatever DATA), the row under the cursor
// when the button is pressed, Anuluj; an empty list shows nothing.
TEST_F(KsiegowanieWpisowTest, DialogMiesiacWybranyDokumentIAnuluj)
{
    rt::Zmienne::instance().set("MiesiacE", rt::Value(rt::Array{
        rt::Value("Styczeń"), rt::Value("Luty"), rt::Value("Marzec"), rt::Value("Kwiecień"), rt::Value("Maj"),
        rt::Value("Czerwiec"), rt::Value("Lipiec"), rt::Value("Sierpień"), rt::Value("Wrzesień"),
        rt::Value("Październik"), rt::Value("Listopad"), rt::Value("Grudzień")}));
    struct Przypadek {
        const char* przycisk;
        std::set<std::string> zaksiegowane;
    };
    const Przypadek przypadki[] = {
        {"Dokumenty miesiąca marca", {"m3-a", "m3-b"}},
        {"Wybrany dokument", {"m2"}},
        {"Anuluj", {}},
    };
    for (Zaplecze z : {Zaplecze::Dbf, Zaplecze::Sql})
        for (const Przypadek& p : przypadki) {
            SCOPED_TRACE(std::string(nazwa(z)) + " " + p.przycisk);
            wyczysc();
            KsiegowanieWpisow::ustawZaplecze(z);
            // Booked in March with a February date, booked in February with a March date.
            ksieguj_testy::dopisz({"A", "m3-a", 3, 5, 0, rt::Date(2025, 2, 27)});
            const std::uint32_t luty = ksieguj_testy::dopisz({"B", "m2", 2, 27, 0, rt::Date(2025, 3, 2)});
            ksieguj_testy::dopisz({"C", "m3-b", 3, 30});
            ksieguj_testy::dopisz({"D", "m4", 4, 1});
            const int lista = otworzListe();
            obszar(lista).goTo(1);

            std::vector<std::string> przyciski;
            gui::Pilot::gdyModalne([&](gui::OknoBazowe& okno) {
                przyciski = gui::Pilot::przyciski(okno);
                // The cursor moves while the dialog is open: the row at the press counts.
                obszar(lista).goTo(luty);
                if (std::string(p.przycisk) != "Anuluj")
                    komunikaty->answer(true);
                gui::Pilot::nacisnij(okno, p.przycisk);
            });
            const KsiegowanieWpisow::Raport r = KsiegowanieWpisow(lista).ksieguj(false);
            EXPECT_EQ(przyciski, (std::vector<std::string>{"Wszystkie dokumenty", "Dokumenty miesiąca marca",
                                                           "Wybrany dokument", "Anuluj"}));
            std::set<std::string> wDzienniku;
            for (const std::string& u : ksieguj_testy::uidy("DZIENNIK"))
                wDzienniku.insert(u);
            EXPECT_EQ(wDzienniku, p.zaksiegowane);
            EXPECT_EQ(ksieguj_testy::uidy("WPISY").size(), 4u - p.zaksiegowane.size());
            EXPECT_EQ(r.wynik, p.zaksiegowane.empty() ? Wynik::Anulowane : Wynik::Zaksiegowane);
        }

    // An empty list: no dialog and no question.
    wyczysc();
    const int lista = otworzListe();
    bool dialog = false;
    gui::Pilot::gdyModalne([&](gui::OknoBazowe&) { dialog = true; });
    EXPECT_EQ(KsiegowanieWpisow(lista).ksieguj(false).wynik, Wynik::BrakDokumentow);
    EXPECT_FALSE(dialog);
    EXPECT_TRUE(komunikaty->texts().empty());
    gui::Pilot::gdyModalne(nullptr);
}

// Marked rows: the confirmation once, each row posted on its own; a "no" to one row's
// closed-period question keeps that row only.
TEST_F(KsiegowanieWpisowTest, ZaznaczoneDokumentyJednoPytanieKazdyOsobno)
{
    for (Zaplecze z : {Zaplecze::Dbf, Zaplecze::Sql}) {
        SCOPED_TRACE(nazwa(z));
        wyczysc();
        KsiegowanieWpisow::ustawZaplecze(z);
        const std::uint32_t a = ksieguj_testy::dopisz({"FZ A", "a", 3, 3});
        ksieguj_testy::dopisz({"FZ B", "b", 3, 4});
        const std::uint32_t c = ksieguj_testy::dopisz({"FZ C", "c", 1, 5});
        const std::uint32_t d = ksieguj_testy::dopisz({"FZ D", "d", 3, 6});
        katalog.zamknieteDo(rt::Date(2025, 1, 31));
        const int lista = otworzListe();
        komunikaty->answer(true);    // the confirmation, once
        komunikaty->answer(false);   // FZ C lies in the closed period: kept
        const auto r = KsiegowanieWpisow(lista).ksiegujZaznaczone({a, c, d});
        EXPECT_EQ(komunikaty->texts(),
                  (std::vector<std::string>{KsiegowanieWpisow::Pytanie, "Dokument FZ C " + PytanieOkresu}));
        EXPECT_EQ(r.zaksiegowane, 2);
        EXPECT_EQ(ksieguj_testy::uidy("DZIENNIK"), (std::vector<std::string>{"a", "d"}));
        EXPECT_EQ(ksieguj_testy::uidy("WPISY"), (std::vector<std::string>{"b", "c"}));

        // One row of a marked set through the button's own call: no question at all.
        komunikaty->clear();
        obszar(lista).goTo(c);
        katalog.zamknieteDo({});
        EXPECT_EQ(KsiegowanieWpisow(lista).ksieguj(true).zaksiegowane, 1);
        EXPECT_TRUE(komunikaty->texts().empty());
        EXPECT_EQ(ksieguj_testy::uidy("WPISY"), std::vector<std::string>{"b"});
    }
}

// The list shows one register: on DBF only its rows are posted, on the SQL back end every
// matching row of the year.
TEST_F(KsiegowanieWpisowTest, FiltrRejestruDbfListaSqlCalyRok)
{
    for (Zaplecze z : {Zaplecze::Dbf, Zaplecze::Sql}) {
        SCOPED_TRACE(nazwa(z));
        wyczysc();
        KsiegowanieWpisow::ustawZaplecze(z);
        ksieguj_testy::dopisz({"S1", "s1", 3, 1, 1});
        ksieguj_testy::dopisz({"Z1", "z1", 3, 2, 2});
        ksieguj_testy::dopisz({"S2", "s2", 3, 3, 1});
        const int lista = otworzListe();
        obszar(lista).setFilter([](const tbl::WorkArea& w) { return w.getN("REJESTR") == rt::Decimal(1); });
        obszar(lista).goTop();
        komunikaty->answer(true);
        KsiegowanieWpisow(lista).ksiegujDokumenty(Kryterium::wszystkie());
        EXPECT_EQ(ksieguj_testy::uidy("DZIENNIK").size(), z == Zaplecze::Dbf ? 2u : 3u);
    }
}

// Another workstation posts: nothing is copied or deleted, the section says so, the list
// and the caller's area are as before.
TEST_F(KsiegowanieWpisowTest, ZajetaSekcjaNicNieKsieguje)
{
    ksieguj_testy::dopisz({"FZ 1", "uid-1"});
    int gora[2], dol[2];
    ASSERT_EQ(::pipe(gora), 0);
    ASSERT_EQ(::pipe(dol), 0);
    const pid_t dziecko = ::fork();
    ASSERT_GE(dziecko, 0);
    if (dziecko == 0) {
        const bool weszlo = corekit::SekcjaSieciowa::wejdz(KsiegowanieWpisow::Sekcja);
        char c = weszlo ? 'w' : 'n';
        (void)!::write(gora[1], &c, 1);
        (void)!::read(dol[0], &c, 1);
        ::_exit(0);
    }
    char c = 0;
    pollfd pf{gora[0], POLLIN, 0};
    ASSERT_GT(::poll(&pf, 1, 10000), 0);
    ASSERT_EQ(::read(gora[0], &c, 1), 1);
    ASSERT_EQ(c, 'w');

    for (Zaplecze z : {Zaplecze::Dbf, Zaplecze::Sql}) {
        SCOPED_TRACE(nazwa(z));
        komunikaty->clear();
        KsiegowanieWpisow::ustawZaplecze(z);
        tbl::setLockWait(std::chrono::milliseconds(50));
        const int lista = otworzListe();
        const int inny = tbl::OTWORZZBIOR("WPISY");
        komunikaty->answer(true);
        const auto r = KsiegowanieWpisow(lista).ksiegujDokumenty(Kryterium::wszystkie());
        tbl::setLockWait(std::chrono::milliseconds(3000));
        EXPECT_EQ(r.wynik, Wynik::SekcjaZajeta);
        ASSERT_EQ(komunikaty->texts().size(), 2u);
        EXPECT_EQ(komunikaty->texts()[1], corekit::SekcjaSieciowa::komunikatZajetej(KsiegowanieWpisow::Sekcja));
        EXPECT_EQ(ksieguj_testy::uidy("WPISY"), std::vector<std::string>{"uid-1"});
        EXPECT_TRUE(ksieguj_testy::uidy("DZIENNIK").empty());
        EXPECT_EQ(tbl::WorkAreas::instance().selected(), inny);
        tbl::WorkAreas::instance().closeAll();
    }
    c = 'k';
    (void)!::write(dol[1], &c, 1);
    int status = 0;
    ::waitpid(dziecko, &status, 0);
    for (int f : {gora[0], gora[1], dol[0], dol[1]})
        ::close(f);
}

// A journal that does not open, or that another workstation holds locked so that no copy
// can be appended: nothing is deleted, on either back end. On the SQL back end also when
// the journal stops opening after the rows were chosen.
TEST_F(KsiegowanieWpisowTest, DziennikNieOtwieraSieLubNiePrzyjmujeNicNieUsuniete)
{
    enum class Awaria { Zepsuty, ZepsutyPoWyborze, Zablokowany };
    struct Przypadek {
        const char* nazwa;
        Zaplecze zaplecze;
        Awaria awaria;
    };
    const Przypadek przypadki[] = {
        {"DBF zepsuty", Zaplecze::Dbf, Awaria::Zepsuty},
        {"DBF zablokowany", Zaplecze::Dbf, Awaria::Zablokowany},
        {"SQL zepsuty", Zaplecze::Sql, Awaria::Zepsuty},
        {"SQL zepsuty po wyborze", Zaplecze::Sql, Awaria::ZepsutyPoWyborze},
        {"SQL zablokowany", Zaplecze::Sql, Awaria::Zablokowany},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        wyczysc();
        KsiegowanieWpisow::ustawZaplecze(p.zaplecze);
        for (int i = 1; i <= 3; ++i)
            ksieguj_testy::dopisz({"FZ " + std::to_string(i), "uid-" + std::to_string(i)});
        const auto przed = ksieguj_testy::zawartosc("WPISY");
        const std::filesystem::path plik = katalog.folderRoku() / "DZIENNIK.dbf";
        ksieguj_testy::uidy("DZIENNIK");   // the journal exists and opens
        auto zepsuj = [&] {
            std::filesystem::remove(plik);
            std::ofstream(plik, std::ios::binary) << std::string("to nie jest tabela");
        };
        // Another workstation's lock on the whole journal: no record can be appended.
        std::unique_ptr<tbl::WorkArea> cudzy;
        if (p.awaria == Awaria::Zepsuty)
            zepsuj();
        else if (p.awaria == Awaria::ZepsutyPoWyborze)
            KsiegowanieWpisow::poWyborze() = zepsuj;
        else
            KsiegowanieWpisow::poWyborze() = [&] {
                cudzy = tbl::openTable(*tbl::Dictionary::instance().find("DZIENNIK"));
                ASSERT_TRUE(cudzy->fileLock());
            };
        tbl::setLockWait(std::chrono::milliseconds(50));
        const int lista = otworzListe();
        komunikaty->answer(true);
        const auto r = KsiegowanieWpisow(lista).ksiegujDokumenty(Kryterium::wszystkie());
        tbl::setLockWait(std::chrono::milliseconds(3000));
        KsiegowanieWpisow::poWyborze() = nullptr;
        cudzy.reset();
        EXPECT_EQ(r.wynik, Wynik::Blad);
        EXPECT_EQ(r.zaksiegowane, 0);
        EXPECT_EQ(ksieguj_testy::zawartosc("WPISY"), przed);
        if (p.awaria == Awaria::Zablokowany) {
            EXPECT_TRUE(ksieguj_testy::uidy("DZIENNIK").empty());
        }
        // The failure was reported.
        EXPECT_GE(komunikaty->recorded().size(), 2u);
        EXPECT_EQ(komunikaty->recorded().back().kind, rt::MessageKind::Niepowodzenie);
        EXPECT_FALSE(corekit::SekcjaSieciowa::trzymana(KsiegowanieWpisow::Sekcja));
    }
}

// SQL: a row entered after the rows were chosen is neither copied nor deleted, even though
// it meets the criterion; the chosen ones move.
TEST_F(KsiegowanieWpisowTest, SqlKopiaIUsuniecieTychSamychWierszy)
{
    KsiegowanieWpisow::ustawZaplecze(Zaplecze::Sql);
    ksieguj_testy::dopisz({"FZ 1", "uid-1"});
    ksieguj_testy::dopisz({"FZ 2", "uid-2"});
    KsiegowanieWpisow::poWyborze() = [] { ksieguj_testy::dopisz({"FZ 3", "pozniejszy"}); };
    const int lista = otworzListe();
    komunikaty->answer(true);
    const auto r = KsiegowanieWpisow(lista).ksiegujDokumenty(Kryterium::wszystkie());
    EXPECT_EQ(r.wynik, Wynik::Zaksiegowane);
    EXPECT_EQ(r.zaksiegowane, 2);
    EXPECT_EQ(ksieguj_testy::uidy("DZIENNIK"), (std::vector<std::string>{"uid-1", "uid-2"}));
    EXPECT_EQ(ksieguj_testy::uidy("WPISY"), std::vector<std::string>{"pozniejszy"});
}

// DBF: a second process keeps appending to WPISY while 2,000 documents are posted. Every
// document ends in exactly one table; the late ones stay entered.
TEST_F(KsiegowanieWpisowTest, DrugiProcesDopisujacyWCzasieKsiegowaniaNicNieTraci)
{
    KsiegowanieWpisow::ustawZaplecze(Zaplecze::Dbf);
    constexpr int Ile = 2000;
    std::set<std::string> wszystkie;
    {
        const tbl::TableDef* def = tbl::Dictionary::instance().find("WPISY");
        std::unique_ptr<tbl::WorkArea> w = tbl::openTable(*def);
        for (int i = 0; i < Ile; ++i) {
            ASSERT_TRUE(w->append());
            const std::string uid = "rodzic-" + std::to_string(i);
            w->put("UID", uid);
            w->put("NUMER_DOK", "FZ " + std::to_string(i));
            w->put("ROK", 2025);
            w->put("MIES_KS", 1 + i % 12);
            w->put("DZIEN", 1 + i % 28);
            w->put("BRUTTO", rt::Decimal(i));
            w->recUnlock();
            wszystkie.insert(uid);
        }
    }
    tbl::WorkAreas::instance().closeAll();

    int gora[2], dol[2];
    ASSERT_EQ(::pipe(gora), 0);
    ASSERT_EQ(::pipe(dol), 0);
    const pid_t dziecko = ::fork();
    ASSERT_GE(dziecko, 0);
    if (dziecko == 0) {
        // The other workstation: appends until told to stop; 'g' after its first 20 rows.
        ::close(gora[0]);
        ::close(dol[1]);
        int kod = 0;
        try {
            char c = 0;
            if (::read(dol[0], &c, 1) != 1)
                ::_exit(4);
            const tbl::TableDef* def = tbl::Dictionary::instance().find("WPISY");
            std::unique_ptr<tbl::WorkArea> w = tbl::openTable(*def);
            std::uint32_t n = 0;
            for (;;) {
                pollfd pf{dol[0], POLLIN, 0};
                if (::poll(&pf, 1, 0) > 0)
                    break;
                if (!w->append())
                    continue;   // the header was busy: try again
                w->put("UID", "dziecko-" + std::to_string(n));
                w->put("NUMER_DOK", "FS " + std::to_string(n));
                w->put("ROK", 2025);
                w->put("MIES_KS", 1 + static_cast<int>(n % 12));
                w->put("DZIEN", 1);
                w->recUnlock();
                if (++n == 20) {
                    c = 'g';
                    (void)!::write(gora[1], &c, 1);
                }
            }
            (void)!::write(gora[1], &n, sizeof n);
        } catch (...) {
            kod = 3;
        }
        ::_exit(kod);
    }
    ::close(gora[1]);
    ::close(dol[0]);
    auto odbierz = [&](void* cel, std::size_t ile) {
        pollfd pf{gora[0], POLLIN, 0};
        if (::poll(&pf, 1, 30000) <= 0)
            return false;
        return ::read(gora[0], cel, ile) == static_cast<ssize_t>(ile);
    };

    // The child starts once the rows are chosen; half way the posting waits until it has
    // written some rows, so that rows arrive between the copies of this posting.
    KsiegowanieWpisow::poWyborze() = [&] {
        const char c = 's';
        (void)!::write(dol[1], &c, 1);
    };
    bool dopisal = false;
    KsiegowanieWpisow::poDokumencie() = [&](int n) {
        if (n == Ile / 2) {
            char c = 0;
            dopisal = odbierz(&c, 1) && c == 'g';
        }
    };
    const int lista = otworzListe();
    komunikaty->answer(true);
    const auto r = KsiegowanieWpisow(lista).ksiegujDokumenty(Kryterium::wszystkie());
    const char stop = 'k';
    (void)!::write(dol[1], &stop, 1);
    std::uint32_t dopisanych = 0;
    ASSERT_TRUE(odbierz(&dopisanych, sizeof dopisanych));
    int status = 0;
    ASSERT_EQ(::waitpid(dziecko, &status, 0), dziecko);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    ::close(gora[0]);
    ::close(dol[1]);
    tbl::WorkAreas::instance().closeAll();

    EXPECT_TRUE(dopisal);
    EXPECT_EQ(r.wynik, Wynik::Zaksiegowane);
    EXPECT_EQ(r.zaksiegowane, Ile);
    EXPECT_GE(dopisanych, 20u);
    for (std::uint32_t i = 0; i < dopisanych; ++i)
        wszystkie.insert("dziecko-" + std::to_string(i));

    const std::vector<std::string> wpisy = ksieguj_testy::uidy("WPISY");
    const std::vector<std::string> dziennik = ksieguj_testy::uidy("DZIENNIK");
    std::multiset<std::string> razem(wpisy.begin(), wpisy.end());
    razem.insert(dziennik.begin(), dziennik.end());
    EXPECT_EQ(razem.size(), wszystkie.size());
    EXPECT_EQ(std::set<std::string>(razem.begin(), razem.end()), wszystkie);
    // Exactly one table each: every document of the posting in the journal, the child's
    // rows (never chosen) still entered.
    EXPECT_EQ(dziennik.size(), static_cast<std::size_t>(Ile));
    EXPECT_EQ(wpisy.size(), static_cast<std::size_t>(dopisanych));
    for (const std::string& u : dziennik)
        EXPECT_EQ(u.rfind("rodzic-", 0), 0u) << u;
}

TEST(KryteriumKsiegowania, TrzyPostacieTekstu)
{
    EXPECT_EQ(Kryterium::zTekstu(".T.")->tekst(), ".T.");
    EXPECT_EQ(Kryterium::miesiaca(3).tekst(), "FIELD->MIES_KS==3");
    EXPECT_EQ(Kryterium::rekordu(17).tekst(), "XqlRecNo()==17");
    EXPECT_EQ(Kryterium::zTekstu("FIELD->MIES_KS==11")->tekst(), "FIELD->MIES_KS==11");
    EXPECT_EQ(Kryterium::zTekstu("XqlRecNo()==5")->tekst(), "XqlRecNo()==5");
    for (const char* zly : {"", ".F.", "FIELD->MIES_KS==", "XqlRecNo()==5 .OR. .T.", "FIELD->ROK==2025"})
        EXPECT_FALSE(Kryterium::zTekstu(zly).has_value()) << zly;
}

} // namespace
