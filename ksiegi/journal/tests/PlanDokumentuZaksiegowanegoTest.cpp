// The posted-document list base: the document behind a row found by year and UID (the
// row's number picks among several), the messages for rows without one, edit and delete
// behind their questions and the period questions, the read-only preview, the refresh on
// focus by change stamp and numbered register, and the value-mismatch colours.
#include "ksiegi/journal/PlanDokumentuZaksiegowanego.h"

#include "basekit/Ewidencje.h"
#include "basekit/FunkcjeKsiegowe.h"
#include "corekit/ProstaPrzegladarka.h"
#include "corekit/PrzyciskZIkona.h"
#include "runtime/NameRegistry.h"
#include "ksiegi/entry/EdycjaWpisu.h"
#include "ksiegi/journal/EdycjaDziennika.h"
#include "ksiegi/journal/EdycjaDziennikaZMozliwosciaOdksiegowania.h"
#include "ksiegi/journal/FunkcjeDokumentuKsiegowego.h"
#include "support/ListaDokumentow.h"

#include <gtest/gtest.h>

using ksiegi::PlanDokumentuZaksiegowanego;
using testy::D;
using testy::Dok;

namespace {

// A view over one table of the year, counting its refreshes.
class PlanTestowy : public PlanDokumentuZaksiegowanego {
public:
    bool otworz(const std::string& tabela)
    {
        if (!init(nullptr, gui::Size(795, 500), "Lista testowa", 0))
            return false;
        Przegladarka = new corekit::ProstaPrzegladarka(drawingArea(), this, gui::Pos(5, 5), gui::Size(), tabela);
        Przegladarka->create();
        WorkSpace = Przegladarka->WorkSpace;
        Przegladarka->addColumn("NUMER_DOK", 20, "Numer");
        return true;
    }
    PlanDokumentuZaksiegowanego& filtruj() override
    {
        ++odswiezenia;
        return PlanDokumentuZaksiegowanego::filtruj();
    }
    // Stands on the record of its table as the user's click does.
    void stanNa(std::uint32_t rekord)
    {
        obszar()->goTo(rekord);
        Przegladarka->refreshAll();
    }
    tbl::WorkArea* obszar() const { return tbl::WorkAreas::instance().find(WorkSpace); }
    void ustawOdswiezanie(bool l) { lOdswiezPrzyZmianieDokumentowKsiegowych = l; }
    int odswiezenia = 0;
};

class PlanDokumentuZaksiegowanegoTest : public testy::ListaDokumentowTest {
protected:
    std::unique_ptr<PlanTestowy> lista(const std::string& tabela)
    {
        auto p = std::make_unique<PlanTestowy>();
        EXPECT_TRUE(p->otworz(tabela));
        return p;
    }
};

TEST_F(PlanDokumentuZaksiegowanegoTest, DokumentZnalezionyPoUIDZNumeremWiersza)
{
    // Two posted documents share a UID; the row's number decides, the first hit otherwise.
    const std::uint32_t pierwszy = dopisz("DZIENNIK", {"u-1", "FV 1/2025"});
    const std::uint32_t drugi = dopisz("DZIENNIK", {"u-1", "FV 2/2025"});
    dopisz("DZIENNIK", {"u-1", "FV 1/2025", 0, 0, "0", {}, rt::Date(2024, 12, 1), 12, {{"ROK", rt::Value(2024)}}});
    const std::uint32_t obcy = dopisz("WPISY", {"u-1", "KOREKTA 9"});
    const std::uint32_t numerDrugiego = dopisz("WPISY", {"u-1", "FV 2/2025"});
    struct Przypadek {
        std::uint32_t wiersz;
        std::uint32_t oczekiwany;
    } przypadki[] = {{obcy, pierwszy}, {numerDrugiego, drugi}};
    auto p = lista("WPISY");
    for (const Przypadek& c : przypadki) {
        p->stanNa(c.wiersz);
        komunikaty->answer(true);
        ksiegi::EdycjaWpisu* e = p->edytuj();
        ASSERT_NE(e, nullptr) << c.wiersz;
        EXPECT_EQ(e->Rekord, static_cast<long>(c.oczekiwany)) << c.wiersz;
        EXPECT_TRUE(e->lEdycjaZaksiegowanegoDokumentu.value_or(false));
        EXPECT_EQ(e->title(), "Edycja zaksięgowanego dokumentu");
        EXPECT_EQ(komunikaty->recorded().back().text, "Czy na pewno chcesz edytować zaksięgowany dokument?");
        e->destroy();
    }
    EXPECT_EQ(ksiegi::FunkcjeDokumentuKsiegowego::znajdzPoUID("DZIENNIK; DROP", 2025, "u-1", ""), 0u);
}

TEST_F(PlanDokumentuZaksiegowanegoTest, WierszBezUIDLubBezDokumentu)
{
    dopisz("WPISY", {"", "BEZ UID"});
    dopisz("WPISY", {"u-7", "TYLKO WPISANY"});
    auto p = lista("WPISY");
    p->stanNa(1);
    const std::string poczatekE = "Nie można edytować dokumentu, gdyż nie przypisano dla niego unikatowego identyfikatora. ";
    const std::string poczatekU = "Nie można usunąć dokumentu, gdyż nie przypisano dla niego unikatowego identyfikatora. ";
    EXPECT_EQ(p->edytuj("WPISY"), nullptr);
    EXPECT_EQ(komunikaty->recorded().back().text,
              poczatekE + "Edytuj dokument z poziomu \"Wprowadzanie dokumentów księgowych\".");
    EXPECT_EQ(p->edytuj(), nullptr);
    EXPECT_EQ(komunikaty->recorded().back().text,
              poczatekE + "Edytuj dokument z poziomu \"Ewidencji dokumentów zaksięgowanych\".");
    EXPECT_FALSE(p->usun("WPISY"));
    EXPECT_EQ(komunikaty->recorded().back().text,
              poczatekU + "Usuń dokument z poziomu \"Wprowadzanie dokumentów księgowych\".");
    EXPECT_FALSE(p->usun());
    EXPECT_EQ(komunikaty->recorded().back().text,
              poczatekU + "Usuń dokument z poziomu \"Ewidencji dokumentów zaksięgowanych\".");
    for (const rt::Message& m : komunikaty->recorded())
        EXPECT_EQ(m.kind, rt::MessageKind::Niepowodzenie);

    // Without a table name only the journal is searched.
    p->stanNa(2);
    EXPECT_EQ(p->edytuj(), nullptr);
    EXPECT_EQ(komunikaty->recorded().back().text, "Nie odnaleziono dokumentu do edycji.");
    EXPECT_FALSE(p->usun());
    EXPECT_EQ(komunikaty->recorded().back().text, "Nie odnaleziono dokumentu do usunięcia.");
    EXPECT_TRUE(jest("WPISY", "TYLKO WPISANY"));

    // In WPISY it is found and the entered-document editor opens on it.
    komunikaty->answer(true);
    ksiegi::EdycjaWpisu* e = p->edytuj("WPISY");
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->Rekord, 2);
    EXPECT_EQ(e->title(), "Edycja wprowadzanego dokumentu");
    EXPECT_FALSE(e->lEdycjaZaksiegowanegoDokumentu.value_or(false));
    EXPECT_FALSE(e->Poruszanie);
    EXPECT_EQ(komunikaty->recorded().back().text, "Czy na pewno chcesz edytować wprowadzony dokument?");
    EXPECT_EQ(komunikaty->recorded().back().kind, rt::MessageKind::PytanieZMozliwosciaZapamietania);
    // The table the editor works on closes with it.
    const int obszarEdytora = e->WorkSpace;
    ASSERT_NE(tbl::WorkAreas::instance().find(obszarEdytora), nullptr);
    e->destroy();
    EXPECT_EQ(tbl::WorkAreas::instance().find(obszarEdytora), nullptr);
}

TEST_F(PlanDokumentuZaksiegowanegoTest, UsuniecieZaPytaniamiOkresuIPowrotNaTenSamWiersz)
{
    for (const char* n : {"A", "B", "C"})
        dopisz("DZIENNIK", {std::string("u-") + n, n, 10, 0, "100"});
    for (const char* n : {"A", "B", "C"})
        dopisz("WPISY", {std::string("u-") + n, n});
    ustawienia->set("ZAMK_DATA", rt::Date(2025, 3, 31));
    auto p = lista("WPISY");
    p->filtruj();
    ASSERT_EQ(p->obszar()->recNo(), 3u);

    // The closed-period question comes first; no ends it without the delete question.
    p->stanNa(2);
    komunikaty->answer(false);
    EXPECT_FALSE(p->usun());
    ASSERT_EQ(komunikaty->recorded().size(), 1u);
    EXPECT_EQ(komunikaty->recorded()[0].text.rfind("Zmiana którą zamierzasz wprowadzić dotyczy okresu zamkniętego.", 0), 0u);
    EXPECT_TRUE(jest("DZIENNIK", "B"));

    // Yes to both: deleted; the next focus refreshes and comes back to row 2.
    const auto stempel = basekit::FunkcjeKsiegowe::dataOstatniejModyfikacji();
    komunikaty->answer(true);
    komunikaty->answer(true);
    EXPECT_TRUE(p->usun());
    EXPECT_EQ(komunikaty->recorded().back().text,
              "Czy jesteś pewien, że chcesz usunąć zaznaczony dokument B z dnia 10.03.2025. Dane o tym dokumencie "
              "zostaną utracone bezpowrotnie?");
    EXPECT_FALSE(jest("DZIENNIK", "B"));
    EXPECT_TRUE(jest("DZIENNIK", "A"));
    EXPECT_NE(basekit::FunkcjeKsiegowe::dataOstatniejModyfikacji(), stempel);
    EXPECT_EQ(p->obszar()->recNo(), 2u);
    const int przed = p->odswiezenia;
    p->setInputFocus();
    EXPECT_EQ(p->odswiezenia, przed + 1);
    EXPECT_EQ(p->obszar()->recNo(), 2u);

    // Nothing kept: a change elsewhere brings the list to its last row.
    basekit::FunkcjeKsiegowe::zmianaWDokumentachKsiegowych("DZIENNIK");
    p->stanNa(1);
    p->setInputFocus();
    EXPECT_EQ(p->obszar()->recNo(), 3u);
    // No change: no refresh.
    p->setInputFocus();
    EXPECT_EQ(p->odswiezenia, przed + 2);
}

TEST_F(PlanDokumentuZaksiegowanegoTest, OdmowaEdycjiNiczegoNieOtwiera)
{
    dopisz("DZIENNIK", {"u-1", "A", 10, 0, "100"});
    dopisz("DZIENNIK", {"u-2", "B", 10, 0, "100"});
    auto p = lista("DZIENNIK");
    p->stanNa(1);
    komunikaty->answer(false);
    EXPECT_EQ(p->edytuj(), nullptr);
    EXPECT_EQ(gui::OknoBazowe::otwarte().size(), 1u);   // only the list
    // Nothing kept: the next refresh stands on the last row.
    basekit::FunkcjeKsiegowe::zmianaWDokumentachKsiegowych();
    p->setInputFocus();
    EXPECT_EQ(p->obszar()->recNo(), 2u);
}

TEST_F(PlanDokumentuZaksiegowanegoTest, OdswiezanieNaFokusie)
{
    ewidencje();
    dopisz("DZIENNIK", {"u-1", "A"});
    auto p = lista("DZIENNIK");
    EXPECT_EQ(p->numerEwidencji, basekit::Ewidencje::WszystkieEwidencje());
    // The first focus refreshes: no stamp was noted yet.
    p->setInputFocus();
    EXPECT_EQ(p->odswiezenia, 1);
    p->setInputFocus();
    EXPECT_EQ(p->odswiezenia, 1);
    basekit::FunkcjeKsiegowe::zmianaWDokumentachKsiegowych();
    p->setInputFocus();
    EXPECT_EQ(p->odswiezenia, 2);

    // Without the stamp rule a change of documents is not enough, a register change is.
    p->ustawOdswiezanie(false);
    basekit::FunkcjeKsiegowe::zmianaWDokumentachKsiegowych();
    p->setInputFocus();
    EXPECT_EQ(p->odswiezenia, 2);
    basekit::Ewidencje::ustawPokazNumerEwidencji(2);
    p->setInputFocus();
    EXPECT_EQ(p->odswiezenia, 3);
    EXPECT_EQ(p->numerEwidencji, 2);
    basekit::Ewidencje::ustawPokazNumerEwidencji(basekit::Ewidencje::WszystkieEwidencje());
}

TEST_F(PlanDokumentuZaksiegowanegoTest, PodgladTylkoDoOdczytu)
{
    dopisz("DZIENNIK", {"u-1", "FV 1/2025", 10, 0, "123.45", {{"K_10", "123.45"}}});
    auto p = lista("DZIENNIK");
    p->stanNa(1);
    for (bool odksiegowanie : {false, true}) {
        corekit::OknoEdycji* o = p->podglad(odksiegowanie);
        auto* e = dynamic_cast<ksiegi::EdycjaDziennika*>(o);
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->title(), "Podgląd zaksięgowanego dokumentu");
        EXPECT_TRUE(e->lPodglad.value_or(false));
        EXPECT_EQ(e->lMozliwoscOdksiegowania.value_or(false), odksiegowanie);
        EXPECT_EQ(dynamic_cast<ksiegi::EdycjaDziennikaZMozliwosciaOdksiegowania*>(o) != nullptr, odksiegowanie);
        EXPECT_EQ(e->Rekord, 1);
        // Only the un-posting variant has the un-post button and keeps "po odliczeniach".
        bool przyciskOdksiegowania = false;
        for (gui::Kontrolka* k : gui::Pilot::wszystkie(*e->drawingArea()))
            if (auto* b = dynamic_cast<corekit::PrzyciskZIkona*>(k); b && b->ikona() == 10)
                przyciskOdksiegowania = true;
        EXPECT_EQ(przyciskOdksiegowania, odksiegowanie);
        ASSERT_NE(e->Pole.get(27), nullptr);
        EXPECT_EQ(e->Pole.get(27)->isVisible(), odksiegowanie);
        // Nothing the preview does is written: no changes, no save, no question.
        e->ustawOpis("Zmieniony opis");
        EXPECT_FALSE(e->SaZmiany());
        EXPECT_FALSE(e->PolaWypelnione());
        EXPECT_FALSE(e->Ok());
        e->Anuluj();
    }
    EXPECT_TRUE(komunikaty->recorded().empty());
    auto t = tbl::openTable(*tbl::Dictionary::instance().find("DZIENNIK"));
    t->goTop();
    EXPECT_EQ(t->getC("OPIS"), "");
    EXPECT_EQ(t->getN("K_10"), D("123.45"));
}

TEST_F(PlanDokumentuZaksiegowanegoTest, KolorNiezgodnosciWartosciZKolumnami)
{
    struct Przypadek {
        const char* opis;
        Dok dok;
        bool oznaczony;
    } przypadki[] = {
        {"koszt rozłożony na 10 i 13", {"u", "1", 10, 0, "100", {{"K_10", "60"}, {"K_13", "40"}}}, false},
        {"koszt z częścią w 16", {"u", "2", 10, 0, "100", {{"K_10", "60"}, {"K_16", "40"}}}, true},
        {"koszt w 10-15, kolumna 16 poza sumą", {"u", "3", 13, 0, "100", {{"K_13", "100"}, {"K_16", "50"}}}, false},
        {"koszt bez podziału", {"u", "4", 11, 0, "80.5"}, false},
        {"przychód z rejestru, netto", {"u", "5", 7, 1, "1230", {{"NETTO22", "1000"}, {"VAT22", "230"}, {"K_7", "900"}, {"K_8", "100"}}}, false},
        {"przychód z rejestru, grosz różnicy", {"u", "6", 7, 1, "1230", {{"NETTO22", "1000"}, {"VAT22", "230"}, {"K_7", "999.99"}}}, true},
        {"bez kolumny", {"u", "7", 0, 0, "50", {{"K_10", "10"}}}, false},
    };
    for (const Przypadek& c : przypadki)
        dopisz("DZIENNIK", c.dok);
    auto p = lista("DZIENNIK");
    const int tloUzytkownika = PlanDokumentuZaksiegowanego::rgb(1, 2, 3);
    p->Przegladarka->colorBlock = [tloUzytkownika] { return rt::Value(rt::Array{rt::Value(), rt::Value(tloUzytkownika)}); };
    p->show();
    const int niezgodny = PlanDokumentuZaksiegowanego::rgb(217, 83, 79);
    EXPECT_EQ(niezgodny, 21976025);
    auto tlo = [&p](std::uint32_t rekord) {
        p->obszar()->goTo(rekord);
        tbl::WorkAreas::instance().select(p->WorkSpace);
        const rt::Value k = p->Przegladarka->colorBlock();
        return k.isArray() ? k.asArray().at(1) : rt::Value();
    };
    std::uint32_t r = 1;
    for (const Przypadek& c : przypadki) {
        const rt::Value t = tlo(r++);
        EXPECT_EQ(t.isNumber() ? static_cast<int>(t.asNumber().toInt64()) : 0, c.oznaczony ? niezgodny : tloUzytkownika)
            << c.opis;
    }
    // Dark mode, and companies that never get the colour.
    opcje->set("darkMode", true);
    EXPECT_EQ(tlo(2), rt::Value(PlanDokumentuZaksiegowanego::rgb(142, 38, 29)));
    firmaZ({{"RYCZALT", true}});
    EXPECT_EQ(tlo(2), rt::Value(tloUzytkownika));
    firmaZ({{"RYCZALT", false}, {"KARTA_POD", true}});   // neither lump sum nor tax book
    ASSERT_EQ(firma->get("pkpir"), rt::Value(false));
    EXPECT_EQ(tlo(2), rt::Value(tloUzytkownika));
    // Without a block of its own an unflagged row keeps the browser's colours.
    p->obszar()->goTo(1);
    EXPECT_TRUE(p->colorBlock({}).isNil());
}

TEST_F(PlanDokumentuZaksiegowanegoTest, PodgladyPrzezNazweKlasy)
{
    dopisz("DZIENNIK", {"u-1", "FV 1/2025", 10, 0, "10", {{"K_10", "10"}}});
    const int obszar = tbl::OTWORZZBIOR("DZIENNIK");
    struct Przypadek {
        const char* klasa;
        bool odksiegowanie;
    } przypadki[] = {{"EdycjaDziennika", false}, {"EDYCJADZIENNIKAZMOZLIWOSCIAODKSIEGOWANIA", true}};
    for (const Przypadek& c : przypadki) {
        const std::vector<rt::Value> a{rt::Value(std::string("Podgląd zaksięgowanego dokumentu")), rt::Value(obszar),
                                       rt::Value(1)};
        const rt::Value o = rt::createByClassName(c.klasa, a);
        ASSERT_TRUE(o.isObject()) << c.klasa;
        EXPECT_EQ(o.asObject()->send("status", {}), rt::Value(1));
        EXPECT_EQ(o.asObject()->send("lPodglad", {}), rt::Value(true));
        EXPECT_EQ(o.asObject()->send("lMozliwoscOdksiegowania", {}), rt::Value(c.odksiegowanie));
        o.asObject()->send("destroy", {});
        EXPECT_EQ(o.asObject()->send("status", {}), rt::Value(0));
    }
}

} // namespace
