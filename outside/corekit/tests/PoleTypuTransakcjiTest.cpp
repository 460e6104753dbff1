// The transaction type drop-down: codes and names, the offer per register, the value kept
// or reset when the register changes, the service-name field, the change hook.
#include "corekit/OknoModalne.h"
#include "corekit/PoleTekstowe.h"
#include "corekit/PoleTypuTransakcji.h"
#include "gui/Pilot.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace {

using T = corekit::PoleTypuTransakcji;

bool zawiera(const std::vector<int>& w, int k) { return std::find(w.begin(), w.end(), k) != w.end(); }

class PoleTypuTransakcjiTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        gui::Pilot::aplikacja();
        okno = std::make_unique<corekit::OknoModalne>(gui::Size(800, 640), "Wpis");
        okno->create();
        nazwaUslugi = new corekit::PoleTekstowe(okno->drawingArea(), {400, 400}, {200, 20});
        pole = new T(okno->drawingArea(), {455, 550}, {325, 20});
        pole->oNazwaUsl = nazwaUslugi;
        pole->itemSelected = [this] { ++zmiany; };
        pole->create(1296);
    }

    std::unique_ptr<corekit::OknoModalne> okno;
    corekit::PoleTekstowe* nazwaUslugi = nullptr;
    T* pole = nullptr;
    int zmiany = 0;
};

TEST(PoleTypuTransakcji, CodesAreContiguousAndNamed)
{
    // Lists of every type walk the codes from 0 until the first empty name.
    int n = 0;
    while (!T::nazwa(n).empty())
        ++n;
    EXPECT_EQ(n, T::liczbaTypow());
    EXPECT_EQ(T::nazwa(-1), "");
    EXPECT_EQ(T::nazwa(T::krajowa()), "Krajowa");
    // The codes other parts test by number.
    EXPECT_EQ(T::sprzedazZwolniona(), 24);
    EXPECT_EQ(T::korektaPodatkuNaliczonegoArt89bUst1(), 17);
    EXPECT_EQ(T::korektaPodatkuNaliczonegoArt89bUst4(), 18);
}

TEST(PoleTypuTransakcji, OfferPerRegister)
{
    struct Przypadek {
        int typ;
        bool sprzedaz;
        bool zakup;
    };
    const Przypadek przypadki[] = {
        {T::krajowa(), true, true},
        {T::wewnatrzwspolnotowe(), true, false},
        {T::eksportTowarow(), true, false},
        {T::wewnatrzwspolnotoweNabycieTowarow(), false, true},
        {T::importUslugArt28b(), false, true},
        {T::odwrotneObciazenie(), true, true},
        {T::mechanizmPodzielonejPlatnosci(), true, true},
        {T::korektaPodatkuNaliczonegoArt89bUst1(), false, true},
        {T::wewnatrzwspolnotowaSprzedazTowarowNaOdleglosc(), true, false},
        {T::sprzedazZwolniona(), true, false},
    };
    for (const Przypadek& p : przypadki) {
        EXPECT_EQ(zawiera(T::dlaRejestru(1), p.typ), p.sprzedaz) << p.typ;
        for (int r = 2; r <= 13; ++r)
            EXPECT_EQ(zawiera(T::dlaRejestru(r), p.typ), p.zakup) << p.typ << " rejestr " << r;
        EXPECT_TRUE(zawiera(T::dlaRejestru(0), p.typ)) << p.typ;
    }
    EXPECT_EQ(T::dlaRejestru(0).size(), static_cast<std::size_t>(T::liczbaTypow()));
}

TEST_F(PoleTypuTransakcjiTest, ValueRoundTrip)
{
    for (int k = 0; k < T::liczbaTypow(); ++k) {
        pole->ustawDana(k);
        EXPECT_EQ(pole->pobierzDana(), rt::Value(k));
        EXPECT_EQ(pole->tekst(), T::nazwa(k));
    }
    pole->ustawDana(3);
    pole->ustawDana(rt::Value());
    EXPECT_EQ(pole->pobierzTypTransakcji(), 0);
    pole->ustawDana(3);
    pole->ustawDana(99);
    EXPECT_EQ(pole->pobierzTypTransakcji(), 0);
    pole->ustawTypTransakcji(5);
    pole->ustawTypTransakcji(-1);   // "no default type": nothing changes
    EXPECT_EQ(pole->pobierzTypTransakcji(), 5);
    EXPECT_EQ(zmiany, 0);
}

TEST_F(PoleTypuTransakcjiTest, RegisterChangeKeepsOrResetsTheType)
{
    // A loaded purchase with a sales-only type: the first register call keeps it.
    pole->ustawDana(T::wewnatrzwspolnotowe());
    pole->ustawRodzajRejestru(5);
    EXPECT_EQ(pole->pobierzTypTransakcji(), T::wewnatrzwspolnotowe());
    EXPECT_FALSE(zawiera(pole->oferowane(), T::wewnatrzwspolnotowe()));

    // Another purchase register: same side, the type stays.
    pole->ustawRodzajRejestru(6);
    EXPECT_EQ(pole->pobierzTypTransakcji(), T::wewnatrzwspolnotowe());

    // To sales: WDT is offered there and stays.
    pole->ustawRodzajRejestru(1);
    EXPECT_EQ(pole->pobierzTypTransakcji(), T::wewnatrzwspolnotowe());

    // Back to a purchase register: WDT is not offered, the type becomes domestic.
    pole->ustawRodzajRejestru(2);
    EXPECT_EQ(pole->pobierzTypTransakcji(), T::krajowa());

    // A type both sides offer survives the switch.
    pole->ustawDana(T::odwrotneObciazenie());
    pole->ustawRodzajRejestru(1);
    EXPECT_EQ(pole->pobierzTypTransakcji(), T::odwrotneObciazenie());
    EXPECT_EQ(pole->oferowane(), T::dlaRejestru(1));
    EXPECT_EQ(zmiany, 0);

    pole->wszystkie();
    pole->ustawRodzajRejestru(1);
    EXPECT_EQ(pole->oferowane(), T::dlaRejestru(0));
}

TEST_F(PoleTypuTransakcjiTest, ServiceNameShownOnlyForServices)
{
    pole->ustawDana(T::krajowa());
    EXPECT_FALSE(nazwaUslugi->isVisible());
    pole->ustawTypTransakcji(T::importUslugArt28b());
    EXPECT_TRUE(nazwaUslugi->isVisible());
    gui::Pilot::wpisz(*pole, T::importTowarow());
    EXPECT_FALSE(nazwaUslugi->isVisible());
}

TEST_F(PoleTypuTransakcjiTest, HookRunsOnceOnUserChange)
{
    pole->ustawRodzajRejestru(1);
    gui::Pilot::wpisz(*pole, T::eksportTowarow());
    EXPECT_EQ(zmiany, 1);
    EXPECT_EQ(pole->pobierzTypTransakcji(), T::eksportTowarow());
}

} // namespace
