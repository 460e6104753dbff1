// The entered-documents window over WPISY: the computed column texts and which columns a
// company gets, the buttons, the register filter and title, marking with its row colour,
// deletion of the current or the marked documents, cloning, dropped files, and the posting
// buttons reaching KsiegowanieWpisow (closed-period "no" keeps everything; marked rows).
#include "ksiegi/journal/PlanWpisow.h"

#include "basekit/Ewidencje.h"
#include "basekit/FunkcjeKsiegowe.h"
#include "corekit/GlowneOkno.h"
#include "corekit/OknoNormalne.h"
#include "corekit/PoleTekstowe.h"
#include "gui/Pilot.h"
#include "corekit/OknoZZalacznikami.h"
#include "corekit/ProstaPrzegladarka.h"
#include "corekit/RamkaPrzyciskow.h"
#include "gui/OknoBazowe.h"
#include "ksiegi/entry/EdycjaWpisu.h"
#include "runtime/NameRegistry.h"
#include "support/ListaDokumentow.h"

#include "gui/Nakladanie.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCoreApplication>
#include <QEvent>

#include <algorithm>
#include <fstream>

using ksiegi::PlanWpisow;
using testy::D;
using testy::Dok;

namespace {

class PlanWpisowTest : public testy::ListaDokumentowTest {
protected:
    std::unique_ptr<PlanWpisow> lista()
    {
        auto p = std::make_unique<PlanWpisow>();
        EXPECT_TRUE(p->init());
        return p;
    }
    // The column with this title (lines joined by CR); 0 when the list has none.
    static int kolumna(const PlanWpisow& p, const std::string& tytul)
    {
        for (int c = 1; c <= p.Przegladarka->colCount(); ++c)
            if (p.Przegladarka->kolumna(c).naglowek == tytul)
                return c;
        return 0;
    }
    static std::string komorka(const PlanWpisow& p, int wiersz, const std::string& tytul)
    {
        const int c = kolumna(p, tytul);
        EXPECT_NE(c, 0) << tytul;
        return c ? p.Przegladarka->tekstKomorki(wiersz, c) : std::string();
    }
    // NUMER_DOK of the live rows of WPISY, in record order.
    static std::vector<std::string> numery(std::string_view tabela = "WPISY")
    {
        std::vector<std::string> n;
        auto t = tbl::openTable(*tbl::Dictionary::instance().find(tabela));
        for (t->goTop(); !t->eof(); t->skip())
            n.push_back(t->getC("NUMER_DOK"));
        return n;
    }
};

TEST_F(PlanWpisowTest, TekstyKolumnOdliczeniaKUPINajmu)
{
    dopisz("WPISY", Dok("u-1", "K8", 8, 2, "100", {}, rt::Date(2025, 3, 10), 3, {{"BEZKUP_P", rt::Value(D("25"))}}));
    dopisz("WPISY", Dok("u-2", "K10", 10, 2, "100", {}, rt::Date(2025, 3, 10), 3,
                        {{"BEZKUP_P", rt::Value(D("25"))}, {"BEZODL_P", rt::Value(D("50"))}}));
    dopisz("WPISY", Dok("u-3", "S1", 7, 1, "100", {}, rt::Date(2025, 3, 10), 3,
                        {{"BEZODL_P", rt::Value(D("50"))}, {"NAJEM_TYP", rt::Value(1)}}));
    dopisz("WPISY", Dok("u-4", "Z5", 13, 5, "100", {}, rt::Date(2025, 3, 10), 3,
                        {{"BEZODL_P", rt::Value(D("0"))}, {"NAJEM_TYP", rt::Value(2)}}));
    auto p = lista();
    ASSERT_EQ(p->Przegladarka->iloscWierszy(), 4);
    struct Przypadek {
        int wiersz;
        std::string numer, kup, odliczenie, najem;
    };
    for (const Przypadek& c : {Przypadek{1, "K8", "", "100%", "Brak"}, Przypadek{2, "K10", "75.00%", "50%", "Brak"},
                               Przypadek{3, "S1", "", "", "Przychód"}, Przypadek{4, "Z5", "100.00%", "100%", "Koszt"}}) {
        SCOPED_TRACE(c.numer);
        EXPECT_EQ(komorka(*p, c.wiersz, "Numer\rdokumentu"), c.numer);
        EXPECT_EQ(komorka(*p, c.wiersz, "KUP"), c.kup);
        EXPECT_EQ(komorka(*p, c.wiersz, "Odliczenie\rVAT"), c.odliczenie);
        EXPECT_EQ(komorka(*p, c.wiersz, "Najem\rpodnajem,\rdzierżawa"), c.najem);
    }
}

// Which columns and buttons a company gets.
TEST_F(PlanWpisowTest, KolumnyIPrzyciskiWedlugFirmy)
{
    struct Przypadek {
        const char* opis;
        int rok;
        bool wVat;
        bool ryczalt;
        bool rejestry;
        std::vector<std::string> sa, brak;
    };
    const std::vector<Przypadek> przypadki{
        {"VAT 2025", 2025, true, false, false, {"Netto", "VAT", "MV", "Odliczenie\rVAT", "KUP", "Uwagi"},
         {"Typ\rKSeF", "Numer\rKSeF", "Numer\rewidencji", "Stawka\rryczałtu"}},
        {"2026", 2026, true, false, false, {"Typ\rKSeF", "Numer\rKSeF"}, {}},
        {"bez VAT", 2025, false, false, false, {"Brutto", "KUP"},
         {"Netto", "VAT", "MV", "Data ob.\rpodatkowego", "Rejestr\rVAT", "Transakcja", "Oznaczenie\rdokumentu\rVAT",
          "Odliczenie\rVAT"}},
        {"ryczałt", 2025, true, true, false, {"Stawka\rryczałtu"}, {"KUP"}},
        {"ewidencje", 2025, true, false, true, {"Numer\rewidencji"}, {}},
    };
    for (const Przypadek& c : przypadki) {
        SCOPED_TRACE(c.opis);
        rt::Zmienne::instance().set("RokKsiegowy", c.rok);
        rt::Zmienne::instance().set("Ryczalt", c.ryczalt);
        firmaZ({{"WVAT", c.wVat}, {"RYCZALT", c.ryczalt}});
        if (c.rejestry)
            ewidencje();
        auto p = lista();
        for (const std::string& t : c.sa)
            EXPECT_NE(kolumna(*p, t), 0) << t;
        for (const std::string& t : c.brak)
            EXPECT_EQ(kolumna(*p, t), 0) << t;
        EXPECT_EQ(p->Przegladarka->kolumna(1).szerokosc, 1);   // the icon column first
        EXPECT_TRUE(p->Przegladarka->kolumna(kolumna(*p, "NIP")).ukryta);
        EXPECT_FALSE(p->Przegladarka->kolumna(kolumna(*p, "Uwagi")).ukryta);   // DBF files
        const auto przyciski = gui::Pilot::przyciski(*p);
        const bool ewidencja = std::count(przyciski.begin(), przyciski.end(), "Ewidencja") > 0;
        EXPECT_EQ(ewidencja, c.rejestry);
        for (const char* b : {"Nowy", "Klonuj", "Edytuj", "Zaznacz", "Z/O zmień", "Drukuj", "Księguj", "Inne", "Usuń"})
            EXPECT_EQ(std::count(przyciski.begin(), przyciski.end(), b), 1) << b;
        // The panel of the current document and the buttons: nothing lies on anything.
        gui::Pilot::obsluzZdarzenia();
        const auto n = gui::nakladajaceKontrolki(*p);
        EXPECT_TRUE(n.empty()) << gui::opisz(n);
        p->destroy();
    }
}

TEST_F(PlanWpisowTest, FiltrEwidencjiITytul)
{
    ewidencje();
    for (int n : {0, 1, 1, 2})
        dopisz("WPISY", Dok("u", "E" + std::to_string(n), 7, 0, "1", {}, rt::Date(2025, 3, 10), 3,
                            {{"NR_EWID", rt::Value(n)}}));
    struct Przypadek {
        int pokaz;
        int wierszy;
        std::string tytul;
    };
    for (const Przypadek& c : {Przypadek{basekit::Ewidencje::WSZYSTKIE, 4, PlanWpisow::Tytul},
                               Przypadek{basekit::Ewidencje::BRAK, 1, PlanWpisow::Tytul},
                               Przypadek{1, 2, std::string(PlanWpisow::Tytul) + " [" + basekit::Ewidencje::pelenNumer(1) + "]"}}) {
        SCOPED_TRACE(c.pokaz);
        basekit::Ewidencje::ustawPokazNumerEwidencji(c.pokaz);
        auto p = lista();
        EXPECT_EQ(p->Przegladarka->iloscWierszy(), c.wierszy);
        EXPECT_EQ(p->title(), c.tytul);
        EXPECT_EQ(p->Przegladarka->biezacyWiersz(), c.wierszy);   // the last row
        // Another register shown: the focus refilters.
        if (c.pokaz == 1) {
            basekit::Ewidencje::ustawPokazNumerEwidencji(2);
            p->setInputFocus();
            EXPECT_EQ(p->Przegladarka->iloscWierszy(), 1);
            EXPECT_EQ(p->Przegladarka->tekstKomorki(1, kolumna(*p, "Numer\rdokumentu")), "E2");
        }
        p->destroy();
    }
    basekit::Ewidencje::ustawPokazNumerEwidencji(basekit::Ewidencje::WSZYSTKIE);
}

TEST_F(PlanWpisowTest, ZaznaczanieKolorWiersza)
{
    for (const char* n : {"A", "B", "C"})
        dopisz("WPISY", Dok(n, n, 7));
    auto p = lista();
    p->Przegladarka->wybierzWiersz(2);
    gui::Pilot::nacisnij(*p, "Zaznacz");
    EXPECT_TRUE(p->zaznaczony());
    EXPECT_EQ(p->iloscZaznaczonych(), 1);
    p->Przegladarka->wybierzWiersz(3);
    gui::Pilot::nacisnij(*p, "Z/O zmień");
    EXPECT_EQ(p->zaznaczoneRekordy(), (std::vector<std::int64_t>{2, 3}));
    // The marked rows take the marking background, the others none.
    for (std::uint32_t r : {1u, 2u, 3u}) {
        tbl::WorkAreas::instance().find(p->WorkSpace)->goTo(r);
        tbl::WorkAreas::instance().select(p->WorkSpace);
        const rt::Value kolor = p->Przegladarka->colorBlock();
        if (r == 1)
            EXPECT_TRUE(kolor.isNil());
        else
            EXPECT_EQ(kolor.asArray().at(1), rt::Value(ksiegi::PlanDokumentu::KolorZaznaczenia)) << r;
    }
    gui::Pilot::nacisnij(*p, "Z/O zmień");   // on row 3 still: unmarked
    EXPECT_EQ(p->zaznaczoneRekordy(), std::vector<std::int64_t>{2});
}

TEST_F(PlanWpisowTest, UsuwanieBiezacegoIZaznaczonych)
{
    for (const char* n : {"A", "B", "C", "D"})
        dopisz("WPISY", Dok(n, n, 7));
    auto p = lista();

    // No marks: the document's own question; "no" keeps it.
    p->Przegladarka->wybierzWiersz(1);
    komunikaty->answer(false);
    gui::Pilot::nacisnij(*p, "Usuń");
    ASSERT_EQ(komunikaty->texts().size(), 1u);
    EXPECT_EQ(komunikaty->texts()[0].rfind("Czy jesteś pewien, że chcesz usunąć zaznaczony dokument A z dnia ", 0), 0u);
    EXPECT_EQ(numery(), (std::vector<std::string>{"A", "B", "C", "D"}));

    // Two marked: one question for all, "no" deletes nothing, "yes" both and only them.
    p->zaznaczRekord(2);
    p->zaznaczRekord(4);
    komunikaty->clear();
    komunikaty->answer(false);
    gui::Pilot::nacisnij(*p, "Usuń");
    EXPECT_EQ(komunikaty->texts(), std::vector<std::string>{PlanWpisow::PytanieUsuniecia});
    EXPECT_EQ(numery().size(), 4u);
    komunikaty->clear();
    komunikaty->answer(true);
    gui::Pilot::nacisnij(*p, "Usuń");
    EXPECT_EQ(komunikaty->texts(), std::vector<std::string>{PlanWpisow::PytanieUsuniecia});
    EXPECT_EQ(numery(), (std::vector<std::string>{"A", "C"}));
    EXPECT_EQ(p->Przegladarka->iloscWierszy(), 2);
    EXPECT_FALSE(p->przynajmniejJedenZaznaczony());
    EXPECT_EQ(komunikaty->pendingAnswers(), 0u);
}

TEST_F(PlanWpisowTest, KsiegujBezZaznaczenOkresZamknietyNieZostawiaWszystko)
{
    for (int i = 1; i <= 10; ++i)
        dopisz("WPISY", Dok("uid-" + std::to_string(i), "FZ " + std::to_string(i), 7, 0, "100", {},
                            rt::Date(2025, i == 5 ? 2 : 3, 10 + i), i == 5 ? 2 : 3));
    ustawienia->set("ZAMK_DATA", rt::Date(2025, 2, 28));
    auto p = lista();
    gui::OknoBazowe::poPokazaniuModalnego([](gui::OknoBazowe& o) { gui::Pilot::nacisnij(o, "Wszystkie dokumenty"); });
    komunikaty->answer(true);    // the confirmation
    komunikaty->answer(false);   // FZ 5 lies in the closed period
    gui::Pilot::nacisnij(*p, "Księguj");
    EXPECT_EQ(komunikaty->pendingAnswers(), 0u);
    ASSERT_EQ(komunikaty->texts().size(), 2u) << ::testing::PrintToString(komunikaty->texts());
    EXPECT_EQ(komunikaty->texts()[0], ksiegi::KsiegowanieWpisow::Pytanie);
    EXPECT_EQ(komunikaty->texts()[1].rfind("Dokument FZ 5 ", 0), 0u);
    EXPECT_EQ(numery().size(), 10u);
    EXPECT_TRUE(numery("DZIENNIK").empty());
}

TEST_F(PlanWpisowTest, KsiegujZaznaczoneJednoPytanie)
{
    for (const char* n : {"A", "B", "C"})
        dopisz("WPISY", Dok(n, n, 7));
    auto p = lista();
    p->zaznaczRekord(1);
    p->zaznaczRekord(3);
    p->Przegladarka->wybierzWiersz(2);
    komunikaty->answer(true);
    gui::Pilot::nacisnij(*p, "Księguj");
    EXPECT_EQ(komunikaty->texts(), std::vector<std::string>{ksiegi::KsiegowanieWpisow::Pytanie});
    EXPECT_EQ(numery(), std::vector<std::string>{"B"});
    EXPECT_EQ(numery("DZIENNIK"), (std::vector<std::string>{"A", "C"}));
    EXPECT_EQ(p->Przegladarka->iloscWierszy(), 1);
    EXPECT_FALSE(p->przynajmniejJedenZaznaczony());
}

TEST_F(PlanWpisowTest, KlonowanieNieRuszaZrodla)
{
    dopisz("WPISY", Dok("u-zrodla", "FZ 9/2025", 10, 0, "250", {}, rt::Date(2025, 3, 14), 3));
    auto p = lista();
    const auto przed = numery();
    ksiegi::EdycjaWpisu* e = p->klonuj();
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->title(), PlanWpisow::TytulKlonowania);
    EXPECT_EQ(e->Rekord, 0);   // saving appends a new document
    EXPECT_EQ(e->numerDokumentu(), "FZ 9/2025");
    EXPECT_EQ(e->dataDokumentu(), rt::Date(2025, 3, 14));
    EXPECT_NE(e->cUID, "u-zrodla");
    EXPECT_FALSE(e->cUID.empty());
    EXPECT_EQ(numery(), przed);
    e->destroy();

    // At the end of the list nothing opens.
    tbl::WorkArea* a = tbl::WorkAreas::instance().find(p->WorkSpace);
    a->goBottom();
    a->skip(1);
    EXPECT_EQ(p->klonuj(), nullptr);
}

TEST_F(PlanWpisowTest, UpuszczonePliki)
{
    auto p = lista();
    EXPECT_EQ(p->utworzZPliku({}), nullptr);
    EXPECT_EQ(p->utworzZPliku({"/tmp/a.pdf", "/tmp/b.pdf"}), nullptr);
    EXPECT_EQ(komunikaty->texts(), (std::vector<std::string>{PlanWpisow::BrakPlikow, PlanWpisow::JedenPlik}));
    EXPECT_EQ(p->oknoEdycji(), nullptr);
    const std::filesystem::path skan = katalog / "skan.jpg";
    std::ofstream(skan) << "obraz";
    ksiegi::EdycjaWpisu* e = p->utworzZPliku({skan.string()});
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->title(), PlanWpisow::TytulNowego);
    EXPECT_EQ(e->Rekord, 0);
    // The file is filed under the document once it is saved with its number.
    e->ustawNumerDokumentu("FZ 12/2025");
    e->bNaOk(rt::Value(1));
    const auto pliki = corekit::OknoZZalacznikami::zalaczniki("Dokument ksiegowy", e->identyfikatorDokumentu(), 0);
    ASSERT_EQ(pliki.size(), 1u);
    std::ifstream kopia(pliki[0]);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kopia), {}), "obraz");
    EXPECT_EQ(komunikaty->texts().size(), 2u);   // no failure added
    e->destroy();
}

TEST_F(PlanWpisowTest, OknoPoNazwie)
{
    ASSERT_TRUE(rt::classExists("PlanWpisow"));
    EXPECT_EQ(rt::createByClassName("PlanWpisow"), rt::Value(true));
    // The same list a second time: the open one comes forward, nothing new is made.
    EXPECT_TRUE(rt::createByClassName("PlanWpisow").isNil());
}

// A document that comes into WPISY from elsewhere (un-posted in the journal) shows in the
// list when the user comes back to it, the list standing on the row it stood on.
TEST_F(PlanWpisowTest, DokumentOdksiegowanyGdzieIndziejWidacPoPowrocie)
{
    dopisz("WPISY", Dok("a", "A", 7));
    dopisz("WPISY", Dok("b", "B", 7));
    auto p = lista();
    p->Przegladarka->wybierzWiersz(1);
    ASSERT_EQ(p->Przegladarka->iloscWierszy(), 2);
    dopisz("WPISY", Dok("c", "ODKSIEGOWANY", 7));
    basekit::FunkcjeKsiegowe::zmianaWDokumentachKsiegowych("WPISY");
    p->setInputFocus();
    ASSERT_EQ(p->Przegladarka->iloscWierszy(), 3);
    EXPECT_EQ(p->Przegladarka->tekstKomorki(3, kolumna(*p, "Numer\rdokumentu")), "ODKSIEGOWANY");
    EXPECT_EQ(p->Przegladarka->biezacyWiersz(), 1);
    // A change of another table reads nothing again.
    dopisz("WPISY", Dok("d", "BEZ ZAWIADOMIENIA", 7));
    basekit::FunkcjeKsiegowe::zmianaWDokumentachKsiegowych("DZIENNIK");
    p->setInputFocus();
    EXPECT_EQ(p->Przegladarka->iloscWierszy(), 3);
    p->destroy();
}

// When the main window becomes active again (a chooser or a message box closed), Qt tells
// every widget in it: the list must not take the focus then, or it comes in front of the
// editor opened from it that the user works in.
TEST_F(PlanWpisowTest, ListaNieWychodziPrzedEdytorPoPonownejAktywacjiGlownegoOkna)
{
    auto glowne = std::make_unique<corekit::GlowneOkno>();
    glowne->create();
    glowne->ustawRozmiarKlienta(gui::Size(1000, 700));
    glowne->show();
    gui::Pilot::obsluzZdarzenia();
    dopisz("WPISY", Dok("a", "A", 7));
    auto p = lista();
    gui::Pilot::obsluzZdarzenia();
    ASSERT_EQ(glowne->aktywne(), p.get());

    auto e = std::make_unique<corekit::OknoNormalne>(gui::Size(500, 300), "Nowy wprowadzany dokument");
    e->create();
    (new corekit::PoleTekstowe(e->drawingArea(), gui::Pos(10, 270), gui::Size(100, 20)))->create();
    e->ustawOtwierajacy(p.get());
    e->show();
    gui::Pilot::obsluzZdarzenia();
    ASSERT_EQ(glowne->aktywne(), e.get());

    QEvent aktywacja(QEvent::WindowActivate);
    QCoreApplication::sendEvent(p->widget(), &aktywacja);
    gui::Pilot::obsluzZdarzenia();
    EXPECT_EQ(glowne->aktywne(), e.get());

    e->destroy();
    p->destroy();
    glowne->Destroy();
    gui::Pilot::obsluzZdarzenia();
}

} // namespace
