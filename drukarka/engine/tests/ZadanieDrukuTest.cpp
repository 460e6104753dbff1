// Whole print jobs to PDF files, checked with pdftotext and qpdf: the page filter, the
// counting pass, Polish letters, a refused start, drawing failures and the two-sheet layout.
#include "ZadaniePDF.h"

#include "drukarka/engine/PrzestrzenDruku.h"
#include "drukarka/engine/StanDruku.h"
#include "drukarka/engine/ZadanieDruku.h"
#include "drukarka/printers/ObiektDrukarki.h"

#include <algorithm>

using namespace drukarka;

namespace {

class ZadanieDruku_ : public zadaniepdf::Stan {};

ZadanieDoPDF zadanie(const std::filesystem::path& katalog, int stron)
{
    ZadanieDoPDF z;
    z.katalog = katalog;
    z.nazwa = "Zestawienie";
    z.liczbaStron = stron;
    z.rysujStrone = [](int strona) {
        rysujTekst(100, StanDruku::pole().PY - 200, 1000, "Strona " + std::to_string(strona), {60});
    };
    return z;
}

bool zawiera(const std::string& tekst, const std::string& szukany) { return tekst.find(szukany) != std::string::npos; }

} // namespace

TEST_F(ZadanieDruku_, PageListPrintsOnlyTheListedPages)
{
    struct Przypadek {
        std::string lista;
        bool parzyste;
        bool nieparzyste;
        std::vector<int> strony;
    };
    const std::vector<Przypadek> przypadki = {
        {"1,3-4", true, true, {1, 3, 4}},
        {"3", true, true, {3}},
        {"", false, true, {1, 3, 5}},          // empty list, odd pages only
        {"2-5", true, false, {2, 4}},
        {"1,,3", true, true, {1}},             // the empty item matches after 1 set the highest page
        {"1,3,,", true, true, {1, 2, 3}},
        {"abc", true, true, {1, 2, 3, 4, 5, 6}},
        {"2", true, true, {2}},                // the first page is skipped, no blank page before 2
    };
    for (const auto& p : przypadki) {
        zadaniepdf::Katalog katalog;
        StanDruku::ustaw("DrukarkaWszystkie", false);
        StanDruku::ustaw("DrukarkaStrony", p.lista);
        StanDruku::ustaw("DrukarkaParzyste", p.parzyste);
        StanDruku::ustaw("DrukarkaNieparzyste", p.nieparzyste);
        const WynikZadania w = wydrukujDoPDF(zadanie(katalog.sciezka(), 6));
        ASSERT_FALSE(w.plik.empty()) << p.lista;
        zadaniepdf::sprawdzPoprawnosc(w.plik);
        const auto strony = zadaniepdf::stronyTekstu(w.plik);
        ASSERT_EQ(strony.size(), p.strony.size()) << "lista \"" << p.lista << "\"";
        for (std::size_t i = 0; i < strony.size(); ++i) {
            EXPECT_TRUE(zawiera(strony[i], "Strona " + std::to_string(p.strony[i])))
                << "lista \"" << p.lista << "\", arkusz " << i + 1 << ":\n" << strony[i];
        }
        EXPECT_EQ(w.wydrukowaneStrony, static_cast<int>(p.strony.size())) << p.lista;
        EXPECT_TRUE(w.bledy.empty()) << p.lista;
        EXPECT_TRUE(komunikaty->texts().empty()) << p.lista;
    }
}

TEST_F(ZadanieDruku_, ListThatMatchesNoPageTellsTheUserAndStillEndsTheJob)
{
    for (const char* lista : {"5-3", "7-"}) {
        zadaniepdf::Katalog katalog;
        komunikaty->clear();
        StanDruku::ustaw("DrukarkaWszystkie", false);
        StanDruku::ustaw("DrukarkaStrony", std::string(lista));
        const WynikZadania w = wydrukujDoPDF(zadanie(katalog.sciezka(), 6));
        ASSERT_FALSE(w.plik.empty()) << lista;
        zadaniepdf::sprawdzPoprawnosc(w.plik);
        for (const auto& s : zadaniepdf::stronyTekstu(w.plik))
            EXPECT_FALSE(zawiera(s, "Strona")) << lista << ":\n" << s;
        EXPECT_EQ(w.wydrukowaneStrony, 0);
        EXPECT_EQ(komunikaty->texts(), std::vector<std::string>{TekstNicNieWydrukowano}) << lista;
        EXPECT_EQ(std::string(TekstNicNieWydrukowano),
                  "Nic nie zostało wydrukowane. Proszę sprawdź parametry wydruku (zakres strony, wszystkie strony).");
        EXPECT_FALSE(StanDruku::drukRozpoczety());
    }
}

TEST_F(ZadanieDruku_, CountingPassGivesTheTotalToThePagesOfThePrintingPass)
{
    zadaniepdf::Katalog katalog;
    ZadanieDoPDF z = zadanie(katalog.sciezka(), 12);
    z.liczStrony = true;
    std::vector<std::string> naglowki;
    z.rysujStrone = [&](int strona) {
        const std::string n = "Strona " + std::to_string(strona) + "/" + std::to_string(int(StanDruku::stronaMaks()));
        if (!StanDruku::liczenieStron())
            naglowki.push_back(n);
        rysujTekst(100, StanDruku::pole().PY - 200, 1000, n, {60});
    };
    StanDruku::ustaw("DrukarkaWszystkie", false);
    StanDruku::ustaw("DrukarkaStrony", std::string("3"));
    const WynikZadania w = wydrukujDoPDF(z);
    EXPECT_EQ(w.stronaMaks, 12);
    EXPECT_EQ(naglowki.size(), 12u);
    const auto strony = zadaniepdf::stronyTekstu(w.plik);
    ASSERT_EQ(strony.size(), 1u);
    EXPECT_TRUE(zawiera(strony[0], "Strona 3/12")) << strony[0];
    zadaniepdf::sprawdzPoprawnosc(w.plik);
}

TEST_F(ZadanieDruku_, CountedPdfOfANumberedSeriesKeepsItsNumber)
{
    zadaniepdf::Katalog katalog;
    StanDruku::ustaw("nDrukPDFPlikNr", 5);
    ZadanieDoPDF z = zadanie(katalog.sciezka(), 2);
    z.liczStrony = true;
    wydrukujDoPDF(z);
    EXPECT_EQ(StanDruku::calkowita("nDrukPDFPlikNr"), 6);
}

TEST_F(ZadanieDruku_, PolishLettersReachTheTextOfThePdf)
{
    zadaniepdf::Katalog katalog;
    ZadanieDoPDF z = zadanie(katalog.sciezka(), 1);
    const std::string tekst = "Zażółć gęślą jaźń ĄĆĘŁŃÓŚŹŻ";
    z.rysujStrone = [&](int) { rysujTekst(100, 2500, 2000, tekst, {50, true}); };
    const WynikZadania w = wydrukujDoPDF(z);
    zadaniepdf::sprawdzPoprawnosc(w.plik);
    const auto strony = zadaniepdf::stronyTekstu(w.plik);
    ASSERT_EQ(strony.size(), 1u);
    EXPECT_TRUE(zawiera(strony[0], tekst)) << strony[0];
}

TEST_F(ZadanieDruku_, AnsweringNoToThePrinterStatusQuestionCancelsTheJob)
{
    // A printer that reports it is not connected.
    auto odlaczona = std::make_shared<zadaniepdf::DrukarkaStala>("Biuro", ObiektDrukarki::StatusNiepodlaczona);
    StanDruku::ustaw("Drukarka", rt::Value(std::shared_ptr<rt::Object>(odlaczona)));
    StanDruku::ustaw("DrukarkaKorzystajZPrinter", false);
    StanDruku::ustaw("DrukarkaTrybDrukowania", 1);   // preview: no PDF device decides for the printer
    komunikaty->answer(false);
    EXPECT_FALSE(DrukRozpocznij());
    EXPECT_TRUE(ZadanieDruku::anulowane());
    ASSERT_EQ(komunikaty->recorded().size(), 1u);
    EXPECT_EQ(komunikaty->recorded()[0].kind, rt::MessageKind::Pytanie);
    EXPECT_TRUE(zawiera(komunikaty->recorded()[0].text, "Czy jesteś pewien, że chcesz rozpocząć wydruk?"));

    auto ps = std::make_shared<PrzestrzenDruku>(PrzestrzenDruku::Urzadzenie::Podglad,
                                                std::vector<double>{2100, 2970, 0, 0, 2100, 2970});
    StanDruku::ustaw("PrzestrzenDruku", rt::Value(std::shared_ptr<rt::Object>(ps)));
    DRUKARKAPOCZATEK(ps.get());
    EXPECT_FALSE(StanDruku::pisz());
    EXPECT_EQ(DRUKARKANASTEPNASTRONA(ps.get(), 2), 0);
    DRUKARKANOWASTRONA();
    DRUKARKAKONIEC(ps.get());
    DRUKZAKONCZ();
    EXPECT_EQ(ps->liczbaSegmentow(), 0);            // nothing was recorded for the preview
    EXPECT_EQ(komunikaty->recorded().size(), 1u);   // and no "nothing printed" message

    // "Yes" starts the job as usual.
    komunikaty->clear();
    komunikaty->answer(true);
    EXPECT_TRUE(DrukRozpocznij());
    EXPECT_FALSE(ZadanieDruku::anulowane());
    EXPECT_TRUE(StanDruku::pisz());
    DRUKZAKONCZ();
}

TEST_F(ZadanieDruku_, DrawingFailureIsReportedWhenTheJobEnds)
{
    zadaniepdf::Katalog katalog;
    ZadanieDoPDF z = zadanie(katalog.sciezka(), 2);
    z.rysujStrone = [](int strona) {
        rysujTekst(100, 2500, 1000, "Strona " + std::to_string(strona), {60});
        if (strona == 2)
            ZadanieDruku::zglosBladRysowania("Tekst: nie można wybrać czcionki");
    };
    const WynikZadania w = wydrukujDoPDF(z);
    ASSERT_EQ(w.bledy.size(), 1u);
    const auto teksty = komunikaty->texts();
    ASSERT_EQ(teksty.size(), 1u);
    EXPECT_TRUE(zawiera(teksty[0], "Wydruk może być niekompletny")) << teksty[0];
    EXPECT_TRUE(zawiera(teksty[0], "nie można wybrać czcionki")) << teksty[0];
    EXPECT_EQ(komunikaty->recorded()[0].kind, rt::MessageKind::Niepowodzenie);

    // The next job starts clean.
    komunikaty->clear();
    const WynikZadania drugi = wydrukujDoPDF(zadanie(katalog.sciezka(), 1));
    EXPECT_TRUE(drugi.bledy.empty());
    EXPECT_TRUE(komunikaty->texts().empty());
}

TEST_F(ZadanieDruku_, DrawingOutsideAPrintoutIsRecordedNotThrown)
{
    ZadanieDruku::wyczysc();
    StanDruku::ustaw("DrukarkaPisz", true);
    EXPECT_NO_THROW(rysujLinie(0, 0, 100, 100));
    ASSERT_EQ(ZadanieDruku::bledyRysowania().size(), 1u);
}

TEST_F(ZadanieDruku_, TwoSheetLayoutPrintsTheRightHalfOnASecondSheet)
{
    zadaniepdf::Katalog katalog;
    StanDruku::ustaw("DrukarkaNaDwoch", true);
    ZadanieDoPDF z = zadanie(katalog.sciezka(), 2);
    z.orientacja = 2;          // a wide printout
    z.orientacjaPapieru = 1;   // on portrait paper, narrower than 25 cm
    z.moznaNaDwoch = true;
    z.szerokosc = 2960;
    z.rysujStrone = [](int strona) {
        const std::string n = std::to_string(strona);
        rysujTekst(50, 1000, 600, "Lewa" + n, {60});
        rysujTekst(2400, 1000, 500, "Prawa" + n, {60});
    };
    const WynikZadania w = wydrukujDoPDF(z);
    zadaniepdf::sprawdzPoprawnosc(w.plik);
    const auto strony = zadaniepdf::stronyTekstu(w.plik);
    ASSERT_EQ(strony.size(), 4u);
    for (int strona = 1; strona <= 2; ++strona) {
        const std::string n = std::to_string(strona);
        const auto& pierwszy = strony[static_cast<std::size_t>(2 * strona - 2)];
        const auto& drugi = strony[static_cast<std::size_t>(2 * strona - 1)];
        EXPECT_TRUE(zawiera(pierwszy, "Lewa" + n)) << pierwszy;
        EXPECT_FALSE(zawiera(pierwszy, "Prawa" + n)) << pierwszy;
        EXPECT_TRUE(zawiera(drugi, "Prawa" + n)) << drugi;
        EXPECT_FALSE(zawiera(drugi, "Lewa" + n)) << drugi;
    }
}

TEST_F(ZadanieDruku_, PagesTakeThePaperOfTheOrientationInForce)
{
    for (int orientacja : {1, 2}) {
        zadaniepdf::Katalog katalog;
        ZadanieDoPDF z = zadanie(katalog.sciezka(), 1);
        z.orientacja = orientacja;
        z.szerokosc = orientacja == 1 ? 2110 : 2960;
        const WynikZadania w = wydrukujDoPDF(z);
        zadaniepdf::sprawdzPoprawnosc(w.plik);
        const std::string rozmiar = zadaniepdf::rozmiarStrony(w.plik);
        // A4 is 595.28 x 841.89 points; the page is 211 x 296 mm as the device reports it.
        const bool pozioma = rozmiar.rfind("839", 0) == 0;
        const bool pionowa = rozmiar.rfind("598", 0) == 0;
        EXPECT_TRUE(orientacja == 1 ? pionowa : pozioma) << orientacja << ": " << rozmiar;
    }
}
