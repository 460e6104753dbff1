// The duplicate finder: groups across the journal and the entries, each listed once under
// every status filter; the review mark and its filter; delete and un-post from the list;
// the sales and purchase settings; the window by name; a year of 5,000 documents.
#include "ksiegi/journal/PlanDuplikatow.h"

#include "corekit/CustomMenu.h"
#include "corekit/PoleZaznaczenia.h"
#include "corekit/PoleZwijane.h"
#include "corekit/ProstaPrzegladarka.h"
#include "ksiegi/entry/EdycjaWpisu.h"
#include "runtime/NameRegistry.h"
#include "support/ListaDokumentow.h"

#include <gtest/gtest.h>

#include <tuple>

using ksiegi::PlanDuplikatow;
using rt::Value;
using testy::Dok;

namespace {

// One listed row: group, table, record in that table, document number, reviewed.
using Wiersz = std::tuple<int, std::string, long, std::string, bool>;

Dok dok(const std::string& uid, const std::string& numer, const std::string& kontrahent = "HURTPOL",
        std::map<std::string, Value> inne = {})
{
    inne["NAZWA_SKR"] = Value(kontrahent);
    return Dok(uid, numer, 0, 0, "100", {}, rt::Date(2025, 3, 10), 3, std::move(inne));
}

class PlanDuplikatowTest : public testy::ListaDokumentowTest {
protected:
    void SetUp() override
    {
        ListaDokumentowTest::SetUp();
        rt::Zmienne::instance().set("BitmapYes", std::string("TAK"));
        rt::Zmienne::instance().set("BitmapNo", std::string("-"));
    }

    std::unique_ptr<PlanDuplikatow> otworz()
    {
        auto p = std::make_unique<PlanDuplikatow>();
        EXPECT_TRUE(p->init());
        return p;
    }

    static tbl::WorkArea& lista(const PlanDuplikatow& p) { return *tbl::WorkAreas::instance().find(p.WorkSpace); }

    static Wiersz wiersz(const tbl::WorkArea& a)
    {
        return {static_cast<int>(a.getN("DUPL_ID").toInt64()), a.getC("DUPL_TAB"),
                static_cast<long>(a.getN("DUPL_REK").toInt64()), a.getC("NUMER_DOK"), a.getL("ZDUPLDOK")};
    }

    // The rows the list shows under its filter, in work-table order.
    static std::vector<Wiersz> widoczne(const PlanDuplikatow& p)
    {
        tbl::WorkArea& a = lista(p);
        const std::uint32_t stal = a.eof() ? 0 : a.recNo();
        std::vector<Wiersz> w;
        for (a.goTop(); !a.eof(); a.skip())
            w.push_back(wiersz(a));
        if (stal != 0)
            a.goTo(stal);
        return w;
    }

    // Every row of the work table, whatever the filter.
    static std::vector<Wiersz> wszystkie(PlanDuplikatow& p)
    {
        lista(p).clearFilter();
        std::vector<Wiersz> w = widoczne(p);
        p.aktualizujFiltr();
        return w;
    }

    static void stanNa(PlanDuplikatow& p, int n)
    {
        tbl::WorkArea& a = lista(p);
        a.goTop();
        for (int i = 1; i < n; ++i)
            a.skip();
        tbl::WorkAreas::instance().select(p.WorkSpace);
        p.Przegladarka->refreshAll();
    }

    static Value pole(std::string_view tabela, std::uint32_t rekord, std::string_view nazwa)
    {
        auto t = tbl::openTable(*tbl::Dictionary::instance().find(tabela));
        t->goTo(rekord);
        return t->eof() ? Value() : t->get(nazwa);
    }

    static void zapisz(std::string_view tabela, std::uint32_t rekord, std::string_view nazwa, const Value& v)
    {
        auto t = tbl::openTable(*tbl::Dictionary::instance().find(tabela));
        t->goTo(rekord);
        ASSERT_TRUE(t->recLock());
        t->put(nazwa, v);
        t->flush();
        t->recUnlock();
    }

    static std::string zaksiegowany(const PlanDuplikatow& p, int wiersz)
    {
        return p.Przegladarka->tekstKomorki(wiersz, p.Przegladarka->colCount());
    }
};

TEST_F(PlanDuplikatowTest, GrupyZDziennikaIWpisowWKolejnosciSzukanych)
{
    dopisz("DZIENNIK", dok("u-d1", "FV 1/2025"));
    dopisz("DZIENNIK", dok("u-d2", "FV 2/2025"));
    dopisz("DZIENNIK", dok("u-d3", "FV 3/2025", "BETA", {{"NIP", Value(std::string("526-025-02-74"))}}));
    dopisz("WPISY", dok("u-w1", " fv 1/2025"));   // letter case and blanks do not count
    dopisz("WPISY", dok("u-w2", "FV 3/2025", "ALFA",
                        {{"NIP", Value(std::string("5260250274"))}, {"NIP_KOD", Value(std::string("PL"))}}));
    dopisz("WPISY", dok("u-w3", "FV 2/2025", "OMEGA"));   // same number, another contractor
    dopisz("WPISY", dok("u-w4", "FV 1/2025"));
    dopisz("WPISY", dok("u-w5", "FV 9/2025"));

    auto p = otworz();
    EXPECT_EQ(p->Zaznacznik[0], false);
    const std::vector<Wiersz> oczekiwane{
        {1, "DZIENNIK", 1, "FV 1/2025", false}, {1, "WPISY", 1, " fv 1/2025", false},
        {1, "WPISY", 4, "FV 1/2025", false},    {2, "DZIENNIK", 3, "FV 3/2025", false},
        {2, "WPISY", 2, "FV 3/2025", false},
    };
    EXPECT_EQ(widoczne(*p), oczekiwane);
    // Members already listed are not checked again: 8 documents, 3 listed by others.
    EXPECT_EQ(p->ostatnioSprawdzonych, 5u);
    // The copy carries the document's own fields.
    tbl::WorkArea& a = lista(*p);
    a.goTo(5);
    EXPECT_EQ(a.getC("UID"), "u-w2");
    EXPECT_EQ(a.getC("NAZWA_SKR"), "ALFA");
    EXPECT_EQ(a.getN("DUPL_ROK").toInt64(), 2025);

    ASSERT_EQ(p->Przegladarka->iloscWierszy(), 5);
    EXPECT_EQ(zaksiegowany(*p, 1), "Tak");
    EXPECT_EQ(zaksiegowany(*p, 2), "Nie");
    EXPECT_EQ(zaksiegowany(*p, 4), "Tak");
    EXPECT_EQ(p->Przegladarka->tekstKomorki(1, 1), "-");

    // A year without duplicates: an empty list on which the row operations do nothing.
    p->destroy();
    p.reset();
    TearDown();
    SetUp();
    dopisz("DZIENNIK", dok("u-1", "FV 1/2025"));
    dopisz("WPISY", dok("u-2", "FV 2/2025"));
    p = otworz();
    EXPECT_TRUE(widoczne(*p).empty());
    p->zmienStatusSprawdzenia();
    EXPECT_EQ(p->edytuj(), nullptr);
    EXPECT_FALSE(p->usun());
    p->odksiegujZaksiegowany();
    EXPECT_TRUE(komunikaty->texts().empty());
    EXPECT_TRUE(jest("DZIENNIK", "FV 1/2025"));
}

// The fault of the walk under the status filter: a member hidden by the filter was checked
// again and its group listed a second time.
TEST_F(PlanDuplikatowTest, KazdaGrupaRazPrzyKazdymFiltrzeStatusu)
{
    dopisz("DZIENNIK", dok("u-d1", "FV 1/2025"));
    dopisz("DZIENNIK", dok("u-d2", "FV 2/2025", "KAPPA", {{"ZDUPLDOK", Value(true)}}));
    dopisz("WPISY", dok("u-w1", "FV 1/2025", "HURTPOL", {{"ZDUPLDOK", Value(true)}}));
    dopisz("WPISY", dok("u-w2", "FV 2/2025", "KAPPA", {{"ZDUPLDOK", Value(true)}}));
    const std::vector<Wiersz> cala{
        {1, "DZIENNIK", 1, "FV 1/2025", false},
        {1, "WPISY", 1, "FV 1/2025", true},
        {2, "DZIENNIK", 2, "FV 2/2025", true},
        {2, "WPISY", 2, "FV 2/2025", true},
    };
    struct Przypadek {
        const char* status;
        bool zaznacznik;
        std::vector<std::size_t> widoczne;   // positions in `cala`
    };
    const Przypadek przypadki[] = {
        {"d", true, {0}},
        {"s", true, {1, 2, 3}},
        {"w", false, {0, 1, 2, 3}},
    };
    auto p = otworz();
    for (const Przypadek& c : przypadki) {
        SCOPED_TRACE(c.status);
        gui::Pilot::wpisz(*p->oStatus, Value(std::string(c.status)));
        EXPECT_EQ(p->Zaznacznik[0], c.zaznacznik);
        gui::Pilot::nacisnij(*p, "Odśwież");
        EXPECT_EQ(wszystkie(*p), cala);
        std::vector<Wiersz> oczekiwane;
        for (std::size_t i : c.widoczne)
            oczekiwane.push_back(cala[i]);
        EXPECT_EQ(widoczne(*p), oczekiwane);
        EXPECT_EQ(p->Przegladarka->iloscWierszy(), static_cast<int>(oczekiwane.size()));
    }
    // "All" after "reviewed" switches the filter off but keeps the status for the dialog.
    EXPECT_TRUE(p->Filtr[0]);
}

TEST_F(PlanDuplikatowTest, ZmianaStatusuIFiltrPoStatusie)
{
    opcje->set("KsiegowoscDuplikatyDokumentowNiesprawdzoneDokumenty", true);
    dopisz("DZIENNIK", dok("u-d1", "FV 1/2025"));
    dopisz("WPISY", dok("u-w1", "FV 1/2025"));
    auto p = otworz();
    EXPECT_EQ(p->oStatus->pobierzDana(), Value(std::string("d")));
    EXPECT_TRUE(p->Zaznacznik[0]);
    ASSERT_EQ(widoczne(*p).size(), 2u);

    const std::string naSprawdzony = "Czy jesteś pewien, że chcesz zmienić status duplikatu dokumentu na sprawdzony?";
    stanNa(*p, 1);
    komunikaty->answer(false);
    p->zmienStatusSprawdzenia();
    EXPECT_EQ(komunikaty->texts(), std::vector<std::string>{naSprawdzony});
    EXPECT_EQ(pole("DZIENNIK", 1, "ZDUPLDOK"), Value(false));

    komunikaty->clear();
    komunikaty->answer(true);
    stanNa(*p, 1);
    gui::Pilot::nacisnij(*p, "Zmień status");
    EXPECT_EQ(komunikaty->texts(), std::vector<std::string>{naSprawdzony});
    EXPECT_EQ(pole("DZIENNIK", 1, "ZDUPLDOK"), Value(true));
    EXPECT_EQ(pole("WPISY", 1, "ZDUPLDOK"), Value(false));
    // The reviewed row is gone from "to be reviewed"; under "reviewed" it is alone, grey.
    EXPECT_EQ(widoczne(*p), (std::vector<Wiersz>{{1, "WPISY", 1, "FV 1/2025", false}}));
    gui::Pilot::wpisz(*p->oStatus, Value(std::string("s")));
    EXPECT_EQ(widoczne(*p), (std::vector<Wiersz>{{1, "DZIENNIK", 1, "FV 1/2025", true}}));
    EXPECT_EQ(p->Przegladarka->tekstKomorki(1, 1), "TAK");
    stanNa(*p, 1);
    EXPECT_EQ(p->Przegladarka->colorBlock(), Value(rt::Array{Value(ksiegi::PlanDokumentu::KolorSzary), Value()}));

    // The mark lives in the document: a new search keeps it.
    gui::Pilot::wpisz(*p->oStatus, Value(std::string("w")));
    p->generuj(true);
    EXPECT_EQ(widoczne(*p), (std::vector<Wiersz>{{1, "DZIENNIK", 1, "FV 1/2025", true}, {1, "WPISY", 1, "FV 1/2025", false}}));

    // The new mark is the negation of the row's, whatever the record holds meanwhile.
    zapisz("WPISY", 1, "ZDUPLDOK", Value(true));
    komunikaty->clear();
    komunikaty->answer(true);
    stanNa(*p, 2);
    p->zmienStatusSprawdzenia();
    EXPECT_EQ(komunikaty->texts(), std::vector<std::string>{naSprawdzony});
    EXPECT_EQ(pole("WPISY", 1, "ZDUPLDOK"), Value(true));

    // Back to "to be reviewed" on the first row.
    komunikaty->clear();
    komunikaty->answer(true);
    stanNa(*p, 1);
    p->zmienStatusSprawdzenia();
    EXPECT_EQ(komunikaty->texts(), std::vector<std::string>{
                                       "Czy jesteś pewien, że chcesz zmienić status duplikatu dokumentu na niesprawdzony?"});
    EXPECT_EQ(pole("DZIENNIK", 1, "ZDUPLDOK"), Value(false));

    // A document whose number changed since the list was built keeps its mark, silently.
    zapisz("DZIENNIK", 1, "NUMER_DOK", Value(std::string("FV 1/2025/K")));
    komunikaty->clear();
    komunikaty->answer(true);
    stanNa(*p, 1);
    p->zmienStatusSprawdzenia();
    EXPECT_EQ(komunikaty->texts().size(), 1u);
    EXPECT_EQ(pole("DZIENNIK", 1, "ZDUPLDOK"), Value(false));
    EXPECT_EQ(std::get<4>(widoczne(*p).at(0)), false);

    // A document gone from its table: the failure message, nothing changed.
    zapisz("DZIENNIK", 1, "UID", Value(std::string("u-inny")));
    komunikaty->clear();
    komunikaty->answer(true);
    p->zmienStatusSprawdzenia();
    EXPECT_EQ(komunikaty->texts().back(), "Nie odnaleziono dokumentu do zmienienia sprawdzenia duplikatu dokumentu.");
    EXPECT_EQ(std::get<4>(widoczne(*p).at(0)), false);
}

TEST_F(PlanDuplikatowTest, DokumentBezUIDNieZmieniaStatusu)
{
    dopisz("DZIENNIK", dok("", "FV 1/2025"));
    dopisz("WPISY", dok("", "FV 1/2025"));
    auto p = otworz();
    ASSERT_EQ(widoczne(*p).size(), 2u);
    stanNa(*p, 1);
    komunikaty->answer(true);
    p->zmienStatusSprawdzenia();
    ASSERT_EQ(komunikaty->recorded().size(), 2u);
    EXPECT_EQ(komunikaty->recorded()[1].kind, rt::MessageKind::Niepowodzenie);
    EXPECT_EQ(pole("DZIENNIK", 1, "ZDUPLDOK"), Value(false));
    EXPECT_EQ(std::get<4>(widoczne(*p).at(0)), false);
}

TEST_F(PlanDuplikatowTest, UsuniecieZListyBudujeJaPonownie)
{
    dopisz("DZIENNIK", dok("u-d1", "FV 1/2025"));
    dopisz("DZIENNIK", dok("u-d2", "FV 2/2025", "KAPPA"));
    dopisz("WPISY", dok("u-w1", "FV 1/2025"));
    dopisz("WPISY", dok("u-w2", "FV 2/2025", "KAPPA"));
    dopisz("WPISY", dok("u-w3", "FV 2/2025", "KAPPA"));
    auto p = otworz();
    ASSERT_EQ(widoczne(*p).size(), 5u);

    const std::string pytanie = "Czy jesteś pewien, że chcesz usunąć zaznaczony dokument FV 1/2025 z dnia 10.03.2025. "
                                "Dane o tym dokumencie zostaną utracone bezpowrotnie?";
    stanNa(*p, 2);
    komunikaty->answer(false);
    EXPECT_FALSE(p->usun());
    EXPECT_TRUE(jest("WPISY", "FV 1/2025"));
    EXPECT_EQ(widoczne(*p).size(), 5u);

    komunikaty->clear();
    komunikaty->answer(true);
    stanNa(*p, 2);
    gui::Pilot::nacisnij(*p, "Usuń");
    EXPECT_EQ(komunikaty->texts(), std::vector<std::string>{pytanie});
    EXPECT_FALSE(jest("WPISY", "FV 1/2025"));
    EXPECT_TRUE(jest("DZIENNIK", "FV 1/2025"));
    // Rebuilt: the journal document alone is no duplicate any more.
    EXPECT_EQ(widoczne(*p), (std::vector<Wiersz>{{1, "DZIENNIK", 2, "FV 2/2025", false},
                                                  {1, "WPISY", 2, "FV 2/2025", false},
                                                  {1, "WPISY", 3, "FV 2/2025", false}}));
    // The list stands on the same work-table record, which now holds another document.
    EXPECT_EQ(lista(*p).recNo(), 2u);
    EXPECT_EQ(lista(*p).getC("UID"), "u-w2");
}

TEST_F(PlanDuplikatowTest, EdycjaWlasciwejTabeliIPonownaListaPoZamknieciu)
{
    dopisz("DZIENNIK", dok("u-d1", "FV 1/2025"));
    dopisz("WPISY", dok("u-w1", "FV 1/2025"));
    dopisz("WPISY", dok("u-w2", "FV 1/2025"));
    auto p = otworz();
    ASSERT_EQ(widoczne(*p).size(), 3u);

    struct Przypadek {
        int wiersz;
        std::string tytul;
        long rekord;
    };
    const Przypadek przypadki[] = {{1, "Edycja zaksięgowanego dokumentu", 1}, {3, "Edycja wprowadzanego dokumentu", 2}};
    for (const Przypadek& c : przypadki) {
        SCOPED_TRACE(c.wiersz);
        stanNa(*p, c.wiersz);
        komunikaty->answer(true);
        ksiegi::EdycjaWpisu* e = p->edytuj();
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->title(), c.tytul);
        EXPECT_EQ(e->Rekord, c.rekord);
        // Meanwhile the journal document changes its number: the rebuilt list drops it.
        if (c.wiersz == 3)
            zapisz("DZIENNIK", 1, "NUMER_DOK", Value(std::string("FV 1/2025/K")));
        e->destroy();
        gui::Pilot::obsluzZdarzenia();
    }
    EXPECT_EQ(widoczne(*p), (std::vector<Wiersz>{{1, "WPISY", 1, "FV 1/2025", false}, {1, "WPISY", 2, "FV 1/2025", false}}));
    // It stands on the record it stood on before, as far as the new list reaches.
    EXPECT_TRUE(lista(*p).eof());
}

TEST_F(PlanDuplikatowTest, OdksiegowanieZListy)
{
    dopisz("DZIENNIK", dok("u-d1", "FV 1/2025"));
    dopisz("WPISY", dok("u-w1", "FV 1/2025"));
    auto p = otworz();
    ASSERT_EQ(widoczne(*p).size(), 2u);

    // A row from the entries: the item is there but off.
    stanNa(*p, 2);
    p->inne(nullptr);
    ASSERT_TRUE(p->menuInne);
    EXPECT_EQ(p->menuInne->numItems(), 1);
    EXPECT_FALSE(p->menuInne->isItemEnabled(1));

    const std::string potwierdzenie = "Dokument FV 1/2025 dla HURTPOL zostanie umieszczony w oknie wprowadzania "
                                      "dokumentów. Czy jesteś pewien, że chcesz odksięgować wybrany dokument?";
    stanNa(*p, 1);
    p->inne(nullptr);
    EXPECT_EQ(p->menuInne->znajdz("Odksięguj dokument zaksięgowany"), 1);
    ASSERT_TRUE(p->menuInne->isItemEnabled(1));
    komunikaty->answer(false);
    EXPECT_TRUE(p->menuInne->wybierz(1));
    EXPECT_EQ(komunikaty->texts(), std::vector<std::string>{potwierdzenie});
    EXPECT_TRUE(jest("DZIENNIK", "FV 1/2025"));
    EXPECT_EQ(zaksiegowany(*p, 1), "Tak");

    komunikaty->clear();
    komunikaty->answer(true);
    stanNa(*p, 1);
    p->inne(nullptr);
    EXPECT_TRUE(p->menuInne->wybierz(1));
    EXPECT_EQ(komunikaty->texts(), std::vector<std::string>{potwierdzenie});
    EXPECT_FALSE(jest("DZIENNIK", "FV 1/2025"));
    // The row follows the document into the entries; the list is not rebuilt.
    EXPECT_EQ(widoczne(*p), (std::vector<Wiersz>{{1, "WPISY", 1, "FV 1/2025", false}, {1, "WPISY", 1, "FV 1/2025", false}}));
    EXPECT_EQ(zaksiegowany(*p, 1), "Nie");
    stanNa(*p, 1);
    p->inne(nullptr);
    EXPECT_FALSE(p->menuInne->isItemEnabled(1));
}

TEST_F(PlanDuplikatowTest, PominieteSprzedazIZakupy)
{
    struct Przypadek {
        const char* opis;
        bool bezSprzedazy;
        bool bezZakupow;
        std::vector<Wiersz> wiersze;
    };
    const Wiersz dz1{1, "DZIENNIK", 1, "FV 5/2025", false}, wp1{1, "WPISY", 1, "FV 5/2025", false};
    const Przypadek przypadki[] = {
        {"wszystkie", false, false, {dz1, wp1, {2, "DZIENNIK", 2, "FS 6/2025", false}, {2, "WPISY", 2, "FS 6/2025", false}}},
        // The sales document is still listed in the group found for the purchase.
        {"bez sprzedaży", true, false, {dz1, wp1}},
        {"bez zakupów", false, true,
         {dz1, wp1, {2, "DZIENNIK", 2, "FS 6/2025", false}, {2, "WPISY", 2, "FS 6/2025", false}}},
        {"bez obu", true, true, {}},
    };
    for (const Przypadek& c : przypadki) {
        SCOPED_TRACE(c.opis);
        TearDown();
        SetUp();
        dopisz("DZIENNIK", Dok("u-d1", "FV 5/2025", 0, 1, "100"));    // sales register
        dopisz("DZIENNIK", Dok("u-d2", "FS 6/2025", 7, 0, "100"));    // revenue column
        dopisz("WPISY", Dok("u-w1", "FV 5/2025", 0, 2, "100"));       // purchase register
        dopisz("WPISY", Dok("u-w2", "FS 6/2025", 8, 0, "100"));
        if (c.bezSprzedazy)
            ustawienia->set("DUPL_ZBDS", true);
        if (c.bezZakupow)
            ustawienia->set("DUPL_ZBDZ", true);
        auto p = otworz();
        EXPECT_EQ(widoczne(*p), c.wiersze);
        p->destroy();
    }
}

TEST_F(PlanDuplikatowTest, OknoPoNazwieIFiltrWOknieDialogowym)
{
    ASSERT_TRUE(rt::classExists("PlanDuplikatow"));
    dopisz("DZIENNIK", dok("u-d1", "FV 1/2025"));
    dopisz("WPISY", dok("u-w1", "FV 1/2025", "HURTPOL", {{"ZDUPLDOK", Value(true)}}));
    EXPECT_EQ(rt::createByClassName("PlanDuplikatow"), Value(true));
    PlanDuplikatow* p = nullptr;
    for (gui::OknoBazowe* o : gui::OknoBazowe::otwarte())
        if (auto* d = dynamic_cast<PlanDuplikatow*>(o))
            p = d;
    ASSERT_NE(p, nullptr);
    // The same list once: the open one is brought to the front.
    EXPECT_TRUE(rt::createByClassName("PlanDuplikatow").isNil());
    std::vector<std::string> przyciski;
    for (const std::string& s : gui::Pilot::przyciski(*p))
        przyciski.push_back(rt::przytnij(s));
    EXPECT_EQ(przyciski, (std::vector<std::string>{"Podgląd", "Edytuj", "Odśwież", "Zmień status", "Usuń", "Inne"}));
    ASSERT_EQ(widoczne(*p).size(), 2u);

    // The dialog starts from the members and sets the filter; the drop-down keeps its item.
    gui::Pilot::gdyModalne([](gui::OknoBazowe& okno) {
        auto* status = gui::Pilot::znajdz<corekit::PoleZaznaczenia>(okno);
        auto* lista = gui::Pilot::znajdz<corekit::PoleZwijane>(okno);
        ASSERT_TRUE(status && lista);
        EXPECT_EQ(status->pobierzDana(), Value(false));
        EXPECT_EQ(lista->pobierzDana(), Value(false));
        gui::Pilot::wpisz(*status, Value(true));
        gui::Pilot::wpisz(*lista, Value(true));
        gui::Pilot::nacisnij(okno, "OK");
    });
    p->ustawFiltr();
    EXPECT_TRUE(p->Zaznacznik[0]);
    EXPECT_TRUE(p->Filtr[0]);
    EXPECT_EQ(widoczne(*p), (std::vector<Wiersz>{{1, "WPISY", 1, "FV 1/2025", true}}));
    EXPECT_EQ(p->oStatus->pobierzDana(), Value(std::string("w")));

    // Cancel leaves it as it was.
    gui::Pilot::gdyModalne([](gui::OknoBazowe& okno) {
        gui::Pilot::wpisz(*gui::Pilot::znajdz<corekit::PoleZaznaczenia>(okno), Value(false));
        gui::Pilot::nacisnij(okno, "Anuluj");
    });
    p->ustawFiltr();
    EXPECT_TRUE(p->Zaznacznik[0]);
    EXPECT_EQ(widoczne(*p).size(), 1u);
}

// 5,000 documents with 50 repeated ones: every document is checked through the checker's
// index by number and listed documents through a set, so the run is about n log n; the
// test checks the result and that listed members are not checked again.
TEST_F(PlanDuplikatowTest, RokPieciuTysiecyDokumentow)
{
    constexpr int NaTabele = 2500;
    for (const char* tabela : {"DZIENNIK", "WPISY"}) {
        auto t = tbl::openTable(*tbl::Dictionary::instance().find(tabela));
        const bool wpisy = std::string(tabela) == "WPISY";
        for (int i = 1; i <= NaTabele; ++i) {
            ASSERT_TRUE(t->append());
            // Every 50th entry repeats the journal document of the same number.
            const bool powtorka = wpisy && i % 50 == 0;
            const std::string numer = (wpisy && !powtorka ? "FZ " : "FV ") + std::to_string(i) + "/2025";
            t->put("UID", std::string(tabela) + "-" + std::to_string(i));
            t->put("NUMER_DOK", numer);
            t->put("NAZWA_SKR", std::string("KONTRAHENT ") + std::to_string(i % 97));
            t->put("ROK", 2025);
            t->put("MIES_KS", 1 + i % 12);
            t->put("DATA", rt::Date(2025, 1 + i % 12, 1 + i % 28));
            t->put("BRUTTO", testy::D("123.45"));
            t->recUnlock();
        }
        t->flush();
    }
    auto p = otworz();
    const std::vector<Wiersz> w = wszystkie(*p);
    ASSERT_EQ(w.size(), 100u);
    for (int g = 1; g <= 50; ++g) {
        const std::string numer = "FV " + std::to_string(g * 50) + "/2025";
        EXPECT_EQ(w[static_cast<std::size_t>(2 * g - 2)], (Wiersz{g, "DZIENNIK", g * 50, numer, false}));
        EXPECT_EQ(w[static_cast<std::size_t>(2 * g - 1)], (Wiersz{g, "WPISY", g * 50, numer, false}));
    }
    EXPECT_EQ(p->ostatnioSprawdzonych, 5000u - 50u);
    EXPECT_EQ(p->ostatnioWierszy, 100u);
}

} // namespace
