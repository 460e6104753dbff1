// The page filter item by item, the counting of pages, and page advance on the preview.
#include "ZadaniePDF.h"

#include "drukarka/engine/PoleWydruku.h"
#include "drukarka/engine/PrzestrzenDruku.h"
#include "drukarka/engine/StanDruku.h"
#include "drukarka/engine/StronaDruku.h"
#include "drukarka/engine/ZadanieDruku.h"
#include "drukarka/pdf/Podglad.h"
#include "drukarka/printers/ObiektDrukarki.h"

#include <QDialog>
#include <QLabel>
#include <QPushButton>

using namespace drukarka;

namespace {

class ZadanieStron_ : public zadaniepdf::Stan {};

} // namespace

TEST_F(ZadanieStron_, ItemsOfThePageList)
{
    struct Przypadek {
        std::string pozycja;
        double strona;
        bool pasuje;
        double ostatnia;   // DrukarkaOstatnia afterwards, from 0
    };
    const std::vector<Przypadek> przypadki = {
        {"3", 3, true, 3},      {"3", 2, false, 3},     {" 3 ", 3, true, 3},    {"1-4", 4, true, 4},
        {"1-4", 5, false, 4},   {"5-3", 4, false, 3},   {"-2", 0, true, 2},     {"-2", 2, true, 2},
        {"7-", 7, false, 0},    {"", 9, true, 0},       {"abc", 9, true, 0},    {"0", 9, true, 0},
        {"2.5", 2, false, 2.5}, {" 2 - 3", 3, true, 3}, {"3x", 3, true, 3},
    };
    for (const auto& p : przypadki) {
        StanDruku::ustaw("DrukarkaOstatnia", 0);
        EXPECT_EQ(DRUKARKASTRONAPASUJE(p.pozycja, p.strona), p.pasuje) << "\"" << p.pozycja << "\" " << p.strona;
        EXPECT_EQ(StanDruku::liczba("DrukarkaOstatnia"), p.ostatnia) << "\"" << p.pozycja << "\"";
    }
}

TEST_F(ZadanieStron_, AllPagesIgnoreTheListAndTheParity)
{
    StanDruku::ustaw("DrukarkaStrony", std::string("2"));
    StanDruku::ustaw("DrukarkaParzyste", false);
    for (const char* opcja : {"DrukarkaWszystkie", "lDrukPDFAutomatyczny"}) {
        StanDruku::ustaw("DrukarkaWszystkie", false);
        StanDruku::ustaw(opcja, true);
        StanDruku::ustaw("DrukarkaPierwszaByla", false);
        EXPECT_EQ(DRUKARKANASTEPNASTRONA(nullptr, 4), 1) << opcja;
        StanDruku::ustaw("DrukarkaPierwszaByla", true);
        EXPECT_EQ(DRUKARKANASTEPNASTRONA(nullptr, 5), 2) << opcja;
        StanDruku::ustaw(opcja, false);
    }
    // Both parities off: every listed page prints.
    StanDruku::ustaw("DrukarkaNieparzyste", false);
    StanDruku::ustaw("DrukarkaStrony", std::string("1-3"));
    EXPECT_NE(DRUKARKANASTEPNASTRONA(nullptr, 2), 0);
    EXPECT_NE(DRUKARKANASTEPNASTRONA(nullptr, 3), 0);
}

TEST_F(ZadanieStron_, CountingPassReachesTheHighestPageWhetherPrintedOrNot)
{
    StanDruku::ustaw("StronaMaksLiczTeraz", true);
    StanDruku::ustaw("StronaMaks", 1);
    StanDruku::ustaw("DrukarkaWszystkie", false);
    StanDruku::ustaw("DrukarkaStrony", std::string("1"));
    for (int s = 2; s <= 7; ++s)
        EXPECT_EQ(DRUKARKANASTEPNASTRONA(nullptr, s), 0);
    EXPECT_EQ(StanDruku::stronaMaks(), 7);
    StanDruku::ustaw("StronaMaksLiczTeraz", false);
    DRUKARKANASTEPNASTRONA(nullptr, 9);
    EXPECT_EQ(StanDruku::stronaMaks(), 7);
}

TEST_F(ZadanieStron_, PreviewRecordsOneSegmentPerPrintedPageAndRestoresTheArea)
{
    StanDruku::ustaw("Drukarka", rt::Value(std::shared_ptr<rt::Object>(std::make_shared<zadaniepdf::DrukarkaStala>("Gotowa"))));
    StanDruku::ustaw("DrukarkaTrybDrukowania", 1);
    StanDruku::ustaw("DrukarkaWszystkie", false);
    StanDruku::ustaw("DrukarkaStrony", std::string("2,4"));
    std::vector<double> papier{2100, 2970, 0, 0, 2100, 2970};
    PRZYGOTUJPOLEWYDRUKU(papier, 1, 2110, 2960);
    const PoleDruku przed = StanDruku::pole();

    ASSERT_TRUE(DrukRozpocznij());
    EXPECT_FALSE(StanDruku::pisz());   // page 1 is not in the list
    auto ps = std::make_shared<PrzestrzenDruku>(PrzestrzenDruku::Urzadzenie::Podglad, papier);
    StanDruku::ustaw("PrzestrzenDruku", rt::Value(std::shared_ptr<rt::Object>(ps)));
    DRUKARKAPOCZATEK(ps.get());
    for (int strona = 1; strona <= 4; ++strona) {
        if (strona > 1) {
            DRUKARKANASTEPNASTRONA(ps.get(), strona);
            DRUKARKANOWASTRONA();
        }
        rysujTekst(100, 2500, 1000, "Strona " + std::to_string(strona), {60});
        rysujProstokat(100, 100, 300, 300, true, 15);
    }
    DRUKARKAKONIEC(ps.get());
    DRUKZAKONCZ();

    EXPECT_EQ(StanDruku::calkowita("nDrukarkaIlSegmenty"), 2);
    ASSERT_EQ(ps->liczbaSegmentow(), 2);
    EXPECT_EQ(ps->segment(1)->teksty(), "Strona 2\n");   // page 2 drew into the first segment
    EXPECT_EQ(ps->segment(2)->teksty(), "Strona 4\n");
    const PoleDruku po = StanDruku::pole();
    EXPECT_EQ(po.X, przed.X);
    EXPECT_EQ(po.WX, przed.WX);
    EXPECT_EQ(po.WY, przed.WY);
    EXPECT_EQ(po.PY, przed.PY);
    EXPECT_TRUE(komunikaty->texts().empty());

    // The preview window shows both pages; "Drukuj" makes the next pass print.
    int stronWOknie = -1;
    ustawObserwatoraPodgladu([&](QDialog& okno) {
        EXPECT_EQ(okno.windowTitle(), QStringLiteral("Podgląd wydruku"));
        stronWOknie = static_cast<int>(okno.findChildren<QLabel*>(QStringLiteral("StronaPodgladu")).size());
        for (auto* b : okno.findChildren<QPushButton*>())
            if (b->text() == QStringLiteral("Drukuj"))
                b->click();
    });
    EXPECT_TRUE(ZrobPodglad(ps, papier, {1, 2}, 2));
    ustawObserwatoraPodgladu({});
    EXPECT_EQ(stronWOknie, 2);
    EXPECT_EQ(StanDruku::trybDrukowania(), 0);
    EXPECT_TRUE(ps->zniszczona());

    // "Anuluj" makes the next pass start with the printer choice again.
    auto druga = std::make_shared<PrzestrzenDruku>(PrzestrzenDruku::Urzadzenie::Podglad, papier);
    StanDruku::ustaw("DrukarkaTrybDrukowania", 1);
    ustawObserwatoraPodgladu([](QDialog& okno) {
        for (auto* b : okno.findChildren<QPushButton*>())
            if (b->text() == QStringLiteral("Anuluj"))
                b->click();
    });
    EXPECT_TRUE(ZrobPodglad(druga, papier, {}, 0));
    ustawObserwatoraPodgladu({});
    EXPECT_EQ(StanDruku::trybDrukowania(), 1);
    EXPECT_TRUE(druga->zniszczona());

    // After a counting pass nothing is shown: mode 2 becomes 0, mode 3 stays.
    for (int tryb : {2, 3}) {
        auto inna = std::make_shared<PrzestrzenDruku>(PrzestrzenDruku::Urzadzenie::Podglad, papier);
        StanDruku::ustaw("DrukarkaTrybDrukowania", tryb);
        EXPECT_FALSE(ZrobPodglad(inna, papier, {}, 0));
        EXPECT_EQ(StanDruku::trybDrukowania(), tryb == 2 ? 0 : 3);
        EXPECT_TRUE(inna->zniszczona());
    }
}

TEST_F(ZadanieStron_, EndingTwiceRestoresThePreviewAreaOnce)
{
    StanDruku::ustaw("Drukarka", rt::Value(std::shared_ptr<rt::Object>(std::make_shared<zadaniepdf::DrukarkaStala>("Gotowa"))));
    StanDruku::ustaw("DrukarkaTrybDrukowania", 1);
    std::vector<double> papier{2100, 2970, 0, 0, 2100, 2970};
    PRZYGOTUJPOLEWYDRUKU(papier, 1, 2110, 2960);
    const PoleDruku przed = StanDruku::pole();
    StanDruku::ustaw("DrukarkaAktualneMarginesy", rt::Array{0, 0, 0, 0});
    ASSERT_TRUE(DrukRozpocznij());
    auto ps = std::make_shared<PrzestrzenDruku>(PrzestrzenDruku::Urzadzenie::Podglad, papier);
    DRUKARKAPOCZATEK(ps.get());
    EXPECT_TRUE(StanDruku::drukRozpoczety());
    EXPECT_EQ(StanDruku::pole().WX, 2100 - 61);   // the preview's own area while recording
    EXPECT_EQ(StanDruku::pole().PX, przed.PX);
    DRUKARKAKONIEC(ps.get());
    StanDruku::ustawLiczbe("DrukarkaZapDPWX", 1);
    DRUKARKAKONIEC(ps.get());                    // no second restore
    EXPECT_EQ(StanDruku::pole().WX, przed.WX);
    DRUKZAKONCZ();
}
