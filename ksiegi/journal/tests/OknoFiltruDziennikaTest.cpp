// The filter dialog "Wybierz filtr": rows and columns with and without the author rows,
// the first opening, values going out on OK and coming back unchanged on the next opening,
// Anuluj storing nothing, the disabled book row and the period chooser.
#include "ksiegi/journal/OknoFiltruDziennika.h"
#include "ksiegi/registers/tests/support/DaneKsiegiTest.h"

#include "corekit/PoleTypuTransakcji.h"
#include "corekit/PoleZaznaczenia.h"
#include "corekit/PoleZwijane.h"
#include "corekit/PrzyciskZIkona.h"
#include "gui/Pilot.h"
#include "optionkit/Opcje.h"

#include <memory>
#include <optional>
#include <utility>

using ksiegi::FiltrDziennika;
using ksiegi::OknoFiltruDziennika;
using rt::Date;

namespace {

class OknoFiltruDziennikaTest : public testy::DaneKsiegiTest {
protected:
    void SetUp() override
    {
        DaneKsiegiTest::SetUp();
        rt::Zmienne::instance().set("MiesiacKsiegowy", 3);
        opcje = optionkit::Opcje::biezace();
    }
    void autorzy(bool pokaz) { opcje->set("PokazAutoraZmianTabelach", pokaz); }

    // A dialog over the arrays; OK's arrays land in `oddane`.
    std::unique_ptr<OknoFiltruDziennika> okno(const FiltrDziennika& f)
    {
        return std::make_unique<OknoFiltruDziennika>(
            f.Zaznacznik, f.Filtr,
            [this](const FiltrDziennika::Zaznaczniki& z, const FiltrDziennika::Wartosci& w) { oddane = {z, w}; });
    }

    std::shared_ptr<optionkit::Opcje> opcje;
    std::optional<std::pair<FiltrDziennika::Zaznaczniki, FiltrDziennika::Wartosci>> oddane;
};

TEST_F(OknoFiltruDziennikaTest, PrzesuniecieWDolOtwieraDrugaKolumnePonizej40)
{
    int x = 10, y = 70;
    ksiegi::PRZESUNWDOLYDLAFILTROW(x, y, 435, 30);
    EXPECT_EQ(std::pair(x, y), std::pair(10, 40));   // 40 is not below 40
    y = 45;
    ksiegi::PRZESUNWDOLYDLAFILTROW(x, y, 435, 30);
    EXPECT_EQ(std::pair(x, y), std::pair(420, 435));
}

TEST_F(OknoFiltruDziennikaTest, UkladZWierszamiAutorowIBezNich)
{
    struct Przypadek {
        bool autorzy;
        int wysokosc;
        int pierwszyDrugiejKolumny;   // slot of the row that opens the second column
    };
    for (const Przypadek& p : {Przypadek{true, 465, 24}, Przypadek{false, 435, 17}}) {
        SCOPED_TRACE(p.autorzy);
        autorzy(p.autorzy);
        FiltrDziennika f;
        auto o = okno(f);
        EXPECT_EQ(o->title(), "Wybierz filtr");
        EXPECT_EQ(o->drawingAreaCurrentSize().w, 830);
        EXPECT_EQ(o->drawingAreaCurrentSize().h, p.wysokosc);
        const int startY = p.wysokosc - 30;
        EXPECT_EQ(o->zaznacznik(7)->currentPos().x, 10);
        EXPECT_EQ(o->zaznacznik(7)->currentPos().y, startY);
        EXPECT_EQ(o->zaznacznik(7)->caption(), "Kontrahent");
        EXPECT_EQ(o->zaznacznik(p.pierwszyDrugiejKolumny)->currentPos().x, 420);
        EXPECT_EQ(o->zaznacznik(p.pierwszyDrugiejKolumny)->currentPos().y, startY);
        EXPECT_EQ(o->pole(18)->currentPos().x, 150);   // value controls at x + 140
        EXPECT_EQ(o->zaznacznik(17)->caption(), "Ozn. dokumentu");
        EXPECT_EQ(o->zaznacznik(22)->caption(), "Ozn. dokumentu");
        EXPECT_EQ(o->zaznacznik(20) != nullptr, p.autorzy);
        EXPECT_EQ(o->zaznacznik(21) != nullptr, p.autorzy);
        const int srodek = (830 - 210) / 2;
        EXPECT_EQ(o->przyciskOK()->currentPos().x, srodek);
        EXPECT_EQ(o->przyciskAnuluj()->currentPos().x, srodek + 110);
        EXPECT_EQ(o->przyciskOK()->currentPos().y, 10);
    }
}

TEST_F(OknoFiltruDziennikaTest, PierwszeOtwarciePokazujeWartosciPoczatkowe)
{
    autorzy(true);
    FiltrDziennika f;
    auto o = okno(f);
    for (int n = 1; n <= 26; ++n)
        EXPECT_FALSE(o->zaznacznik(n)->zaznaczone()) << n;
    EXPECT_EQ(o->pole(11)->pobierzDana(), rt::Value(Date(2025, 3, 1)));
    EXPECT_EQ(o->pole(12)->pobierzDana(), rt::Value(Date(2025, 3, 31)));
    EXPECT_EQ(o->pole(25)->pobierzDana(), rt::Value("2025"));
    EXPECT_EQ(static_cast<corekit::PoleZwijane*>(o->pole(15))->tekst(), "Korekta VAT związana z nieterminową płatnością");
    EXPECT_EQ(static_cast<corekit::PoleZwijane*>(o->pole(19))->tekst(), "Podlega");
    EXPECT_EQ(static_cast<corekit::PoleZwijane*>(o->pole(16))->tekst(), "Nie podlega rozrachunkom");

    // OK without a change hands the stored arrays back as they were.
    gui::Pilot::nacisnij(*o, "OK");
    ASSERT_TRUE(oddane);
    EXPECT_EQ(oddane->first, f.Zaznacznik);
    EXPECT_EQ(oddane->second, f.Filtr);
    EXPECT_EQ(o->status(), 0);
}

TEST_F(OknoFiltruDziennikaTest, OkOddajeWartosciKtorePonowneOtwarciePokazujeBezZmian)
{
    autorzy(true);
    FiltrDziennika f;
    {
        auto o = okno(f);
        o->zaznacznik(8)->wprowadz(true);
        o->pole(8)->wprowadz("Zakup 50% 'x'");
        o->zaznacznik(6)->wprowadz(true);
        o->pole(6)->wprowadz("4?1");
        o->zaznacznik(16)->wprowadz(true);
        static_cast<corekit::PoleZwijane*>(o->pole(16))->ustawPozycje(3);
        o->zaznacznik(13)->wprowadz(true);
        static_cast<corekit::PoleTypuTransakcji*>(o->pole(13))->ustawTypTransakcji(2);
        o->pole(22)->ustawDana(rt::Array{"GTU_01", "TP"});
        o->zaznacznik(22)->wprowadz(true);
        o->pole(20)->wprowadz("admin");
        EXPECT_EQ(o->wartosci()[4], rt::Value(1));   // the stored account as it came in
        o->pole(5)->ustawDana(rt::Value());
        gui::Pilot::nacisnij(*o, "OK");
    }
    ASSERT_TRUE(oddane);
    const auto [z, w] = *oddane;
    EXPECT_TRUE(z[7] && z[5] && z[15] && z[12] && z[21]);
    EXPECT_FALSE(z[19]);
    EXPECT_EQ(w[7], rt::Value("Zakup 50% 'x'"));
    EXPECT_EQ(w[5], rt::Value("4?1"));
    EXPECT_EQ(w[15], rt::Value(3));
    EXPECT_EQ(w[12], rt::Value(2));
    EXPECT_EQ(w[21], rt::Value("GTU_01,TP"));
    EXPECT_EQ(w[19], rt::Value("admin"));
    EXPECT_EQ(w[4], rt::Value(0));   // no account chosen: 0, which adds no condition

    // The journal keeps them; the next opening shows exactly them and gives them back.
    f.aktualizuj(z, w, -1);
    oddane.reset();
    auto o = okno(f);
    EXPECT_EQ(o->zaznaczniki(), z);
    EXPECT_EQ(o->wartosci(), w);

    // Anuluj stores nothing.
    o->pole(8)->wprowadz("inny");
    gui::Pilot::nacisnij(*o, "Anuluj");
    EXPECT_FALSE(oddane);
    EXPECT_EQ(o->status(), 0);
}

TEST_F(OknoFiltruDziennikaTest, BezWierszyAutorowOkZastepujeIchPolaPustymi)
{
    autorzy(false);
    FiltrDziennika f;
    f.Zaznacznik[19] = f.Zaznacznik[20] = true;
    f.Filtr[19] = "jan";
    f.Filtr[20] = "ewa";
    auto o = okno(f);
    gui::Pilot::nacisnij(*o, "OK");
    ASSERT_TRUE(oddane);
    EXPECT_FALSE(oddane->first[19]);
    EXPECT_FALSE(oddane->first[20]);
    EXPECT_EQ(oddane->second[19], rt::Value(""));
    EXPECT_EQ(oddane->second[20], rt::Value(""));
}

TEST_F(OknoFiltruDziennikaTest, PowrotNaKsiegeWylaczaWierszKsiegiLeczZachowujeJegoWartosc)
{
    ustawFormeOpodatkowania({"RYCZALT", "PNS2022"});
    FiltrDziennika f;
    f.Zaznacznik[1] = true;
    f.Filtr[1] = 13;
    auto o = okno(f);
    EXPECT_FALSE(o->zaznacznik(2)->isEnabled());
    EXPECT_FALSE(o->pole(2)->isEnabled());
    gui::Pilot::nacisnij(*o, "OK");
    ASSERT_TRUE(oddane);
    EXPECT_TRUE(oddane->first[1]);
    EXPECT_EQ(oddane->second[1], rt::Value(13));
}

TEST_F(OknoFiltruDziennikaTest, WyborOkresuUstawiaDatyIZaznaczaJe)
{
    FiltrDziennika f;
    auto o = okno(f);
    auto* okres = gui::Pilot::znajdz<corekit::PoleZwijane>(
        *o, [](corekit::PoleZwijane& p) { return p.iloscPozycji() == 13 && p.tekstPozycji(13) == "Cały rok"; });
    ASSERT_NE(okres, nullptr);
    okres->wprowadz(2);
    EXPECT_EQ(o->pole(11)->pobierzDana(), rt::Value(Date(2025, 2, 1)));
    EXPECT_EQ(o->pole(12)->pobierzDana(), rt::Value(Date(2025, 2, 28)));
    EXPECT_TRUE(o->zaznacznik(11)->zaznaczone());
    EXPECT_TRUE(o->zaznacznik(12)->zaznaczone());
    okres->wprowadz(13);
    EXPECT_EQ(o->pole(11)->pobierzDana(), rt::Value(Date(2025, 1, 1)));
    EXPECT_EQ(o->pole(12)->pobierzDana(), rt::Value(Date(2025, 12, 31)));
}

TEST_F(OknoFiltruDziennikaTest, UstawFiltrWracaOdRazuZOtwartymOknem)
{
    FiltrDziennika f;
    bool zastosowany = false;
    auto* o = OknoFiltruDziennika::ustawFiltr(f.Zaznacznik, f.Filtr,
                                             [&](const auto&, const auto&) { zastosowany = true; });
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(o->status(), 1);
    EXPECT_FALSE(zastosowany);
    gui::Pilot::nacisnij(*o, "OK");
    EXPECT_TRUE(zastosowany);
    gui::Pilot::obsluzZdarzenia();
}

} // namespace
