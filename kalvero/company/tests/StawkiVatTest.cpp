// The VAT-rate sets: the list over STVAT with its shipped history, the editor's checks (first
// day of a month, equal rates), saving under the record lock, deleting, and the VAT-rate
// service that reads the sets again after a save and after a deletion.
#include "kalvero/company/tests/support/DaneFirmyTest.h"
#include "basekit/StawkiVat.h"
#include "corekit/GlowneOkno.h"
#include "corekit/PoleDaty.h"
#include "corekit/PoleTekstowe.h"
#include "corekit/PoleZlotowki.h"
#include "gui/Pilot.h"
#include "kalvero/company/EdycjaStawekVAT.h"
#include "kalvero/company/PlanStawekVAT.h"
#include "kalvero/company/TabelaSTVAT.h"
#include "runtime/Messages.h"
#include "runtime/NameRegistry.h"
#include "runtime/Zmienne.h"
#include "tables/Tables.h"

#include <QTemporaryDir>
#include <QWidget>

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

namespace {

using kalvero::EdycjaStawekVAT;
using kalvero::PlanStawekVAT;

const char* const TekstDaty = "Zmiany stawek VAT można dokonać jedynie w pierwszym dniu miesiąca";
const char* const TekstTakichSamych = "Wprowadzono przynajmniej dwie takie same stawki VAT, czy chcesz kontynuować?";
const char* const TekstOstatniego = "Nie można usunąć wybranych stawek VAT";

rt::Decimal procent(int p) { return rt::Decimal(p); }

// A set as the file holds it.
struct Zapis {
    long long id = 0;
    rt::Date data;
    rt::Decimal a, d, e;
    std::string opisA;
};

class StawkiVatTest : public DaneFirmyTest {
protected:
    void SetUp() override
    {
        DaneFirmyTest::SetUp();
        rt::Zmienne::instance().set("GOkno", rt::Value());
        basekit::StawkiVat::instancja()->Wczytaj();
    }

    void TearDown() override
    {
        if (lista)
            lista->destroy();
        lista.reset();
        tbl::WorkAreas::instance().closeAll();
        rt::Zmienne::instance().set("GOkno", rt::Value());
        rt::setMessageFace(nullptr);
    }

    PlanStawekVAT& otworzListe()
    {
        lista = std::make_unique<PlanStawekVAT>();
        EXPECT_TRUE(lista->Init());
        return *lista;
    }

    // Presses a button of the list and gives the editor it opened.
    EdycjaStawekVAT& edytor(const std::string& przycisk)
    {
        auto* przed = lista->oknoEdycji();
        gui::Pilot::nacisnij(*lista, przycisk);
        auto* e = dynamic_cast<EdycjaStawekVAT*>(lista->oknoEdycji());
        EXPECT_TRUE(e && e != przed && e->status() == 1);
        if (!e)
            throw rt::Error("no editor opened");
        return *e;
    }

    static void stawki(EdycjaStawekVAT& e, int a, int b, int c, int d)
    {
        gui::Pilot::wpisz(*e.Pole[2], procent(a));
        gui::Pilot::wpisz(*e.Pole[3], procent(b));
        gui::Pilot::wpisz(*e.Pole[4], procent(c));
        gui::Pilot::wpisz(*e.Pole[5], procent(d));
    }

    // The sets in the file, in the order they were written, read through an opening of
    // its own as another workstation sees them.
    static std::vector<Zapis> wZbiorze()
    {
        std::vector<Zapis> w;
        auto a = tbl::openTable(kalvero::TabelaSTVAT::definicja());
        for (a->goTop(); !a->eof(); a->skip())
            w.push_back({a->getN("ID").toInt64(), a->getD("DATA"), a->getN("PTU_A"), a->getN("PTU_D"), a->getN("PTU_E"),
                         a->getC("PTU_A_N")});
        return w;
    }

    static std::optional<rt::Decimal> stawkaPierwsza(const rt::Date& d)
    {
        const auto z = basekit::StawkiVat::instancja()->obowiazujace(d);
        return z ? std::optional<rt::Decimal>(z->stawki[0]) : std::nullopt;
    }

    std::size_t pytania() const
    {
        std::size_t n = 0;
        for (const rt::Message& m : komunikaty->recorded())
            n += m.kind == rt::MessageKind::Pytanie;
        return n;
    }

    std::unique_ptr<PlanStawekVAT> lista;
};

TEST_F(StawkiVatTest, ListShowsTheShippedHistoryAndANewSetStartsFromTheDefaults)
{
    PlanStawekVAT& l = otworzListe();
    ASSERT_NE(l.Przegladarka, nullptr);
    corekit::ProstaPrzegladarka& p = *l.Przegladarka;
    EXPECT_EQ(l.title(), "Stawki VAT");
    EXPECT_EQ(l.cTabela, "STVAT");
    EXPECT_EQ(gui::Pilot::przyciski(l), (std::vector<std::string>{"Nowy", "Edytuj", "Usuń"}));
    ASSERT_EQ(p.iloscWierszy(), 2);
    EXPECT_EQ(p.biezacyWiersz(), 2) << "the list stands on the newest set";
    const std::vector<std::vector<std::string>> oczekiwane{
        {"01.05.2004", "Nie", "22.00", "7.00", "3.00", "0.00", "0.00", "Zwolnione", "Nie podlega"},
        {"01.01.2011", "Nie", "23.00", "8.00", "5.00", "0.00", "0.00", "Zwolnione", "Nie podlega"},
    };
    for (int w = 1; w <= 2; ++w)
        for (int k = 1; k <= 9; ++k)
            EXPECT_EQ(p.tekstKomorki(w, k), oczekiwane[w - 1][k - 1]) << "row " << w << " column " << k;
    EXPECT_EQ(p.kolumna(1).naglowek, "Data\robowiązywania");
    EXPECT_EQ(p.kolumna(5).naglowek, "Stawka\rtrzeci");

    EdycjaStawekVAT& e = edytor("Nowy");
    EXPECT_EQ(e.title(), "Nowe stawki VAT");
    EXPECT_TRUE(e.Pole[1]->isEnabled());
    EXPECT_TRUE(e.pole<corekit::PoleDaty>(1)->data().empty());
    const int domyslne[] = {23, 8, 5, 3, 0};
    for (int n = 2; n <= 6; ++n)
        EXPECT_EQ(e.pole<corekit::PoleZlotowki>(n)->liczba(), procent(domyslne[n - 2])) << "field " << n;
    EXPECT_FALSE(e.Pole[6]->isEnabled());
    EXPECT_EQ(e.Pole[7]->pobierzDana(), rt::Value("Zwolnione"));
    EXPECT_EQ(e.Pole[8]->pobierzDana(), rt::Value("Nie podlega"));
    EXPECT_FALSE(e.Pole[7]->isEnabled());
    EXPECT_FALSE(e.Pole[8]->isEnabled());
}

TEST_F(StawkiVatTest, OnlyTheFirstDayOfAMonthStartsASet)
{
    struct Przypadek {
        rt::Value data;
        bool przyjeta;
    };
    const Przypadek przypadki[] = {
        {rt::Date(2026, 3, 15), false},
        {rt::Value(), false},
        {rt::Date(2026, 3, 31), false},
        {rt::Date(2026, 3, 1), true},
    };
    otworzListe();
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.data.toDisplay());
        komunikaty->clear();
        const std::size_t przed = wZbiorze().size();
        EdycjaStawekVAT& e = edytor("Nowy");
        gui::Pilot::wpisz(*e.Pole[1], p.data);
        gui::Pilot::nacisnij(e, "OK");
        if (p.przyjeta) {
            EXPECT_EQ(e.status(), 0);
            EXPECT_TRUE(komunikaty->recorded().empty());
            ASSERT_EQ(wZbiorze().size(), przed + 1);
            EXPECT_EQ(wZbiorze().back().data, p.data.asDate());
        } else {
            EXPECT_EQ(e.status(), 1);
            EXPECT_EQ(komunikaty->texts(), std::vector<std::string>{TekstDaty});
            EXPECT_EQ(e.widget()->focusWidget(), e.Pole[1]->widgetFokusu());
            EXPECT_EQ(wZbiorze().size(), przed);
            e.destroy();
        }
    }
}

TEST_F(StawkiVatTest, EqualRatesAskOnceAndNoKeepsTheEditorOnTheLaterField)
{
    struct Przypadek {
        const char* opis;
        int a, b, c, d;
        std::optional<bool> odpowiedz;   // none: no question expected
        int poleFokusu;                   // after No; 0: none to check
    };
    const Przypadek przypadki[] = {
        {"all different", 24, 8, 5, 3, std::nullopt, 0},
        {"fourth equals the fifth, yes", 23, 8, 5, 0, true, 0},
        // The later field is the fifth rate, which is never editable: no focus to check.
        {"fourth equals the fifth, no", 23, 8, 5, 0, false, 0},
        {"three equal, yes", 23, 23, 23, 3, true, 0},
        {"three equal, no", 23, 23, 23, 3, false, 3},
    };
    otworzListe();
    int miesiac = 1;
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.opis);
        komunikaty->clear();
        const std::size_t przed = wZbiorze().size();
        EdycjaStawekVAT& e = edytor("Nowy");
        gui::Pilot::wpisz(*e.Pole[1], rt::Date(2030, miesiac++, 1));
        stawki(e, p.a, p.b, p.c, p.d);
        if (p.odpowiedz)
            komunikaty->answer(*p.odpowiedz);
        gui::Pilot::nacisnij(e, "OK");

        EXPECT_EQ(pytania(), p.odpowiedz ? 1u : 0u);
        if (p.odpowiedz) {
            EXPECT_EQ(komunikaty->texts(), std::vector<std::string>{TekstTakichSamych});
        }
        const bool zapisany = !p.odpowiedz || *p.odpowiedz;
        EXPECT_EQ(wZbiorze().size(), przed + (zapisany ? 1 : 0));
        EXPECT_EQ(e.status(), zapisany ? 0 : 1);
        if (zapisany) {
            EXPECT_EQ(wZbiorze().back().a, procent(p.a));
            EXPECT_EQ(wZbiorze().back().d, procent(p.d));
        } else {
            if (p.poleFokusu != 0) {
                EXPECT_EQ(e.widget()->focusWidget(), e.Pole[p.poleFokusu]->widgetFokusu());
            }
            e.destroy();
        }
    }
}

TEST_F(StawkiVatTest, AnExistingSetKeepsItsDateAndTheServiceSeesTheSave)
{
    otworzListe();
    EXPECT_EQ(stawkaPierwsza(rt::Date(2025, 6, 1)), procent(23));
    EXPECT_EQ(basekit::StawkiVat::instancja()->obowiazujace(rt::Date(2025, 6, 1))->opisy[0], "");

    EdycjaStawekVAT& e = edytor("Edytuj");
    EXPECT_EQ(e.title(), "Edycja stawek VAT");
    EXPECT_FALSE(e.Pole[1]->isEnabled());
    EXPECT_EQ(e.pole<corekit::PoleDaty>(1)->data(), rt::Date(2011, 1, 1));
    EXPECT_EQ(e.pole<corekit::PoleZlotowki>(4)->liczba(), procent(5));
    EXPECT_FALSE(e.SaZmiany());
    gui::Pilot::wpisz(*e.Pole[10], "podstawowa");
    EXPECT_TRUE(e.SaZmiany());
    komunikaty->answer(true);   // the shipped set has 0 as its fourth and fifth rate
    gui::Pilot::nacisnij(e, "OK");
    EXPECT_EQ(e.status(), 0);

    const std::vector<Zapis> w = wZbiorze();
    ASSERT_EQ(w.size(), 2u);
    EXPECT_EQ(w[1].data, rt::Date(2011, 1, 1));
    EXPECT_EQ(w[1].opisA, "podstawowa");
    EXPECT_EQ(basekit::StawkiVat::instancja()->obowiazujace(rt::Date(2025, 6, 1))->opisy[0], "podstawowa");
    EXPECT_EQ(e.IstniejeKluczSQL(), "DATA = '2011-01-01'");
}

TEST_F(StawkiVatTest, TheRatesInForceOnADayFollowTheSetsAndANewSetGetsTheNextId)
{
    otworzListe();
    // Loaded before the new set exists: only the editor's save can make the service see it.
    EXPECT_EQ(stawkaPierwsza(rt::Date(2026, 8, 1)), procent(23));

    EdycjaStawekVAT& e = edytor("Nowy");
    gui::Pilot::wpisz(*e.Pole[1], rt::Date(2026, 7, 1));
    stawki(e, 24, 8, 5, 3);
    gui::Pilot::nacisnij(e, "OK");
    ASSERT_EQ(e.status(), 0);
    ASSERT_EQ(wZbiorze().size(), 3u);
    EXPECT_EQ(wZbiorze().back().id, 3);
    EXPECT_EQ(lista->Przegladarka->iloscWierszy(), 3);

    const struct {
        rt::Date dzien;
        std::optional<rt::Decimal> stawka;
    } przypadki[] = {
        {rt::Date(), std::nullopt},
        {rt::Date(2004, 4, 30), std::nullopt},
        {rt::Date(2004, 5, 1), procent(22)},
        {rt::Date(2010, 12, 31), procent(22)},
        {rt::Date(2011, 1, 1), procent(23)},
        {rt::Date(2026, 6, 30), procent(23)},
        {rt::Date(2026, 7, 1), procent(24)},
        {rt::Date(2040, 1, 1), procent(24)},
    };
    for (const auto& p : przypadki)
        EXPECT_EQ(stawkaPierwsza(p.dzien), p.stawka) << p.dzien.toString();
}

TEST_F(StawkiVatTest, DeletingASetReloadsTheRatesAndTheLastSetStays)
{
    PlanStawekVAT& l = otworzListe();
    EXPECT_EQ(stawkaPierwsza(rt::Date(2025, 6, 1)), procent(23));
    const std::string pytanie = "Czy jesteś pewien, że chcesz usunąć stawki VAT obowiązujące od dnia 01.01.2011?";

    komunikaty->answer(false);
    gui::Pilot::nacisnij(l, "Usuń");
    EXPECT_EQ(komunikaty->texts(), std::vector<std::string>{pytanie});
    EXPECT_EQ(wZbiorze().size(), 2u);

    komunikaty->clear();
    komunikaty->answer(true);
    gui::Pilot::nacisnij(l, "Usuń");
    EXPECT_EQ(komunikaty->texts(), std::vector<std::string>{pytanie});
    ASSERT_EQ(wZbiorze().size(), 1u);
    EXPECT_EQ(wZbiorze()[0].data, rt::Date(2004, 5, 1));
    EXPECT_EQ(l.Przegladarka->iloscWierszy(), 1);
    EXPECT_EQ(stawkaPierwsza(rt::Date(2025, 6, 1)), procent(22)) << "the deleted set's rates are still in use";

    // The file still holds the deleted record; only the live set counts.
    komunikaty->clear();
    gui::Pilot::nacisnij(l, "Usuń");
    EXPECT_EQ(komunikaty->texts(), std::vector<std::string>{TekstOstatniego});
    EXPECT_EQ(komunikaty->recorded().at(0).kind, rt::MessageKind::Niepowodzenie);
    EXPECT_EQ(wZbiorze().size(), 1u);
}

TEST_F(StawkiVatTest, ARefusedRecordLockKeepsTheEditorOpenAndWritesNothing)
{
    otworzListe();
    // Another workstation holds the 2011 set.
    auto drugie = tbl::openTable(kalvero::TabelaSTVAT::definicja());
    for (drugie->goTop(); !drugie->eof() && drugie->getD("DATA") != rt::Date(2011, 1, 1);)
        drugie->skip();
    ASSERT_FALSE(drugie->eof());
    ASSERT_TRUE(drugie->recLock());

    EdycjaStawekVAT& e = edytor("Edytuj");
    gui::Pilot::wpisz(*e.Pole[10], "zmieniona");
    komunikaty->answer(true);
    gui::Pilot::nacisnij(e, "OK");
    EXPECT_EQ(e.status(), 1);
    ASSERT_EQ(komunikaty->texts().size(), 2u);
    EXPECT_EQ(komunikaty->recorded()[1].kind, rt::MessageKind::Niepowodzenie);
    EXPECT_NE(komunikaty->texts()[1].find("nie zostały zapisane"), std::string::npos);
    EXPECT_EQ(wZbiorze()[1].opisA, "");
    EXPECT_TRUE(e.SaZmiany()) << "the form keeps what the user typed";

    drugie->recUnlock();
    komunikaty->answer(true);
    gui::Pilot::nacisnij(e, "OK");
    EXPECT_EQ(e.status(), 0);
    EXPECT_EQ(wZbiorze()[1].opisA, "zmieniona");
}

TEST_F(StawkiVatTest, TheListOpensOnlyAfterTheOtherWindowsAndTablesAreClosed)
{
    struct Przypadek {
        const char* opis;
        bool inneOkno;
        std::optional<bool> odpowiedz;
        bool otwarta;
    };
    const Przypadek przypadki[] = {
        {"no other window", false, std::nullopt, true},
        {"other window kept", true, false, false},
        {"other window closed", true, true, true},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.opis);
        komunikaty->clear();
        auto glowne = std::make_shared<corekit::GlowneOkno>();
        glowne->init();
        glowne->create();
        rt::Zmienne::instance().set("GOkno", rt::Value(std::static_pointer_cast<rt::Object>(glowne)));
        auto inne = std::make_unique<gui::OknoBazowe>(gui::Size(200, 100), "Rejestr");
        if (p.inneOkno) {
            inne->create();
            inne->show();
        }
        // A register's table left open; the list's own table may take its area number.
        tbl::OpenOptions opcje;
        opcje.alias = "REJESTR";
        ASSERT_GT(tbl::OTWORZZBIOR("STVAT", opcje), 0);
        if (p.odpowiedz)
            komunikaty->answer(*p.odpowiedz);

        auto l = std::make_unique<PlanStawekVAT>();
        EXPECT_EQ(l->Init(), p.otwarta);
        EXPECT_EQ(l->status(), p.otwarta ? 1 : 0);
        EXPECT_EQ(pytania(), p.odpowiedz ? 1u : 0u);
        if (p.odpowiedz) {
            EXPECT_EQ(komunikaty->texts(), std::vector<std::string>{"Przed rozpoczęciem zmiany stawek VAT należy zamknąć "
                                                                    "wszystkie okna. Czy chcesz to zrobić teraz?"});
        }
        EXPECT_EQ(inne->status(), p.inneOkno && !p.otwarta ? 1 : 0);
        EXPECT_EQ(tbl::WorkAreas::instance().findAlias("REJESTR") != nullptr, !p.otwarta) << "tables closed on opening";

        l->destroy();
        inne->destroy();
        l.reset();
        inne.reset();
        rt::Zmienne::instance().set("GOkno", rt::Value());
        glowne->Destroy();
        tbl::WorkAreas::instance().closeAll();
    }
}

TEST_F(StawkiVatTest, TheListIsMadeByNameAndTheServiceIsReloadedByName)
{
    const rt::Value okno = rt::createByClassName("PlanStawekVAT", std::vector<rt::Value>{rt::Value()});
    ASSERT_TRUE(okno.isObject());
    EXPECT_EQ(okno.asObject()->send("status", {}), rt::Value(1));
    okno.asObject()->send("destroy", {});
    EXPECT_EQ(okno.asObject()->send("status", {}), rt::Value(0));

    const rt::Value s = rt::NameRegistry::instance().classObject("STAWKIVAT")->send("Wczytaj", {});
    ASSERT_TRUE(s.isObject());
    const rt::Value a[] = {rt::Value(rt::Date(2010, 12, 1))};
    const rt::Value r = s.asObject()->send("stawki", a);
    ASSERT_TRUE(r.isArray());
    EXPECT_EQ(r.asArray().at(0), rt::Value(procent(22)));
}

} // namespace
