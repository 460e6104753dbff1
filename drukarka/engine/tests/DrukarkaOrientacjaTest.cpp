// Orientation, duplex, copies and paper size between the print variables and the printer.
#include "ZadaniePDF.h"

#include "drukarka/engine/OrientacjaDrukarki.h"
#include "drukarka/engine/StanDruku.h"
#include "drukarka/engine/ZadanieDruku.h"
#include "drukarka/printers/ObiektDrukarki.h"

using namespace drukarka;

namespace {

// A printer that records what it is told; its answers can be set, or made to fail.
class DrukarkaTestowa : public ObiektDrukarki {
public:
    std::string className() const override { return "DrukarkaTestowa"; }
    void create(const std::string&) override {}
    std::string devName() const override { return "Testowa"; }
    int setOrientation(std::optional<int> o) override
    {
        ++wywolania;
        if (zawiedz)
            throw rt::Error("awaria");
        if (o)
            orientacja = *o;
        return orientacja;
    }
    int setDuplexMode(std::optional<int> d) override
    {
        if (bezDupleksu)
            return ObiektDrukarki::setDuplexMode(d);
        if (d)
            dupleks = *d;
        return dupleks;
    }
    int getDuplexMode() override
    {
        if (bezDupleksu)
            return ObiektDrukarki::getDuplexMode();
        return przyjetyDupleks ? przyjetyDupleks : dupleks;
    }
    void setNumCopies(int n) override { kopie = n; }
    std::vector<double> paperSize() override
    {
        ++wywolania;
        return {2159, 2794, 0, 0, 2159, 2794};
    }
    int orientacja = 1;
    int dupleks = 1;
    int przyjetyDupleks = 0;
    int kopie = 0;
    int wywolania = 0;
    bool zawiedz = false;
    bool bezDupleksu = false;
};

class Orientacja_ : public zadaniepdf::Stan {
protected:
    void SetUp() override
    {
        zadaniepdf::Stan::SetUp();
        drukarka = std::make_shared<DrukarkaTestowa>();
        StanDruku::ustaw("Drukarka", rt::Value(std::shared_ptr<rt::Object>(drukarka)));
    }
    std::shared_ptr<DrukarkaTestowa> drukarka;
};

} // namespace

TEST_F(Orientacja_, PreferenceWinsWithTheAutomaticOption)
{
    DRUKARKAUSTALORIENTACJEPREFEROWANA(2);
    EXPECT_EQ(drukarka->wywolania, 0);   // the printer is not touched
    EXPECT_EQ(DrukarkaGetOrientation(), 2);
    EXPECT_EQ(StanDruku::calkowita("DrukarkaOrientacja"), 2);
    EXPECT_EQ(drukarka->orientacja, 2);

    StanDruku::ustaw("lDrukarkaOrientacjaKorzystajZAutomatycznej", false);
    StanDruku::ustaw("DrukarkaOrientacja", 1);
    DRUKARKAUSTALORIENTACJEPREFEROWANA(2);
    EXPECT_EQ(StanDruku::calkowita("DrukarkaOrientacjaPreferowana"), 2);
    EXPECT_EQ(DrukarkaGetOrientation(), 1);
}

TEST_F(Orientacja_, SetChangesPreferenceAndPrinter)
{
    StanDruku::ustaw("lOrientacjaZDrukarki", true);
    DrukarkaSetOrientation(2);
    EXPECT_EQ(drukarka->orientacja, 2);
    StanDruku::ustaw("lOrientacjaZDrukarki", false);
    EXPECT_EQ(DrukarkaGetOrientation(), 2);
}

TEST_F(Orientacja_, OrientationFromThePrinter)
{
    StanDruku::ustaw("lOrientacjaZDrukarki", true);
    StanDruku::ustaw("DrukarkaOrientacjaPreferowana", 2);
    drukarka->orientacja = 0;
    EXPECT_EQ(DrukarkaGetOrientation(), 1);              // a printer reporting 0
    EXPECT_EQ(StanDruku::calkowita("DrukarkaOrientacja"), 2);
    drukarka->zawiedz = true;
    EXPECT_EQ(DrukarkaGetOrientation(), 2);              // a failing query keeps the option
    StanDruku::ustaw("lDrukarkaOrientacjaKorzystajZAutomatycznej", false);
    StanDruku::ustaw("DrukarkaOrientacja", 7);
    EXPECT_EQ(DrukarkaGetOrientation(), 1);
}

TEST_F(Orientacja_, PdfPaperIsFixedAndLeavesThePrinterAlone)
{
    StanDruku::ustaw("lDrukPDF", true);
    DRUKARKAUSTALORIENTACJEPREFEROWANA(2);
    EXPECT_EQ(DRUKARKAPAPERSIZE(), (std::vector<double>{2960, 2110, 0, 0, 2960, 2110}));
    DRUKARKAUSTALORIENTACJEPREFEROWANA(1);
    EXPECT_EQ(DRUKARKAPAPERSIZE(), (std::vector<double>{2110, 2960, 0, 0, 2110, 2960}));
    EXPECT_EQ(drukarka->wywolania, 0);
    StanDruku::ustaw("lDrukPDF", false);
    EXPECT_EQ(DRUKARKAPAPERSIZE(), (std::vector<double>{2159, 2794, 0, 0, 2159, 2794}));
}

TEST_F(Orientacja_, Duplex)
{
    DrukarkaSetDuplex(3);   // the printer's own setting wins by default
    EXPECT_EQ(StanDruku::calkowita("DrukarkaDupleks"), 1);
    EXPECT_EQ(drukarka->dupleks, 1);

    StanDruku::ustaw("lDupleksZDrukarki", false);
    drukarka->przyjetyDupleks = 2;
    DrukarkaSetDuplex(3);   // the printer's answer replaces the request
    EXPECT_EQ(drukarka->dupleks, 3);
    EXPECT_EQ(StanDruku::calkowita("DrukarkaDupleks"), 2);

    drukarka->bezDupleksu = true;   // as the extended device
    DrukarkaSetDuplex(3);
    EXPECT_EQ(StanDruku::calkowita("DrukarkaDupleks"), 3);
    StanDruku::ustaw("lDupleksZDrukarki", true);
    StanDruku::ustaw("DrukarkaDupleks", 9);
    EXPECT_EQ(DrukarkaGetDuplex(), 1);
}

TEST_F(Orientacja_, CopiesAreTheOptionOrOne)
{
    for (const rt::Value& v : {rt::Value("3"), rt::Value()}) {
        StanDruku::ustaw("DrukarkaLiczbaKopii", v);
        EXPECT_EQ(DrukarkaGetLiczbaKopii(), 1);
        EXPECT_EQ(drukarka->kopie, 1);
    }
    StanDruku::ustaw("DrukarkaLiczbaKopii", 4);
    EXPECT_EQ(DrukarkaGetLiczbaKopii(), 4);
    EXPECT_EQ(drukarka->kopie, 4);
}

TEST_F(Orientacja_, JobStartSetsCopiesOrientationAndDuplexOnThePrinterOnly)
{
    StanDruku::ustaw("DrukarkaLiczbaKopii", "dwie");
    StanDruku::ustaw("DrukarkaOrientacja", 2);
    ASSERT_TRUE(DrukRozpocznij());
    EXPECT_EQ(drukarka->kopie, 1);
    EXPECT_EQ(drukarka->orientacja, 2);
    DRUKZAKONCZ();

    for (int tryb : {1, 3}) {   // the preview leaves the printer's copies alone
        drukarka->kopie = 0;
        StanDruku::ustaw("DrukarkaLiczbaKopii", 4);
        StanDruku::ustaw("DrukarkaTrybDrukowania", tryb);
        ASSERT_TRUE(DrukRozpocznij());
        EXPECT_EQ(drukarka->kopie, 0) << tryb;
        DRUKZAKONCZ();
    }
    StanDruku::ustaw("DrukarkaTrybDrukowania", 0);
    StanDruku::ustaw("lDrukPDF", true);
    ASSERT_TRUE(DrukRozpocznij());
    EXPECT_EQ(drukarka->kopie, 0);
    DRUKZAKONCZ();
}
