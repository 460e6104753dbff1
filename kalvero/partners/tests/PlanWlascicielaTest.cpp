// Owners' data of the company: which window opens for no, one and several owners, and the
// owner editor's save with its checks and its refused lock.
#include "kalvero/partners/EdycjaWspolnikow.h"
#include "kalvero/partners/PlanWlasciciela.h"
#include "kalvero/partners/Wspolnik.h"

#include "gui/Pilot.h"
#include "runtime/Messages.h"
#include "runtime/NameRegistry.h"
#include "runtime/Zmienne.h"
#include "tables/Tables.h"

#include "ksiegi/registers/tests/support/DaneWspolnikowTest.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using kalvero::EdycjaWspolnikow;
using kalvero::PlanWlasciciela;

class PlanWlascicielaTest : public DaneWspolnikowTest {
protected:
    PlanWlascicielaTest() : DaneWspolnikowTest("wlasciciel", false) {}
    void dopisz(const std::string& imie)
    {
        auto w = wspolnik();
        ASSERT_TRUE(w->append());
        w->put("IMIE", imie);
        w->put("NAZWISKO", std::string("Nowak"));
        w->flush();
        w->recUnlock();
    }
};

TEST_F(PlanWlascicielaTest, NoOwnerOpensTheEditorOfANewOwnerWhichSavesARow)
{
    PlanWlasciciela p;
    EXPECT_EQ(p.iloscWspolnikow(), 0);
    ASSERT_TRUE(p.okno());
    EXPECT_EQ(p.okno()->title(), "Nowe dane właściciela");
    auto* e = dynamic_cast<EdycjaWspolnikow*>(p.okno());
    ASSERT_TRUE(e);
    e->Pole[EdycjaWspolnikow::Imie]->ustawDana(std::string("Anna"));
    e->Pole[EdycjaWspolnikow::Nazwisko]->ustawDana(std::string("Kowalska"));
    e->Pole[EdycjaWspolnikow::Pesel]->ustawDana(std::string("44051401358"));
    EXPECT_FALSE(e->Ok());
    EXPECT_EQ(komunikaty->texts().back(), "Nieprawidłowy numer PESEL");
    e->Pole[EdycjaWspolnikow::Pesel]->ustawDana(std::string("44051401359"));
    EXPECT_TRUE(e->Ok());
    auto w = wspolnik();
    w->goTop();
    ASSERT_FALSE(w->eof());
    EXPECT_EQ(w->getC("NAZWISKO"), "Kowalska");
    EXPECT_EQ(w->getC("PESEL"), "44051401359");
    // The only owner holds 100% all year.
    for (int m = 1; m <= 12; ++m)
        EXPECT_EQ(w->getN(kalvero::Wspolnik::nazwaPola("UDZIAL", m)), rt::Decimal(100)) << m;
}

TEST_F(PlanWlascicielaTest, OneOwnerOpensHisEditorAndARefusedLockKeepsItOpen)
{
    dopisz("Jan");
    PlanWlasciciela p;
    ASSERT_TRUE(p.okno());
    EXPECT_EQ(p.okno()->title(), "Edycja danych właściciela");
    auto* e = dynamic_cast<EdycjaWspolnikow*>(p.okno());
    ASSERT_TRUE(e);
    EXPECT_EQ(e->Pole[EdycjaWspolnikow::Imie]->pobierzDana(), rt::Value("Jan"));
    e->Pole[EdycjaWspolnikow::Imie]->ustawDana(std::string("Janusz"));
    auto drugi = wspolnik();
    drugi->goTop();
    ASSERT_TRUE(drugi->recLock());
    EXPECT_FALSE(e->Ok());
    EXPECT_EQ(e->status(), 1);
    EXPECT_NE(komunikaty->texts().back().find("Zmiany nie zostały zapisane"), std::string::npos);
    drugi->recUnlock();
    EXPECT_TRUE(e->Ok());
    drugi->goTop();
    EXPECT_EQ(drugi->getC("IMIE"), "Janusz");
}

TEST_F(PlanWlascicielaTest, SeveralOwnersGoToTheOwnersList)
{
    dopisz("Jan");
    dopisz("Ewa");
    auto& reg = rt::NameRegistry::instance();
    std::shared_ptr<rt::Object> prawdziwa = reg.classExists("PlanWspolnikow") ? reg.classObject("PlanWspolnikow") : nullptr;
    reg.unregister("PlanWspolnikow");
    int wywolan = 0;
    reg.registerClass("PlanWspolnikow", [&wywolan](std::span<const rt::Value>) {
        ++wywolan;
        return rt::Value();
    });
    {
        PlanWlasciciela p;
        EXPECT_EQ(p.iloscWspolnikow(), 2);
        EXPECT_FALSE(p.okno());
    }
    reg.unregister("PlanWspolnikow");
    if (prawdziwa)
        reg.registerClassObject("PlanWspolnikow", [prawdziwa] { return prawdziwa; });
    EXPECT_EQ(wywolan, 1);
}

} // namespace
