// The journal window: opening on the year's posted documents with the columns and buttons
// of the company, the filter from the dialog (rows and description), user texts matched
// literally on both back ends, un-posting, storno and bad-debt reached from the window,
// deletion of marked documents, the two printouts, cloning and the refresh by the change
// stamp shared by all journal windows.
#include "ksiegi/journal/PlanDziennika.h"

#include "basekit/FunkcjeKsiegowe.h"
#include "corekit/CustomMenu.h"
#include "corekit/PoleZaznaczenia.h"
#include "corekit/ProstaPrzegladarka.h"
#include "corekit/RamkaPrzyciskow.h"
#include "formprint/Wydruki.h"
#include "gui/Nakladanie.h"
#include "gui/Pilot.h"
#include "ksiegi/entry/EdycjaWpisu.h"
#include "ksiegi/entry/EdycjaWpisuWspolne.h"
#include "ksiegi/journal/OknoFiltruDziennika.h"
#include "runtime/NameRegistry.h"
#include "support/ListaDokumentow.h"
#include "tables/Xql.h"

#include <gtest/gtest.h>

#include <algorithm>

using ksiegi::FiltrDziennika;
using ksiegi::PlanDziennika;
using testy::Dok;

namespace {

class PlanDziennikaTest : public testy::ListaDokumentowTest {
protected:
    void SetUp() override
    {
        ListaDokumentowTest::SetUp();
        formprint::Wydruki::wyczysc();
        rt::Array miesiace;
        for (const char* m : {"styczeń", "luty", "marzec", "kwiecień", "maj", "czerwiec", "lipiec", "sierpień",
                              "wrzesień", "październik", "listopad", "grudzień"})
            miesiace.emplace_back(std::string(m));
        rt::Zmienne::instance().set("Miesiace", rt::Value(miesiace));
    }

    // The window as the host's menu opens it: by name.
    PlanDziennika* otworz()
    {
        const rt::Value v = rt::NameRegistry::instance().create("PlanDziennika");
        EXPECT_TRUE(v.isLogical() && v.asLogical());
        for (gui::OknoBazowe* o : gui::OknoBazowe::otwarte())
            if (auto* p = dynamic_cast<PlanDziennika*>(o))
                return p;
        ADD_FAILURE() << "no journal window";
        return nullptr;
    }

    static int kolumna(const PlanDziennika& p, const std::string& tytul)
    {
        for (int k = 1; k <= p.Przegladarka->colCount(); ++k)
            if (p.Przegladarka->kolumna(k).naglowek == tytul)
                return k;
        return 0;
    }
    static std::vector<std::string> tytuly(const PlanDziennika& p)
    {
        std::vector<std::string> t;
        for (int k = 1; k <= p.Przegladarka->colCount(); ++k)
            if (!p.Przegladarka->kolumna(k).ukryta)
                t.push_back(p.Przegladarka->kolumna(k).naglowek);
        return t;
    }
    // The document numbers the list shows, in its order.
    static std::vector<std::string> numery(const PlanDziennika& p)
    {
        const int k = kolumna(p, "Numer\rdokumentu");
        std::vector<std::string> r;
        for (int w = 1; w <= p.Przegladarka->iloscWierszy(); ++w)
            r.push_back(p.Przegladarka->tekstKomorki(w, k));
        return r;
    }
    static std::vector<std::string> posortowane(std::vector<std::string> v)
    {
        std::sort(v.begin(), v.end());
        return v;
    }
    // The document numbers of the query engine's rows under the window's SQL predicate.
    static std::vector<std::string> numerySql(const PlanDziennika& p)
    {
        const ksiegi::PredykatSql& f = p.filtrSql();
        std::vector<std::string> r;
        tbl::XqlQuery q("FROM DZIENNIK WHERE " + f.tekst, f.wartosci);
        while (q.found() && q.next())
            r.push_back(rt::przytnij(q.get("NUMER_DOK").asText()));
        return posortowane(r);
    }
    static void nacisnij(PlanDziennika& p, const std::string& przycisk)
    {
        corekit::PrzyciskZIkona* b = p.Ramka->przycisk(przycisk);
        ASSERT_NE(b, nullptr) << przycisk;
        ASSERT_TRUE(b->activate) << przycisk;
        b->activate();
    }
    static void stanNa(PlanDziennika& p, const std::string& numer)
    {
        const int k = kolumna(p, "Numer\rdokumentu");
        for (int w = 1; w <= p.Przegladarka->iloscWierszy(); ++w)
            if (p.Przegladarka->tekstKomorki(w, k) == numer) {
                p.Przegladarka->wybierzWiersz(w);
                return;
            }
        ADD_FAILURE() << "no row " << numer;
    }
    // A posted document with its own contractor, description and remarks.
    static std::uint32_t dziennik(const std::string& numer, const std::string& kontrahent, const std::string& opis = "",
                                  std::map<std::string, rt::Value> inne = {})
    {
        inne["NAZWA_SKR"] = kontrahent;
        inne["OPIS"] = opis;
        return dopisz("DZIENNIK", Dok("uid-" + numer, numer, 10, 2, "123.00", {{"NETTO22", "100.00"}, {"VAT22", "23.00"}},
                                     rt::Date(2025, 3, 10), 3, inne));
    }
};

TEST_F(PlanDziennikaTest, OtwieraDziennikRokuZKolumnamiIPrzyciskami)
{
    dziennik("FV 1/2025", "HURTPOL");
    dziennik("FV 2/2025", "MARKET");
    dopisz("WPISY", Dok("uid-w", "NIEZAKSIEGOWANY"));
    PlanDziennika* p = otworz();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->title(), "Ewidencja dokumentów zaksięgowanych");
    EXPECT_EQ(numery(*p), (std::vector<std::string>{"FV 1/2025", "FV 2/2025"}));
    // The list stands on its last row, the detail panel on it.
    EXPECT_EQ(p->Przegladarka->biezacyWiersz(), 2);
    EXPECT_EQ(p->PoleZbiornika[3]->pobierzDana().toDisplay(), "FV 2/2025");
    EXPECT_EQ(p->filtrSql().tekst, "ROK={1}");
    EXPECT_TRUE(p->kryterium().empty());
    std::vector<std::string> przyciski;
    for (const corekit::PrzyciskZIkona* b : p->Ramka->Przyciski)
        przyciski.push_back(b->caption());
    EXPECT_EQ(przyciski,
              (std::vector<std::string>{"Podgląd", "Klonuj", "Edytuj", "Zaznacz", "Z/O zmień", "Faktura", "Drukuj",
                                        "Filtry", "Zestawienie", "Storno", "Zły dług", "Inne", "Usuń", "Odksięguj",
                                        "Wyszukaj"}));
    EXPECT_TRUE(ksiegi::wpis::jestOperacja("PlanDziennika", "odksieguj"));
    // The same list twice is refused: the one open comes to the front.
    EXPECT_TRUE(rt::NameRegistry::instance().create("PlanDziennika").isNil());
}

TEST_F(PlanDziennikaTest, KolumnyWedlugFirmy)
{
    struct Przypadek {
        const char* opis;
        bool vat, ryczalt, pkpir;
        std::vector<std::string> sa, nieMa;
    };
    const Przypadek przypadki[] = {
        {"VAT, księga", true, false, true, {"Netto", "VAT", "MV", "Rejestr\rVAT", "KUP", "Kolumna\rPKPiR"}, {"Stawka\rryczałtu"}},
        {"bez VAT, ryczałt", false, true, false, {"Brutto", "Stawka\rryczałtu"},
         {"Netto", "VAT", "MV", "Rejestr\rVAT", "Transakcja", "KUP", "Kolumna\rPKPiR", "Wspólnik"}},
    };
    dziennik("FV 1/2025", "HURTPOL Hurtownia Materiałów Budowlanych", "Zakup materiałów do remontu biura");
    // Two partners.
    firmaprogramu::zapiszWspolnikow({{{"NAZWISKO", std::string("Kowalski")}}, {{"NAZWISKO", std::string("Nowak")}}});
    for (const Przypadek& c : przypadki) {
        SCOPED_TRACE(c.opis);
        firmaZ({{"WVAT", c.vat}, {"RYCZALT", c.ryczalt}});
        ASSERT_EQ(firma->IloscWspolnikow(), 2);
        ASSERT_EQ(firma->get("pkpir"), rt::Value(c.pkpir));
        rt::Zmienne::instance().set("Ryczalt", c.ryczalt);
        PlanDziennika* p = otworz();
        ASSERT_NE(p, nullptr);
        const auto t = tytuly(*p);
        for (const std::string& s : c.sa)
            EXPECT_NE(std::find(t.begin(), t.end(), s), t.end()) << s;
        for (const std::string& s : c.nieMa)
            EXPECT_EQ(std::find(t.begin(), t.end(), s), t.end()) << s;
        // Added hidden: NIP, country, currency.
        for (const char* h : {"NIP", "Kraj", "Waluta"})
            EXPECT_TRUE(p->Przegladarka->kolumna(kolumna(*p, h)).ukryta) << h;
        // The panel of the current document and the buttons: nothing lies on anything.
        gui::Pilot::obsluzZdarzenia();
        const auto n = gui::nakladajaceKontrolki(*p);
        EXPECT_TRUE(n.empty()) << gui::opisz(n);
        p->destroy();
        gui::Pilot::obsluzZdarzenia();
    }
}

TEST_F(PlanDziennikaTest, WartosciKolumnWiersza)
{
    dziennik("FZ 1", "HURTPOL", "", {{"BEZODL_P", testy::D("50")}, {"BEZKUP_P", testy::D("25")}, {"ROZL_TYP", 1},
                                       {"FORMA_P", std::string(" przelew ")}, {"NAJEM_TYP", 2}});
    dopisz("DZIENNIK", Dok("uid-2", "PARAGON", 7, 0, "50.00", {}, rt::Date(2025, 3, 11), 3, {{"NAJEM_TYP", 0}}));
    PlanDziennika* p = otworz();
    ASSERT_NE(p, nullptr);
    auto komorka = [&](int w, const char* t) { return p->Przegladarka->tekstKomorki(w, kolumna(*p, t)); };
    EXPECT_EQ(komorka(1, "Brutto"), "123,00");
    EXPECT_EQ(komorka(1, "Netto"), "100,00");
    EXPECT_EQ(komorka(1, "Odliczenie\rVAT"), "50%");
    EXPECT_EQ(komorka(1, "KUP"), "75.00%");
    EXPECT_EQ(komorka(1, "Forma\rpłatności"), "przelew");
    EXPECT_EQ(komorka(1, "Najem\rpodnajem,\rdzierżawa"), "Koszt");
    // Outside VAT and without settlement: empty texts; the book code 7 has no KUP share.
    EXPECT_EQ(komorka(2, "Netto"), "");
    EXPECT_EQ(komorka(2, "MV"), "");
    EXPECT_EQ(komorka(2, "Data ob.\rpodatkowego"), "");
    EXPECT_EQ(komorka(2, "Odliczenie\rVAT"), "");
    EXPECT_EQ(komorka(2, "KUP"), "");
    EXPECT_EQ(komorka(2, "Forma\rpłatności"), "");
    EXPECT_EQ(komorka(2, "Najem\rpodnajem,\rdzierżawa"), "Brak");
}

// The totals take every rate group as the rate service does, the net-only ones included.
TEST_F(PlanDziennikaTest, SumyKolumnZGrupamiBezVat)
{
    dopisz("DZIENNIK", Dok("uid-1", "FV 0%", 7, 1, "173.00",
                           {{"NETTO22", "100.00"}, {"VAT22", "23.00"}, {"NETTO0", "30.00"}, {"NETTOZWOL", "20.00"}}));
    PlanDziennika* p = otworz();
    ASSERT_NE(p, nullptr);
    auto komorka = [&](int w, const char* t) { return p->Przegladarka->tekstKomorki(w, kolumna(*p, t)); };
    EXPECT_EQ(komorka(1, "Brutto"), "173,00");
    EXPECT_EQ(komorka(1, "Netto"), "150,00");
    EXPECT_EQ(komorka(1, "VAT"), "23,00");
}

TEST_F(PlanDziennikaTest, FiltrZOknaDajeWierszeIOpis)
{
    dziennik("FV 1/2025", "HURTPOL");
    dziennik("FV 2/2025", "MARKET");
    dziennik("KP 3/2025", "HURTPOL");
    PlanDziennika* p = otworz();
    ASSERT_NE(p, nullptr);
    ksiegi::OknoFiltruDziennika* d = p->ustawFiltr();
    ASSERT_NE(d, nullptr);
    d->zaznacznik(7)->ustawDana(true);
    d->pole(7)->ustawDana(rt::Value(std::string("HURTPOL")));
    d->zaznacznik(14)->ustawDana(true);
    d->pole(14)->ustawDana(rt::Value(std::string("fv")));
    gui::Pilot::nacisnij(*d, "OK");
    gui::Pilot::obsluzZdarzenia();
    EXPECT_EQ(numery(*p), std::vector<std::string>{"FV 1/2025"});
    EXPECT_EQ(numerySql(*p), std::vector<std::string>{"FV 1/2025"});
    EXPECT_EQ(p->kryterium(), (std::vector<std::string>{"Kontrahent - HURTPOL", "Numer dokumentu - fv"}));
    EXPECT_EQ(p->ustawionyFiltr(), p->kryterium());
    // The dialog opens again on what OK stored; switching the criteria off shows all.
    d = p->ustawFiltr();
    EXPECT_EQ(d->pole(7)->pobierzDana().toDisplay(), "HURTPOL");
    d->zaznacznik(7)->ustawDana(false);
    d->zaznacznik(14)->ustawDana(false);
    gui::Pilot::nacisnij(*d, "OK");
    gui::Pilot::obsluzZdarzenia();
    EXPECT_EQ(numery(*p).size(), 3u);
    EXPECT_TRUE(p->kryterium().empty());
}

TEST_F(PlanDziennikaTest, TekstyUzytkownikaDopasowaneDoslownie)
{
    const std::vector<std::string> nazwy = {"O'NEIL", "100% SERWIS", "FIRMA [A]", "X' OR '1'='1", "A_B", "AXB",
                                            "ZWYKŁA"};
    int i = 0;
    for (const std::string& n : nazwy)
        dziennik("D" + std::to_string(++i), n, "opis " + n);
    PlanDziennika* p = otworz();
    ASSERT_NE(p, nullptr);
    struct Przypadek {
        int slot;
        std::string wartosc;
        std::vector<std::string> oczekiwane;
    };
    const Przypadek przypadki[] = {
        {7, "O'NEIL", {"D1"}},                    // contractor equal
        {7, "X' OR '1'='1", {"D4"}},              // SQL text is a value
        {7, "' OR 1=1 --", {}},
        {8, "100%", {"D2"}},                      // description contains: % is a character
        {8, "%", {"D2"}},
        {8, "[A]", {"D3"}},
        {8, "]", {"D3"}},
        {8, "A_B", {"D5"}},                       // _ matches only itself
        {8, "'", {"D1", "D4"}},
        {14, "%", {}},
    };
    for (const Przypadek& c : przypadki) {
        SCOPED_TRACE(std::to_string(c.slot) + " " + c.wartosc);
        FiltrDziennika::Zaznaczniki z{};
        FiltrDziennika::Wartosci w = p->filtrDziennika().Filtr;
        z[static_cast<std::size_t>(c.slot - 1)] = true;
        w[static_cast<std::size_t>(c.slot - 1)] = c.wartosc;
        p->aktualizujFiltr(z, w);
        EXPECT_EQ(posortowane(numery(*p)), c.oczekiwane);
        EXPECT_EQ(numerySql(*p), c.oczekiwane);
    }
}

TEST_F(PlanDziennikaTest, OdksiegowanieStornoIZlyDlugZOkna)
{
    dziennik("FZ 1", "HURTPOL");
    dziennik("FZ 2", "MARKET");
    dopisz("DZIENNIK", Dok("uid-bez", "BEZ KOLUMNY", 0, 0, "10.00", {}, rt::Date(2025, 3, 12)));
    PlanDziennika* p = otworz();
    ASSERT_NE(p, nullptr);

    // Un-posting of the current document with its own question.
    stanNa(*p, "FZ 1");
    komunikaty->answer(true);
    nacisnij(*p, "Odksięguj");
    EXPECT_FALSE(jest("DZIENNIK", "FZ 1"));
    EXPECT_TRUE(jest("WPISY", "FZ 1"));
    EXPECT_EQ(komunikaty->pendingAnswers(), 0u);

    // Storno with its arguments: the counter-document is appended, the row kept.
    komunikaty->clear();
    p->setInputFocus();
    stanNa(*p, "FZ 2");
    const int przed = p->Przegladarka->iloscWierszy();
    p->storno(std::vector<rt::Value>{true, true, true});
    // The journal shows the counter-document without being opened again.
    EXPECT_EQ(p->Przegladarka->iloscWierszy(), przed + 1);
    EXPECT_EQ(komunikaty->texts(), std::vector<std::string>{"Został utworzony dokument stornujący."});
    {
        auto t = tbl::openTable(*tbl::Dictionary::instance().find("DZIENNIK"));
        int storna = 0;
        for (t->goTop(); !t->eof(); t->skip())
            storna += t->getL("STORNO") ? 1 : 0;
        EXPECT_EQ(storna, 1);
    }

    // Bad debt: the correction refuses a document outside VAT and the book, and says so.
    komunikaty->clear();
    p->setInputFocus();
    stanNa(*p, "BEZ KOLUMNY");
    nacisnij(*p, "Zły dług");
    ASSERT_EQ(komunikaty->texts().size(), 1u);
    EXPECT_NE(komunikaty->texts()[0].find("Funkcja zły dług powinna być wykorzystywana jedynie"), std::string::npos);

    // The preview editor's un-posting reaches the window's class by name.
    komunikaty->clear();
    komunikaty->answer(true);
    const auto wynik = ksiegi::wpis::wywolajKlase("PlanDziennika", "odksieguj", {p->WorkSpace});
    ASSERT_TRUE(wynik.has_value());
    EXPECT_TRUE(ksiegi::wpis::logiczna(*wynik));
    EXPECT_TRUE(jest("WPISY", "BEZ KOLUMNY"));
}

TEST_F(PlanDziennikaTest, EdycjaPoPytaniuIDokumentMagazynowy)
{
    dziennik("FZ 1", "HURTPOL");
    PlanDziennika* p = otworz();
    ASSERT_NE(p, nullptr);
    komunikaty->answer(false);
    EXPECT_EQ(p->edytuj(), nullptr);
    komunikaty->answer(true);
    corekit::OknoEdycji* e = p->edytuj();
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->title(), "Edycja zaksięgowanego dokumentu");
    EXPECT_NE(dynamic_cast<ksiegi::EdycjaZaksiegowanegoDokumentu*>(e), nullptr);
    EXPECT_EQ(komunikaty->texts(), (std::vector<std::string>{"Czy na pewno chcesz edytować zaksięgowany dokument?",
                                                            "Czy na pewno chcesz edytować zaksięgowany dokument?"}));
    e->destroy();

    // The warehouse look-up runs on the current row of the journal's area.
    std::string numer;
    PlanDziennika::wyszukiwanieDokumentuMagazynowego = [&numer] {
        numer = tbl::WorkAreas::instance().current().getC("NUMER_DOK");
    };
    nacisnij(*p, "Faktura");
    PlanDziennika::wyszukiwanieDokumentuMagazynowego = nullptr;
    EXPECT_EQ(numer, "FZ 1");
    // Without the warehouse library the user is told, nothing else happens.
    komunikaty->clear();
    nacisnij(*p, "Faktura");
    EXPECT_EQ(komunikaty->texts().size(), 1u);
}

TEST_F(PlanDziennikaTest, WyszukiwanieOdBiezacegoWierszaZPowrotemNaPoczatek)
{
    dziennik("A1", "Hurtownia Nowak");
    dziennik("A2", "MARKET");
    dziennik("A3", "NOWAK i syn");
    PlanDziennika* p = otworz();
    ASSERT_NE(p, nullptr);
    stanNa(*p, "A1");
    auto biezacy = [&] { return tbl::WorkAreas::instance().find(p->WorkSpace)->getC("NUMER_DOK"); };
    EXPECT_TRUE(p->wyszukajOd("NAZWA_SKR", "nowak"));
    EXPECT_EQ(biezacy(), "A3");
    EXPECT_EQ(p->Przegladarka->biezacyWiersz(), 3);
    EXPECT_TRUE(p->wyszukajOd("NAZWA_SKR", "nowak"));   // past the end: from the top
    EXPECT_EQ(biezacy(), "A1");
    EXPECT_FALSE(p->wyszukajOd("NUMER_DOK", "ZZ"));
    EXPECT_EQ(biezacy(), "A1");
    EXPECT_FALSE(p->wyszukajOd("NAZWA_SKR", "'%"));
}

TEST_F(PlanDziennikaTest, OdksiegowanieIUsuwanieZaznaczonychJednymPytaniem)
{
    for (const char* n : {"A1", "A2", "A3", "A4"})
        dziennik(n, "HURTPOL");
    PlanDziennika* p = otworz();
    ASSERT_NE(p, nullptr);
    stanNa(*p, "A1");
    p->Zaznacz();
    stanNa(*p, "A2");
    p->Zaznacz();
    komunikaty->answer(true);   // the one question for both
    nacisnij(*p, "Odksięguj");
    EXPECT_TRUE(jest("WPISY", "A1"));
    EXPECT_TRUE(jest("WPISY", "A2"));
    EXPECT_TRUE(jest("DZIENNIK", "A3"));
    EXPECT_EQ(komunikaty->texts().size(), 1u) << ::testing::PrintToString(komunikaty->texts());

    komunikaty->clear();
    p->setInputFocus();
    stanNa(*p, "A3");
    p->Zaznacz();
    stanNa(*p, "A4");
    p->Zaznacz();
    komunikaty->answer(false);  // refused: nothing deleted
    nacisnij(*p, "Usuń");
    EXPECT_TRUE(jest("DZIENNIK", "A3"));
    komunikaty->answer(true);
    nacisnij(*p, "Usuń");
    EXPECT_FALSE(jest("DZIENNIK", "A3"));
    EXPECT_FALSE(jest("DZIENNIK", "A4"));
    EXPECT_EQ(komunikaty->texts(), (std::vector<std::string>{"Czy jesteś pewien, że chcesz usunąć wybrane dokumenty?",
                                                            "Czy jesteś pewien, że chcesz usunąć wybrane dokumenty?"}));
}

TEST_F(PlanDziennikaTest, DwaWydrukiPrzekazaneWarstwieWydrukow)
{
    dziennik("FV 1", "HURTPOL");
    const std::uint32_t r2 = dziennik("FV 2", "MARKET");
    PlanDziennika* p = otworz();
    ASSERT_NE(p, nullptr);
    FiltrDziennika::Zaznaczniki z{};
    z[6] = true;
    FiltrDziennika::Wartosci w = p->filtrDziennika().Filtr;
    w[6] = std::string("MARKET");
    p->aktualizujFiltr(z, w);
    nacisnij(*p, "Drukuj");
    corekit::CustomMenu* m = p->inne(p->Ramka->przycisk("Inne"));
    ASSERT_NE(m, nullptr);
    const int pozycja = m->znajdz("Drukuj wg kont księgowych");
    ASSERT_GT(pozycja, 0);
    EXPECT_TRUE(m->wybierz(pozycja));
    const auto& z2 = formprint::Wydruki::zlecenia();
    ASSERT_EQ(z2.size(), 2u);
    EXPECT_EQ(z2[0].nazwa, "DRUKUJDZIENNIK");
    EXPECT_EQ(z2[1].nazwa, "DRUKUJDOKUMENTYWGKONTKSIEGOWYCH");
    for (const auto& zlecenie : z2) {
        ASSERT_EQ(zlecenie.dane.size(), 4u);
        EXPECT_EQ(zlecenie.dane[0].toDisplay(), p->title());
        // Only the filtered rows, and the filter's description.
        ASSERT_TRUE(zlecenie.dane[3].isArray());
        ASSERT_EQ(zlecenie.dane[3].asArray().size(), 1u);
        EXPECT_EQ(zlecenie.dane[3].asArray()[0].asNumber().toInt64(), static_cast<long long>(r2));
        EXPECT_EQ(zlecenie.dane[2].asArray().size(), 1u);
    }
}

TEST_F(PlanDziennikaTest, KlonTrafiaDoWpisowZNowymUID)
{
    const rt::Date marzec(2025, 3, 10);
    dziennik("FZ 7/2025", "HURTPOL", "Materiały",
             {{"DATA_DOST", marzec}, {"DATA_OTRZ", marzec}, {"DATA_SPRZ", marzec}, {"DATA_ZDAR", marzec}, {"MIES_VAT", 3}, {"KONTO", 401}});
    PlanDziennika* p = otworz();
    ASSERT_NE(p, nullptr);
    auto* e = dynamic_cast<ksiegi::EdycjaWpisu*>(p->klonuj());
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->title(), "Klonowanie dokumentu");
    EXPECT_EQ(e->Rekord, 0);
    EXPECT_NE(e->cUID, "uid-FZ 7/2025");
    EXPECT_FALSE(e->cUID.empty());
    const tbl::WorkArea* w = tbl::WorkAreas::instance().find(e->WorkSpace);
    ASSERT_NE(w, nullptr);
    EXPECT_NE(e->WorkSpace, p->WorkSpace);
    EXPECT_EQ(e->cNumerDokumentu, "FZ 7/2025");
    // Its buttons and fields lie on nothing, "OK" included.
    gui::Pilot::obsluzZdarzenia();
    const auto n = gui::nakladajaceKontrolki(*e);
    EXPECT_TRUE(n.empty()) << gui::opisz(n);
    // The journal row is where it stood and unchanged.
    EXPECT_TRUE(jest("DZIENNIK", "FZ 7/2025"));
    EXPECT_FALSE(jest("WPISY", "FZ 7/2025"));
    // Saved, the copy is a new entered document; the journal keeps one row.
    e->ustawNumerDokumentu("FZ 8/2025");
    komunikaty->answer(false);   // not posted at once
    ASSERT_TRUE(e->Ok()) << ::testing::PrintToString(komunikaty->texts());
    EXPECT_TRUE(jest("WPISY", "FZ 8/2025"));
    EXPECT_FALSE(jest("DZIENNIK", "FZ 8/2025"));
    auto wpisy = tbl::openTable(*tbl::Dictionary::instance().find("WPISY"));
    wpisy->goTop();
    ASSERT_FALSE(wpisy->eof());
    EXPECT_NE(rt::przytnij(wpisy->getC("UID")), "uid-FZ 7/2025");
    EXPECT_EQ(wpisy->getC("OPIS"), "Materiały");
    EXPECT_EQ(wpisy->getN("VAT22"), testy::D("23.00"));
}

TEST_F(PlanDziennikaTest, OdswiezeniePoZmianieDokumentowJednymZnacznikiem)
{
    dziennik("FV 1", "HURTPOL");
    PlanDziennika* p = otworz();
    ASSERT_NE(p, nullptr);
    dziennik("FV 2", "HURTPOL");
    // Without a change stamp the focus does not read the table again.
    p->setInputFocus();
    EXPECT_EQ(numery(*p).size(), 1u);
    basekit::FunkcjeKsiegowe::zmianaWDokumentachKsiegowych("DZIENNIK");
    p->setInputFocus();
    EXPECT_EQ(numery(*p), (std::vector<std::string>{"FV 1", "FV 2"}));
    EXPECT_EQ(PlanDziennika::dataOdswiezenia(), basekit::FunkcjeKsiegowe::dataOstatniejModyfikacji());
}

// The preview panel shows the document of the list's current row, whatever moved it: a
// click, a reload that stands on another record (storno, search), a deletion. It never
// shows a deleted document.
TEST_F(PlanDziennikaTest, PanelPokazujeDokumentBiezacegoWierszaINieUsuniety)
{
    const std::uint32_t r1 = dziennik("FV 1", "HURTPOL");
    dziennik("FV 2", "MARKET");
    dziennik("FV 3", "SKLEP");
    PlanDziennika* p = otworz();
    ASSERT_NE(p, nullptr);
    const int k = kolumna(*p, "Numer\rdokumentu");
    auto wPanelu = [&] { return p->PoleZbiornika[3]->pobierzDana().toDisplay(); };
    auto biezacy = [&] {
        const int w = p->Przegladarka->biezacyWiersz();
        return w >= 1 ? p->Przegladarka->tekstKomorki(w, k) : std::string();
    };

    stanNa(*p, "FV 1");
    EXPECT_EQ(wPanelu(), "FV 1");
    stanNa(*p, "FV 2");
    EXPECT_EQ(wPanelu(), "FV 2");

    // The list reloaded standing on another record, as after a storno or a search.
    tbl::WorkArea& a = *tbl::WorkAreas::instance().find(p->WorkSpace);
    a.goTo(r1);
    p->Przegladarka->refreshAll();
    EXPECT_EQ(biezacy(), "FV 1");
    EXPECT_EQ(wPanelu(), "FV 1");

    stanNa(*p, "FV 2");
    komunikaty->answer(true);
    nacisnij(*p, "Usuń");
    EXPECT_FALSE(jest("DZIENNIK", "FV 2"));
    EXPECT_EQ(numery(*p), (std::vector<std::string>{"FV 1", "FV 3"}));
    // The list stands on a document and the panel shows that one, not the deleted one.
    EXPECT_EQ(biezacy(), "FV 3");
    EXPECT_EQ(wPanelu(), "FV 3");
    stanNa(*p, "FV 1");
    EXPECT_EQ(wPanelu(), "FV 1");

    // Deleting the last row stands on the one before it.
    stanNa(*p, "FV 3");
    komunikaty->answer(true);
    nacisnij(*p, "Usuń");
    EXPECT_EQ(biezacy(), "FV 1");
    EXPECT_EQ(wPanelu(), "FV 1");

    // A deleted record under the work area is never shown.
    a.goTo(r1);
    ASSERT_TRUE(a.recLock());
    a.deleteRecord();
    a.flush();
    a.recUnlock();
    p->UaktualnijZbiornik();
    EXPECT_EQ(wPanelu(), "");
}

} // namespace
