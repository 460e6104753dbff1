// The print area: worked values, the portrait cap, margins and the two-sheet layout.
#include "ZadaniePDF.h"

#include "drukarka/engine/PoleWydruku.h"
#include "drukarka/engine/PrzestrzenDruku.h"
#include "drukarka/engine/StanDruku.h"
#include "drukarka/engine/StronaDruku.h"

using namespace drukarka;

namespace {
class ObszarWydruku_ : public zadaniepdf::Stan {};
} // namespace

TEST_F(ObszarWydruku_, WorkedValues)
{
    struct Przypadek {
        bool pdf;
        std::vector<double> papier;
        int orientacja;
        double WX, WY, X, Y;
    };
    const std::vector<Przypadek> przypadki = {
        {true, {2110, 2960, 0, 0, 2110, 2960}, 1, 1949, 2800, -70, -75},
        {true, {2960, 2110, 0, 0, 2960, 2110}, 2, 2799, 1950, -70, -75},
        {false, {2100, 2970, 30, 40, 2070, 2930}, 1, 1879, 2730, -50, -50},   // left and bottom edges dropped
    };
    for (const auto& p : przypadki) {
        StanDruku::ustaw("lDrukPDF", p.pdf);
        std::vector<double> a = p.papier;
        EXPECT_FALSE(PRZYGOTUJPOLEWYDRUKU(a, p.orientacja, 2110, 2960));
        const PoleDruku pole = StanDruku::pole();
        EXPECT_DOUBLE_EQ(pole.WX, p.WX);
        EXPECT_DOUBLE_EQ(pole.WY, p.WY);
        EXPECT_DOUBLE_EQ(pole.X, p.X);
        EXPECT_DOUBLE_EQ(pole.Y, p.Y);
        EXPECT_DOUBLE_EQ(pole.PX, 2110);
        EXPECT_NEAR(pole.PY, 2110 * p.WY / p.WX, 1e-6);
        EXPECT_EQ(a[2], 0);
        EXPECT_EQ(a[3], 0);
    }
    // Print unit (0, 0) of the PDF page lands at device (70, 75).
    StanDruku::ustaw("lDrukPDF", true);
    std::vector<double> a{2110, 2960, 0, 0, 2110, 2960};
    PRZYGOTUJPOLEWYDRUKU(a, 1, 2110, 2960);
    EXPECT_NEAR(StanDruku::pole().PY, 3031.298, 0.001);
    const PunktDruku p = doUrzadzenia(0, 0);
    EXPECT_DOUBLE_EQ(p.x, 70);
    EXPECT_DOUBLE_EQ(p.y, 75);
    const PunktDruku q = zUrzadzenia(doUrzadzenia(1000, 1500));
    EXPECT_NEAR(q.x, 1000, 1e-9);
    EXPECT_NEAR(q.y, 1500, 1e-6);
}

TEST_F(ObszarWydruku_, PortraitCapAndFit)
{
    for (double szer : {2100.0, 2101.0}) {
        std::vector<double> a{szer, 2970, 0, 0, szer, 2970};
        PRZYGOTUJPOLEWYDRUKU(a, 1, 2110, 2960, false, false);
        EXPECT_EQ(a[4], 2100) << szer;
        EXPECT_EQ(StanDruku::liczba("DrukarkaMnoznikSkali"), 1.0);
        EXPECT_EQ(StanDruku::liczba("DrukarkaPapierX"), szer);
        std::vector<double> b{szer, 2970, 0, 0, szer, 2970};
        PRZYGOTUJPOLEWYDRUKU(b, 1, 2110, 2960, false, true);
        EXPECT_EQ(b[4], szer);
        EXPECT_NEAR(StanDruku::liczba("DrukarkaMnoznikSkali"), szer > 2100 ? 2100 / szer : 1.0, 1e-8);
    }
    // A landscape printout is never capped; the option fills in for a missing flag.
    std::vector<double> c{2970, 2100, 0, 0, 2970, 2100};
    PRZYGOTUJPOLEWYDRUKU(c, 2, 2110, 2960);
    EXPECT_EQ(c[4], 2970);
    StanDruku::ustaw("lDrukarkaZawszeDopasujDoSzerokosciStrony", false);
    std::vector<double> d{2500, 2970, 0, 0, 2500, 2970};
    PRZYGOTUJPOLEWYDRUKU(d, 1, 2110, 2960);
    EXPECT_EQ(d[4], 2100);
}

TEST_F(ObszarWydruku_, NoMarginsStillRemembersTheOptionMargins)
{
    StanDruku::ustaw("DrukarkaMargines", rt::Array{10, 20, 30, 40});
    std::vector<double> a{2100, 2970, 0, 0, 2100, 2970};
    PRZYGOTUJPOLEWYDRUKU(a, 1, 2110, 2960, false, true, true);
    EXPECT_EQ(StanDruku::pole().WX, 2100 - 61);
    EXPECT_EQ(StanDruku::pole().X, 0);
    EXPECT_EQ(StanDruku::liczby("DrukarkaAktualneMarginesy"), (std::vector<double>{10, 20, 30, 40}));
    // A copy: changing the option afterwards leaves the margins in force alone.
    rt::Zmienne::instance().get("DrukarkaMargines").asArray()[0] = 1;
    EXPECT_EQ(StanDruku::liczby("DrukarkaAktualneMarginesy")[0], 10);
}

TEST_F(ObszarWydruku_, TwoSheetLayout)
{
    StanDruku::ustaw("DrukarkaNaDwoch", true);
    std::vector<double> a{2000, 2870, 0, 0, 2000, 2870};
    EXPECT_TRUE(PRZYGOTUJPOLEWYDRUKU(a, 2, 2110, 2960, true));
    const PoleDruku p = StanDruku::pole();
    EXPECT_EQ(p.WX, 3740);
    EXPECT_EQ(p.WY, 2610);
    EXPECT_EQ(p.X, -50);
    EXPECT_EQ(p.Y, -50);
    EXPECT_TRUE(ukladNaDwoch().wlaczony);

    // Each condition is needed: the printout allowing it, the option, landscape, no preview.
    std::vector<double> b{2000, 2870, 0, 0, 2000, 2870};
    EXPECT_FALSE(PRZYGOTUJPOLEWYDRUKU(b, 2, 2110, 2960));
    EXPECT_FALSE(ukladNaDwoch().wlaczony);
    std::vector<double> c{2000, 2870, 0, 0, 2000, 2870};
    EXPECT_FALSE(PRZYGOTUJPOLEWYDRUKU(c, 1, 2110, 2960, true));
    StanDruku::ustaw("DrukarkaTrybDrukowania", 3);
    std::vector<double> d{2000, 2870, 0, 0, 2000, 2870};
    EXPECT_FALSE(PRZYGOTUJPOLEWYDRUKU(d, 2, 2110, 2960, true));
    EXPECT_TRUE(komunikaty->recorded().empty());
    StanDruku::ustaw("DrukarkaTrybDrukowania", 0);

    std::vector<double> e{2499, 2870, 0, 0, 2499, 2870};
    EXPECT_TRUE(PRZYGOTUJPOLEWYDRUKU(e, 2, 2110, 2960, true));
    std::vector<double> f{2500, 2870, 0, 0, 2500, 2870};
    EXPECT_FALSE(PRZYGOTUJPOLEWYDRUKU(f, 2, 2110, 2960, true));
    ASSERT_EQ(komunikaty->recorded().size(), 1u);
    EXPECT_EQ(komunikaty->recorded()[0].kind, rt::MessageKind::Powiadomienie);
    EXPECT_EQ(komunikaty->recorded()[0].text,
              "Wybrana została funkcja wydruku na dwóch stronach.\r\n\r\nProgram umożliwia wydruk na dwóch stronach "
              "tylko w przypadku wyboru pionowej orientacji papieru");
    EXPECT_EQ(StanDruku::pole().WX, 2500 - 61 - 100);
    EXPECT_TRUE(StanDruku::logiczna("DrukarkaNaDwoch"));
}
