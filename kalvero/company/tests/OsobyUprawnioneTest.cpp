// The persons authorised to issue invoices: the list over OSOBYF with its default mark,
// setting the default issuer in FIRMA and oFirma, deleting, and the person editor's
// checks and its save under the record lock.
#include "kalvero/company/tests/support/DaneFirmyTest.h"
#include "companykit/tests/support/FirmaProgramu.h"
#include "corekit/PoleTekstowe.h"
#include "gui/Pilot.h"
#include "kalvero/company/EdycjaOsobyUprawnionejDoWystawianiaFaktur.h"
#include "gui/UchwytOkna.h"
#include "kalvero/company/PlanOsobUprawnionychDoWystawianiaFaktur.h"
#include "kalvero/company/TabelaOSOBYF.h"
#include "runtime/Messages.h"
#include "runtime/NameRegistry.h"
#include "runtime/Zmienne.h"
#include "tables/Tables.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

namespace {

using kalvero::EdycjaOsobyUprawnionejDoWystawianiaFaktur;
using kalvero::PlanOsobUprawnionychDoWystawianiaFaktur;

const char* const TekstUstawienia = " został/a ustawiona jako domyślna osoba uprawniona do wystawiania faktur.";

struct Osoba {
    std::string nazwisko, imie;
    bool operator==(const Osoba&) const = default;
};

class OsobyUprawnioneTest : public DaneFirmyTest {
protected:
    void SetUp() override
    {
        DaneFirmyTest::SetUp();
        auto& z = rt::Zmienne::instance();
        z.set("RokKsiegowy", 2025);
        // The column shows the shared bitmaps; texts stand in for them here.
        z.set("BitmapYes", std::string("TAK"));
        z.set("BitmapNo", std::string("-"));
        // The company's row of 2025 with no default issuer, selected as the program does.
        firma = firmaprogramu::wybierz({{"NAZWASKR", std::string("Firma")}, {"OSOBA_FAKT", std::string()}});
    }
    void TearDown() override
    {
        if (lista)
            lista->destroy();
        lista.reset();
        gui::Pilot::obsluzZdarzenia();
        tbl::WorkAreas::instance().closeAll();
        tbl::setLockWait(std::chrono::seconds(3));
        rt::Zmienne::instance().set("oFirma", rt::Value());
        rt::setMessageFace(nullptr);
    }

    static void dopisz(const std::vector<Osoba>& osoby)
    {
        auto a = tbl::openTable(kalvero::TabelaOSOBYF::definicja());
        for (const Osoba& o : osoby) {
            ASSERT_TRUE(a->append());
            a->put("NAZWISKO", o.nazwisko);
            a->put("IMIE", o.imie);
            a->flush();
            a->recUnlock();
        }
    }
    // The persons as another workstation reads them.
    static std::vector<Osoba> wZbiorze()
    {
        std::vector<Osoba> w;
        auto a = tbl::openTable(kalvero::TabelaOSOBYF::definicja());
        for (a->goTop(); !a->eof(); a->skip())
            w.push_back({a->getC("NAZWISKO"), a->getC("IMIE")});
        return w;
    }
    static std::string osobaFakt()
    {
        auto f = tbl::openTable(*tbl::Dictionary::instance().find("FIRMA"));
        f->goTop();
        return f->getC("OSOBA_FAKT");
    }
    static void ustawOsobeFakt(const std::string& s)
    {
        auto f = tbl::openTable(*tbl::Dictionary::instance().find("FIRMA"));
        f->goTop();
        ASSERT_TRUE(f->recLock());
        f->put("OSOBA_FAKT", s);
        f->flush();
        f->recUnlock();
    }

    PlanOsobUprawnionychDoWystawianiaFaktur& otworzListe()
    {
        lista = std::make_unique<PlanOsobUprawnionychDoWystawianiaFaktur>();
        EXPECT_TRUE(lista->Init());
        return *lista;
    }
    // The "Domyślne" column, row by row.
    std::vector<std::string> znaczniki()
    {
        lista->Przegladarka->refreshAll();
        std::vector<std::string> w;
        for (int r = 1; r <= lista->Przegladarka->iloscWierszy(); ++r)
            w.push_back(lista->Przegladarka->tekstKomorki(r, 1));
        return w;
    }
    EdycjaOsobyUprawnionejDoWystawianiaFaktur& edytor(const std::string& przycisk)
    {
        auto* przed = lista->oknoEdycji();
        gui::Pilot::nacisnij(*lista, przycisk);
        auto* e = dynamic_cast<EdycjaOsobyUprawnionejDoWystawianiaFaktur*>(lista->oknoEdycji());
        EXPECT_TRUE(e && e != przed && e->status() == 1);
        if (!e)
            throw rt::Error("no editor opened");
        return *e;
    }
    static void wpisz(EdycjaOsobyUprawnionejDoWystawianiaFaktur& e, const std::string& nazwisko, const std::string& imie)
    {
        gui::Pilot::wpisz(*e.Pole[1], nazwisko);
        gui::Pilot::wpisz(*e.Pole[2], imie);
    }

    std::shared_ptr<companykit::Firma> firma;
    std::unique_ptr<PlanOsobUprawnionychDoWystawianiaFaktur> lista;
};

TEST_F(OsobyUprawnioneTest, ListWindowAndItsColumns)
{
    dopisz({{"Nowak", "Anna"}, {"Kowal", "Jan"}});
    PlanOsobUprawnionychDoWystawianiaFaktur& l = otworzListe();
    EXPECT_EQ(l.title(), "Osoby uprawnione do wystawiania faktur");
    // No print button: printing waits for the print engine.
    EXPECT_EQ(gui::Pilot::przyciski(l), (std::vector<std::string>{"Nowy", "Edytuj", "Ustaw", "Usuń"}));
    ASSERT_EQ(l.Przegladarka->colCount(), 3);
    EXPECT_EQ(l.Przegladarka->kolumna(1).naglowek, "Domyślne");
    EXPECT_EQ(l.Przegladarka->kolumna(2).naglowek, "Nazwisko");
    EXPECT_EQ(l.Przegladarka->kolumna(3).naglowek, "Imię");
    EXPECT_EQ(l.Przegladarka->tekstKomorki(2, 2), "Kowal");
    EXPECT_EQ(l.Przegladarka->tekstKomorki(2, 3), "Jan");
    EXPECT_EQ(znaczniki(), (std::vector<std::string>{"-", "-"}));
}

TEST_F(OsobyUprawnioneTest, SettingTheDefaultIssuerMarksEveryRowOfThatName)
{
    // Same name twice, once with trailing and leading blanks: the name is compared trimmed.
    dopisz({{"Nowak", "Anna"}, {"Kowal", "Jan"}, {" Nowak  ", "Anna "}});
    PlanOsobUprawnionychDoWystawianiaFaktur& l = otworzListe();
    l.Przegladarka->wybierzWiersz(3);
    EXPECT_EQ(l.osoba(), "Anna Nowak");
    gui::Pilot::nacisnij(l, "Ustaw");

    EXPECT_EQ(osobaFakt(), "Anna Nowak");
    EXPECT_EQ(firma->get("OSOBA_FAKT"), rt::Value("Anna Nowak"));
    ASSERT_FALSE(komunikaty->recorded().empty());
    EXPECT_EQ(komunikaty->recorded().back().kind, rt::MessageKind::Powiadomienie);
    EXPECT_EQ(komunikaty->recorded().back().text, std::string("Anna Nowak") + TekstUstawienia);
    EXPECT_EQ(znaczniki(), (std::vector<std::string>{"TAK", "-", "TAK"}));

    // Enter or a double click on a row does the same.
    l.Przegladarka->wybierzWiersz(2);
    l.Przegladarka->zatwierdz();
    EXPECT_EQ(osobaFakt(), "Jan Kowal");
    EXPECT_EQ(komunikaty->texts().back(), std::string("Jan Kowal") + TekstUstawienia);
    EXPECT_EQ(znaczniki(), (std::vector<std::string>{"-", "TAK", "-"}));
}

TEST_F(OsobyUprawnioneTest, RenamingOrDeletingTheDefaultPersonLeavesTheStoredName)
{
    dopisz({{"Nowak", "Anna"}, {"Kowal", "Jan"}});
    ustawOsobeFakt("Anna Nowak");
    firma = firmaprogramu::wybierz();
    PlanOsobUprawnionychDoWystawianiaFaktur& l = otworzListe();
    EXPECT_EQ(znaczniki(), (std::vector<std::string>{"TAK", "-"}));

    l.Przegladarka->wybierzWiersz(1);
    auto& e = edytor("Edytuj");
    EXPECT_EQ(e.title(), "Edycja danych osoby uprawnionych do wystawiania faktur");
    EXPECT_EQ(e.pole<corekit::PoleTekstowe>(1)->tekst(), "Nowak");
    EXPECT_EQ(e.pole<corekit::PoleTekstowe>(2)->tekst(), "Anna");
    gui::Pilot::wpisz(*e.Pole[1], std::string("Nowak-Lis"));
    ASSERT_TRUE(e.Ok());
    EXPECT_EQ(znaczniki(), (std::vector<std::string>{"-", "-"}));
    EXPECT_EQ(osobaFakt(), "Anna Nowak");

    // Deleting asks first; No keeps the person, Yes removes it and keeps OSOBA_FAKT.
    const std::string pytanie =
        "Czy jesteś pewien, że chcesz usunąć Anna Nowak-Lis z listy osób uprawnionych do wystawiania faktur?";
    l.Przegladarka->wybierzWiersz(1);
    komunikaty->answer(false);
    gui::Pilot::nacisnij(l, "Usuń");
    EXPECT_EQ(komunikaty->texts().back(), pytanie);
    EXPECT_EQ(wZbiorze().size(), 2u);
    komunikaty->answer(true);
    gui::Pilot::nacisnij(l, "Usuń");
    EXPECT_EQ(wZbiorze(), (std::vector<Osoba>{{"Kowal", "Jan"}}));
    EXPECT_EQ(osobaFakt(), "Anna Nowak");
    EXPECT_EQ(firma->get("OSOBA_FAKT"), rt::Value("Anna Nowak"));
}

TEST_F(OsobyUprawnioneTest, EmptyListSetsAndDeletesNothing)
{
    PlanOsobUprawnionychDoWystawianiaFaktur& l = otworzListe();
    gui::Pilot::nacisnij(l, "Ustaw");
    gui::Pilot::nacisnij(l, "Usuń");
    l.Przegladarka->zatwierdz();
    EXPECT_TRUE(komunikaty->recorded().empty());
    EXPECT_EQ(osobaFakt(), "");
    EXPECT_EQ(firma->get("OSOBA_FAKT"), rt::Value(""));
}

TEST_F(OsobyUprawnioneTest, CompanyRecordHeldElsewhereLeavesTheDefaultAsItWas)
{
    dopisz({{"Nowak", "Anna"}});
    ustawOsobeFakt("Jan Kowal");
    firma = firmaprogramu::wybierz();
    PlanOsobUprawnionychDoWystawianiaFaktur& l = otworzListe();
    auto inny = tbl::openTable(*tbl::Dictionary::instance().find("FIRMA"));
    inny->goTop();
    ASSERT_TRUE(inny->recLock());
    tbl::setLockWait(std::chrono::milliseconds(50));
    l.Przegladarka->wybierzWiersz(1);
    gui::Pilot::nacisnij(l, "Ustaw");
    ASSERT_FALSE(komunikaty->recorded().empty());
    EXPECT_EQ(komunikaty->recorded().back().kind, rt::MessageKind::Niepowodzenie);
    EXPECT_EQ(firma->get("OSOBA_FAKT"), rt::Value("Jan Kowal"));
    inny->recUnlock();
    EXPECT_EQ(osobaFakt(), "Jan Kowal");
    // Once released, the same press goes through.
    gui::Pilot::nacisnij(l, "Ustaw");
    EXPECT_EQ(osobaFakt(), "Anna Nowak");
}

TEST_F(OsobyUprawnioneTest, EditorChecksTheNamesAndSavesNothingUntilBothAreGiven)
{
    struct Przypadek {
        std::string nazwisko, imie, komunikat;
    };
    const std::vector<Przypadek> przypadki = {
        {"", "Anna", "Proszę podać nazwisko"},
        {"   ", "Anna", "Proszę podać nazwisko"},
        {"", "", "Proszę podać nazwisko"},
        {"Nowak", "", "Proszę podać imię"},
        {"Nowak", "  ", "Proszę podać imię"},
    };
    PlanOsobUprawnionychDoWystawianiaFaktur& l = otworzListe();
    auto& e = edytor("Nowy");
    EXPECT_EQ(e.title(), "Nowa osoba uprawniona do wystawiania faktur");
    EXPECT_FALSE(e.SaZmiany());
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE("'" + p.nazwisko + "' '" + p.imie + "'");
        komunikaty->clear();
        wpisz(e, p.nazwisko, p.imie);
        EXPECT_FALSE(e.Ok());
        EXPECT_EQ(e.status(), 1);
        EXPECT_EQ(komunikaty->texts(), std::vector<std::string>{p.komunikat});
        EXPECT_TRUE(wZbiorze().empty());
    }
    wpisz(e, "Nowak", "Anna");
    EXPECT_TRUE(e.SaZmiany());
    ASSERT_TRUE(e.Ok());
    EXPECT_EQ(wZbiorze(), (std::vector<Osoba>{{"Nowak", "Anna"}}));
    EXPECT_EQ(l.Przegladarka->tekstKomorki(1, 2), "Nowak");
}

TEST_F(OsobyUprawnioneTest, RefusedRecordLockKeepsTheEditorOpenAndSaysSo)
{
    dopisz({{"Nowak", "Anna"}});
    PlanOsobUprawnionychDoWystawianiaFaktur& l = otworzListe();
    l.Przegladarka->wybierzWiersz(1);
    auto& e = edytor("Edytuj");
    EXPECT_FALSE(e.SaZmiany());
    gui::Pilot::wpisz(*e.Pole[2], std::string("Maria"));
    EXPECT_TRUE(e.SaZmiany());

    auto inny = tbl::openTable(kalvero::TabelaOSOBYF::definicja());
    inny->goTop();
    ASSERT_TRUE(inny->recLock());
    EXPECT_FALSE(e.Ok());
    EXPECT_EQ(e.status(), 1);
    ASSERT_FALSE(komunikaty->recorded().empty());
    EXPECT_EQ(komunikaty->recorded().back().kind, rt::MessageKind::Niepowodzenie);
    EXPECT_NE(komunikaty->texts().back().find("Zmiany nie zostały zapisane"), std::string::npos);
    EXPECT_EQ(wZbiorze(), (std::vector<Osoba>{{"Nowak", "Anna"}}));

    inny->recUnlock();
    ASSERT_TRUE(e.Ok());
    EXPECT_EQ(wZbiorze(), (std::vector<Osoba>{{"Nowak", "Maria"}}));
}

TEST_F(OsobyUprawnioneTest, MenuOpensTheListByName)
{
    dopisz({{"Nowak", "Anna"}});
    const rt::Value okno =
        rt::createByClassName("PlanOsobUprawnionychDoWystawianiaFaktur", std::vector<rt::Value>{rt::Value()});
    ASSERT_TRUE(okno.isObject());
    auto* o = dynamic_cast<gui::UchwytOkna*>(okno.asObject().get());
    ASSERT_TRUE(o && o->okno());
    EXPECT_EQ(o->okno()->title(), "Osoby uprawnione do wystawiania faktur");
    o->okno()->destroy();
}

} // namespace
