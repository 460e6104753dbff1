// Posting a document (WPISY -> DZIENNIK) and taking it back, field for field; a second
// posting and a held lock never make a second copy; a process killed between the copy and
// the delete leaves the document, after the repair, in exactly one table; the editor's
// posting question and the silent editors' tables, also for another accounting year.
#include "ksiegi/entry/EdycjaWpisu.h"
#include "ksiegi/entry/KsiegowanieDokumentu.h"
#include "ksiegi/entry/ZapisKsiegowy.h"
#include "support/DaneWpisow.h"

#include "gui/Pilot.h"
#include "runtime/Zmienne.h"

#include <gtest/gtest.h>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

using ksiegi::KsiegowanieDokumentu;
using rt::Date;
using rt::Decimal;
using Wynik = KsiegowanieDokumentu::Wynik;

namespace {

Decimal D(const char* t) { return *Decimal::parse(t); }

// A table of the year opened for the test, closed at the end of the scope.
struct Otwarta {
    explicit Otwarta(std::string_view tabela, const std::filesystem::path& folder = {})
    {
        tbl::OpenOptions o;
        o.folder = folder;
        n = tbl::OTWORZZBIOR(tabela, o);
    }
    ~Otwarta() { tbl::ZAMKNIJZBIOR(n); }
    tbl::WorkArea& operator*() const { return *tbl::WorkAreas::instance().find(n); }
    tbl::WorkArea* operator->() const { return tbl::WorkAreas::instance().find(n); }
    int n;
};

std::vector<rt::Value> pola(const tbl::WorkArea& a)
{
    std::vector<rt::Value> w;
    for (std::size_t i = 0; i < a.fields().size(); ++i)
        w.push_back(a.get(static_cast<int>(i)));
    return w;
}

// The live records of a table, as their UIDs.
std::vector<std::string> uidy(std::string_view tabela, const std::filesystem::path& folder = {})
{
    Otwarta t(tabela, folder);
    std::vector<std::string> w;
    for (t->goTop(); !t->eof(); t->skip())
        w.push_back(t->getC("UID"));
    return w;
}

// An entered document written straight into WPISY; answers its record number.
std::uint32_t wpiszDokument(const std::string& numer, const std::string& uid)
{
    Otwarta w(ksiegi::ZapisKsiegowy::WPISY);
    EXPECT_TRUE(w->append());
    w->put("UID", uid);
    w->put("NUMER_DOK", numer);
    w->put("NAZWA_SKR", std::string("HURTPOL"));
    w->put("DATA", Date(2025, 3, 10));
    w->put("ROK", 2025);
    w->put("MIES_KS", 3);
    w->put("DZIEN", 12);
    w->put("OPIS", std::string("Zakup towarów handlowych"));
    w->put("VAT22", D("230.00"));
    w->put("K_10", D("1200.00"));
    w->put("KONTO", 401);
    const std::uint32_t r = w->recNo();
    w->recUnlock();
    return r;
}

class KsiegowanieWpisuTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        komunikaty = std::make_shared<rt::ScriptedMessages>();
        rt::setMessageFace(komunikaty);
    }
    void TearDown() override
    {
        KsiegowanieDokumentu::poSkopiowaniu() = nullptr;
        rt::setMessageFace(nullptr);
    }
    testy::KatalogDanych katalog;
    std::shared_ptr<rt::ScriptedMessages> komunikaty;
};

TEST_F(KsiegowanieWpisuTest, KsiegowanieIOdksiegowaniePrzenosiDokumentPolePoPolu)
{
    const std::uint32_t r = wpiszDokument("FZ 1/2025", "uid-1");
    std::vector<rt::Value> przed;
    {
        Otwarta w(ksiegi::ZapisKsiegowy::WPISY);
        w->goTo(r);
        przed = pola(*w);
        EXPECT_EQ(KsiegowanieDokumentu::zaksieguj(*w), Wynik::Przeniesiony);
    }
    EXPECT_TRUE(uidy(ksiegi::ZapisKsiegowy::WPISY).empty());
    {
        Otwarta d(ksiegi::ZapisKsiegowy::DZIENNIK);
        d->goTop();
        ASSERT_FALSE(d->eof());
        EXPECT_EQ(pola(*d), przed);
        d->skip();
        EXPECT_TRUE(d->eof());
        d->goTop();
        EXPECT_EQ(KsiegowanieDokumentu::odksieguj(*d), Wynik::Przeniesiony);
    }
    EXPECT_TRUE(uidy(ksiegi::ZapisKsiegowy::DZIENNIK).empty());
    Otwarta w(ksiegi::ZapisKsiegowy::WPISY);
    w->goTop();
    ASSERT_FALSE(w->eof());
    EXPECT_EQ(pola(*w), przed);
}

TEST_F(KsiegowanieWpisuTest, DrugieKsiegowanieIBlokadaNigdyNieDajaDrugiejKopii)
{
    const std::uint32_t r = wpiszDokument("FZ 2/2025", "uid-2");
    // Two users stand on the same entered document.
    Otwarta pierwszy(ksiegi::ZapisKsiegowy::WPISY);
    Otwarta drugi(ksiegi::ZapisKsiegowy::WPISY);
    pierwszy->goTo(r);
    drugi->goTo(r);

    // While the second holds the record, the first moves nothing.
    ASSERT_TRUE(drugi->recLock());
    EXPECT_EQ(KsiegowanieDokumentu::zaksieguj(*pierwszy), Wynik::Zablokowany);
    EXPECT_EQ(uidy(ksiegi::ZapisKsiegowy::WPISY), std::vector<std::string>{"uid-2"});
    EXPECT_TRUE(uidy(ksiegi::ZapisKsiegowy::DZIENNIK).empty());
    drugi->recUnlock();

    EXPECT_EQ(KsiegowanieDokumentu::zaksieguj(*pierwszy), Wynik::Przeniesiony);
    EXPECT_EQ(KsiegowanieDokumentu::zaksieguj(*drugi), Wynik::JuzPrzeniesiony);
    EXPECT_EQ(KsiegowanieDokumentu::zaksieguj(*pierwszy), Wynik::JuzPrzeniesiony);
    EXPECT_TRUE(uidy(ksiegi::ZapisKsiegowy::WPISY).empty());
    EXPECT_EQ(uidy(ksiegi::ZapisKsiegowy::DZIENNIK), std::vector<std::string>{"uid-2"});

    // An entered copy of a document the journal already holds is removed, not copied again.
    const std::uint32_t kopia = wpiszDokument("FZ 2/2025", "uid-2");
    Otwarta w(ksiegi::ZapisKsiegowy::WPISY);
    w->goTo(kopia);
    EXPECT_EQ(KsiegowanieDokumentu::zaksieguj(*w), Wynik::JuzPrzeniesiony);
    EXPECT_TRUE(uidy(ksiegi::ZapisKsiegowy::WPISY).empty());
    EXPECT_EQ(uidy(ksiegi::ZapisKsiegowy::DZIENNIK), std::vector<std::string>{"uid-2"});
}

TEST_F(KsiegowanieWpisuTest, DokumentBezUIDDostajeGoPrzedPrzeniesieniem)
{
    const std::uint32_t r = wpiszDokument("FZ 3/2025", "");
    {
        Otwarta w(ksiegi::ZapisKsiegowy::WPISY);
        w->goTo(r);
        EXPECT_EQ(KsiegowanieDokumentu::zaksieguj(*w), Wynik::Przeniesiony);
    }
    const std::vector<std::string> d = uidy(ksiegi::ZapisKsiegowy::DZIENNIK);
    ASSERT_EQ(d.size(), 1u);
    EXPECT_FALSE(d[0].empty());
}

// The child process is killed (SIGKILL, no clean-up of any kind) right after the copy was
// written and before the source was deleted; the parent then runs the repair.
TEST_F(KsiegowanieWpisuTest, ZabityProcesMiedzyKopiaAUsunieciemPoNaprawieJedenDokument)
{
    struct Przypadek {
        const char* nazwa;
        bool odksiegowanie;
    };
    for (const Przypadek& p : {Przypadek{"księgowanie", false}, Przypadek{"odksięgowanie", true}}) {
        SCOPED_TRACE(p.nazwa);
        tbl::WorkAreas::instance().closeAll();
        std::filesystem::remove(katalog.korzen() / "2025" / "WPISY.dbf");
        std::filesystem::remove(katalog.korzen() / "2025" / "DZIENNIK.dbf");
        const std::uint32_t r = wpiszDokument("FZ 4/2025", "uid-4");
        if (p.odksiegowanie) {
            Otwarta w(ksiegi::ZapisKsiegowy::WPISY);
            w->goTo(r);
            ASSERT_EQ(KsiegowanieDokumentu::zaksieguj(*w), Wynik::Przeniesiony);
        }
        std::vector<rt::Value> przed;
        {
            Otwarta t(p.odksiegowanie ? ksiegi::ZapisKsiegowy::DZIENNIK : ksiegi::ZapisKsiegowy::WPISY);
            t->goTop();
            przed = pola(*t);
        }
        tbl::WorkAreas::instance().closeAll();

        const pid_t dziecko = ::fork();
        ASSERT_GE(dziecko, 0);
        if (dziecko == 0) {
            KsiegowanieDokumentu::poSkopiowaniu() = [] { ::kill(::getpid(), SIGKILL); };
            Otwarta t(p.odksiegowanie ? ksiegi::ZapisKsiegowy::DZIENNIK : ksiegi::ZapisKsiegowy::WPISY);
            t->goTop();
            p.odksiegowanie ? KsiegowanieDokumentu::odksieguj(*t) : KsiegowanieDokumentu::zaksieguj(*t);
            ::_exit(0);   // the hook did not run: the parent sees exit status 0 and fails
        }
        int status = 0;
        ASSERT_EQ(::waitpid(dziecko, &status, 0), dziecko);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

        // Killed between the two steps: the copy is there and the source was not deleted.
        EXPECT_EQ(uidy(ksiegi::ZapisKsiegowy::WPISY), std::vector<std::string>{"uid-4"});
        EXPECT_EQ(uidy(ksiegi::ZapisKsiegowy::DZIENNIK), std::vector<std::string>{"uid-4"});
        // A blank journal row, as a copy killed before its fields were written leaves it,
        // and a blank entered row, as a killed append leaves it; a row with no UID, number
        // or contractor that still holds an amount is data and stays.
        {
            Otwarta d(ksiegi::ZapisKsiegowy::DZIENNIK);
            ASSERT_TRUE(d->append());
            d->recUnlock();
            ASSERT_TRUE(d->append());
            d->put("NETTO0", rt::Decimal(12LL));
            d->recUnlock();
            Otwarta w(ksiegi::ZapisKsiegowy::WPISY);
            ASSERT_TRUE(w->append());
            w->recUnlock();
        }
        const auto wierszy = [](std::string_view tabela) {
            Otwarta t(tabela);
            int n = 0;
            for (t->goTop(); !t->eof(); t->skip())
                ++n;
            return n;
        };
        const int wDziennikuPrzed = wierszy(ksiegi::ZapisKsiegowy::DZIENNIK);

        EXPECT_EQ(KsiegowanieDokumentu::uporzadkuj(), 3);
        EXPECT_EQ(wierszy(ksiegi::ZapisKsiegowy::DZIENNIK), wDziennikuPrzed - 1) << "only the blank journal row goes";
        EXPECT_TRUE(uidy(ksiegi::ZapisKsiegowy::WPISY).empty());
        EXPECT_EQ(uidy(ksiegi::ZapisKsiegowy::DZIENNIK), (std::vector<std::string>{"uid-4", ""}));
        Otwarta d(ksiegi::ZapisKsiegowy::DZIENNIK);
        d->goTop();
        EXPECT_EQ(pola(*d), przed);
        d->goBottom();
        EXPECT_EQ(d->getN("NETTO0"), rt::Decimal(12LL));
        // A second repair finds nothing more to do.
        EXPECT_EQ(KsiegowanieDokumentu::uporzadkuj(), 0);
    }
}

// --- The editor -------------------------------------------------------------------------

class KsiegowanieEdytoraTest : public KsiegowanieWpisuTest {
protected:
    void SetUp() override
    {
        gui::Pilot::aplikacja();
        KsiegowanieWpisuTest::SetUp();
    }
    static void wypelnij(ksiegi::EdycjaWpisu& e, const Date& ksiegowania = Date(2025, 3, 12))
    {
        e.ustawKontrahenta("HURTPOL")
            .ustawDaneKontrahenta({"Hurtpol Sp. z o.o.", "ul. Długa 5", "00-001", "Warszawa", "", "PL", "5260250274"})
            .ustawNumerDokumentu("FZ 12/03/2025")
            .ustawDate(ksiegowania)
            .ustawDateKsiegowania(ksiegowania)
            .ustawDateZdarzeniaGospodarczego(ksiegowania)
            .ustawDateOtrzymania(ksiegowania)
            .ustawMiesiacZaliczeniaDoVAT(ksiegowania)
            .ustawOpis("Zakup towarów handlowych")
            .ustawKonto(401)
            .ustawRejestr(2)
            .ustawKolumnePKPiR(10)
            .ustawKwoty({{"22", {D("1000.00"), D("230.00")}}}, {{"K_10", D("1000.00")}})
            .ustawFormePlatnosci("karta płatnicza");
        e.WlaczeniePol();
    }
    testy::ZaplatyTestowe zaplaty;
};

TEST_F(KsiegowanieEdytoraTest, PytanieOKsiegowaniuIJegoWarunki)
{
    static const std::string pytanie = "Czy chcesz od razu zaksięgować dokument?\r\n\r\n"
                                       "Niezaksięgowany dokument zostanie umieszczony w oknie wprowadzania dokumentów.";
    struct Przypadek {
        const char* nazwa;
        bool rozliczenie;        // settlement-only mode: posted without the question
        bool pozwalaj;           // lPozwalajZaksiegowacDokument
        std::optional<bool> odpowiedz;
        bool wDzienniku;
    };
    const Przypadek przypadki[] = {
        {"tak", false, true, true, true},
        {"nie", false, true, false, false},
        {"tylko rozliczenie", true, true, std::nullopt, true},
        {"nie wolno księgować", false, false, std::nullopt, false},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        tbl::WorkAreas::instance().closeAll();
        std::filesystem::remove(katalog.korzen() / "2025" / "WPISY.dbf");
        std::filesystem::remove(katalog.korzen() / "2025" / "DZIENNIK.dbf");
        komunikaty->clear();
        {
            ksiegi::EdycjaWpisu e("Wprowadzanie dokumentu");
            ASSERT_TRUE(e.Init());
            e.lPozwalajZaksiegowacDokument = p.pozwalaj;
            wypelnij(e);
            e.ustawKwote(D("1230.00"));
            if (p.rozliczenie)
                e.tylkoRozliczenie = true;
            if (p.odpowiedz)
                komunikaty->answer(*p.odpowiedz);
            ASSERT_TRUE(e.Ok()) << ::testing::PrintToString(komunikaty->texts());
        }
        const std::vector<std::string> pytania(p.odpowiedz ? 1 : 0, pytanie);
        EXPECT_EQ(komunikaty->texts(), pytania);
        EXPECT_EQ(uidy(ksiegi::ZapisKsiegowy::DZIENNIK).size(), p.wDzienniku ? 1u : 0u);
        EXPECT_EQ(uidy(ksiegi::ZapisKsiegowy::WPISY).size(), p.wDzienniku ? 0u : 1u);
    }
}

TEST_F(KsiegowanieEdytoraTest, EdytoryUkryteZapisujaDoSwoichTabelITakzeInnegoRoku)
{
    struct Przypadek {
        const char* nazwa;
        bool bezKsiegowania;
        Date ksiegowania;
        const char* tabela;
        int rok;
    };
    const Przypadek przypadki[] = {
        {"księgujący", false, Date(2025, 3, 12), "DZIENNIK", 2025},
        {"bez księgowania", true, Date(2025, 3, 12), "WPISY", 2025},
        {"księgujący, poprzedni rok", false, Date(2024, 12, 30), "WPISY", 2024},
        {"bez księgowania, poprzedni rok", true, Date(2024, 12, 30), "WPISY", 2024},
    };
    std::filesystem::create_directories(katalog.korzen() / "2024");
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        tbl::WorkAreas::instance().closeAll();
        for (const char* rok : {"2024", "2025"})
            for (const char* t : {"WPISY.dbf", "DZIENNIK.dbf"})
                std::filesystem::remove(katalog.korzen() / rok / t);
        komunikaty->clear();
        std::unique_ptr<ksiegi::EdycjaWpisuDyskretna> e;
        if (p.bezKsiegowania)
            e = std::make_unique<ksiegi::EdycjaWpisuDyskretnaBezKsiegowania>("Wprowadzanie zaimportowanego dokumentu");
        else
            e = std::make_unique<ksiegi::EdycjaWpisuDyskretna>("Wprowadzanie zaimportowanego dokumentu");
        ASSERT_TRUE(e->Init());
        EXPECT_TRUE(e->lUkryj);
        EXPECT_EQ(e->WewnetrznyZbior, p.bezKsiegowania ? "WPISY" : "DZIENNIK");
        wypelnij(*e, p.ksiegowania);
        EXPECT_TRUE(e->zapiszIZamknij()) << ::testing::PrintToString(komunikaty->texts());
        EXPECT_EQ(rt::Zmienne::instance().integer("RokKsiegowy"), 2025);
        e.reset();
        int razem = 0;
        for (int rok : {2024, 2025})
            for (std::string_view t : {ksiegi::ZapisKsiegowy::WPISY, ksiegi::ZapisKsiegowy::DZIENNIK}) {
                const std::size_t n = uidy(t, katalog.korzen() / std::to_string(rok)).size();
                razem += static_cast<int>(n);
                if (rok == p.rok && t == p.tabela) {
                    EXPECT_EQ(n, 1u) << t << " " << rok;
                    Otwarta a(t, katalog.korzen() / std::to_string(rok));
                    a->goTop();
                    EXPECT_EQ(a->getN("ROK"), Decimal(p.rok));
                }
            }
        EXPECT_EQ(razem, 1);
    }
}

TEST_F(KsiegowanieEdytoraTest, KsiegowanieNaprawiaPozostawionaKopie)
{
    // A posted document whose entered copy a killed posting left behind.
    const std::uint32_t r = wpiszDokument("FZ 9/2025", "uid-9");
    {
        Otwarta w(ksiegi::ZapisKsiegowy::WPISY);
        w->goTo(r);
        Otwarta d(ksiegi::ZapisKsiegowy::DZIENNIK);
        tbl::WorkAreas::instance().select(d.n);
        ASSERT_TRUE(tbl::COPYRECORDFAST(w.n));
        d->recUnlock();
    }
    ksiegi::EdycjaWpisu e("Wprowadzanie dokumentu");
    ASSERT_TRUE(e.Init());
    wypelnij(e);
    e.ustawKwote(D("1230.00"));
    komunikaty->answer(true);
    ASSERT_TRUE(e.Ok()) << ::testing::PrintToString(komunikaty->texts());
    EXPECT_TRUE(uidy(ksiegi::ZapisKsiegowy::WPISY).empty());
    std::vector<std::string> d = uidy(ksiegi::ZapisKsiegowy::DZIENNIK);
    ASSERT_EQ(d.size(), 2u);
    EXPECT_EQ(d[0], "uid-9");
    EXPECT_NE(d[1], "uid-9");
}

} // namespace
