// PDF output: the password, file names made from printout names, and the private folder
// of temporary files.
#include "ZadaniePDF.h"

#include "drukarka/engine/PrzestrzenDruku.h"
#include "drukarka/engine/StanDruku.h"
#include "drukarka/engine/ZadanieDruku.h"
#include "drukarka/pdf/DrukarkaPDF.h"
#include "drukarka/printers/DrukarkaExt.h"
#include "gui/OpenWeb.h"
#include "runtime/Diagnostyka.h"

#include <QUrl>

#include <fstream>
#include <sstream>
#include <sys/stat.h>

using namespace drukarka;
namespace fs = std::filesystem;

namespace {

class DrukarkaPDF_ : public zadaniepdf::Stan {
protected:
    void SetUp() override
    {
        zadaniepdf::Stan::SetUp();
        StanDruku::ustaw("lDrukPDFPokazujPDF", false);   // no viewer is started by a test
    }
};

std::string zawartosc(const fs::path& p)
{
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

ZadanieDoPDF zadanie(const fs::path& katalog, const std::string& nazwa)
{
    ZadanieDoPDF z;
    z.katalog = katalog;
    z.nazwa = nazwa;
    z.rysujStrone = [](int) { rysujTekst(100, 2500, 1500, "Poufne zestawienie", {60}); };
    return z;
}

} // namespace

TEST_F(DrukarkaPDF_, PasswordProtectsTheFileAndIsNeverWrittenToTheTrace)
{
    zadaniepdf::Katalog katalog;
    const fs::path slad = katalog.sciezka() / "slad.log";
    const fs::path bledy = katalog.sciezka() / "bledy.log";
    rt::Diagnostyka::wlacz(slad);
    rt::Diagnostyka::ustawPlikBledow(bledy);
    const std::string haslo = "Tajne-Haslo-1234";
    StanDruku::ustaw("cDrukPDFHaslo", haslo);

    const WynikZadania w = wydrukujDoPDF(zadanie(katalog.sciezka(), "Poufne"));
    rt::Diagnostyka::zakoncz();
    rt::Diagnostyka::ustawPlikBledow({});
    ASSERT_FALSE(w.plik.empty());
    EXPECT_TRUE(w.bledy.empty());

    zadaniepdf::sprawdzPoprawnosc(w.plik, haslo);
    const auto bezHasla = zadaniepdf::uruchom("pdftotext", {QString::fromStdString(w.plik.string()), "-"});
    ASSERT_TRUE(bezHasla.uruchomiony);
    EXPECT_NE(bezHasla.kod, 0) << "the file opened without its password";
    const auto zHaslem = zadaniepdf::uruchom(
        "pdftotext", {"-upw", QString::fromStdString(haslo), QString::fromStdString(w.plik.string()), "-"});
    EXPECT_NE(zHaslem.wyjscie.find("Poufne zestawienie"), std::string::npos) << zHaslem.wyjscie;

    // The password appears in no file the engine wrote, and no argument file stays behind.
    for (const fs::path& p : {slad, bledy})
        EXPECT_EQ(zawartosc(p).find(haslo), std::string::npos) << p;
    for (const auto& e : fs::recursive_directory_iterator(katalog.sciezka()))
        EXPECT_EQ(zawartosc(e.path()).find(haslo), std::string::npos) << e.path();
    EXPECT_TRUE(fs::is_empty(katalogTymczasowy()));
}

TEST_F(DrukarkaPDF_, NamesFromPrintoutsStayInTheirFolder)
{
    struct Przypadek {
        std::string nazwa;
        std::string plik;
    };
    const std::vector<Przypadek> przypadki = {
        {"Rejestr VAT 03/2025", "Rejestr VAT 03_2025"},
        {"../../etc/passwd", "____etc_passwd"},
        {"..", "_"},
        {"...", "_"},
        {"a\\b:c", "a_b_c"},
        {".ukryty", "ukryty"},
        {"", "wydruk"},
        {"Faktura\nVAT", "Faktura_VAT"},
        {"Zażółć", "Zażółć"},
    };
    for (const auto& p : przypadki) {
        const std::string wynik = bezpiecznaNazwaPliku(p.nazwa);
        EXPECT_EQ(wynik.find('/'), std::string::npos) << p.nazwa;
        EXPECT_EQ(wynik.find(".."), std::string::npos) << p.nazwa;
        EXPECT_EQ(wynik, p.plik) << p.nazwa;
    }

    // The engine's own naming: folder of automatic PDF output and a hostile proposed name.
    zadaniepdf::Katalog katalog;
    StanDruku::ustaw("cDrukPDFAutomatyczny", katalog.sciezka().string());
    PROPONOWANANAZWAWYDRUKU("../../poza/katalogiem");
    StanDruku::ustaw("nDrukPDFPlikNr", 2);
    STWORZDRUKARKEPDF();
    const fs::path wlasciwa = StanDruku::tekst("cDrukPDFNazwaPlikuWlasciwa");
    EXPECT_EQ(wlasciwa.parent_path(), katalog.sciezka());
    EXPECT_EQ(wlasciwa.filename().string(), "____poza_katalogiem_3.pdf");
    EXPECT_TRUE(DrukarkaZakonczPDF());
    EXPECT_TRUE(fs::exists(wlasciwa));
    zadaniepdf::sprawdzPoprawnosc(wlasciwa);
    EXPECT_TRUE(StanDruku::logiczna("lDrukPDFPusty"));
    StanDruku::ustaw("oDrukPDF", rt::Value());
}

TEST_F(DrukarkaPDF_, TemporaryFilesLiveInAPrivateFolder)
{
    const fs::path prywatny = katalogTymczasowy();
    struct stat st {};
    ASSERT_EQ(::stat(prywatny.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    EXPECT_EQ(st.st_uid, ::getuid());

    zadaniepdf::Katalog katalog;
    StanDruku::ustaw("cDrukPDFAutomatyczny", katalog.sciezka().string());
    STWORZDRUKARKEPDF("Tymczasowy");
    const fs::path tymczasowa = StanDruku::tekst("cDrukPDFNazwaPlikuTymczasowa");
    EXPECT_EQ(tymczasowa.parent_path(), prywatny);
    EXPECT_TRUE(DrukarkaZakonczPDF());
    EXPECT_FALSE(fs::exists(tymczasowa));
    StanDruku::ustaw("oDrukPDF", rt::Value());
}

TEST_F(DrukarkaPDF_, PdfThatCannotBeWrittenIsAFailureNotASuccess)
{
    zadaniepdf::Katalog katalog;
    ZadanieDoPDF z = zadanie(katalog.sciezka() / "nie-ma-takiego-katalogu", "Zestawienie");
    const WynikZadania w = wydrukujDoPDF(z);
    EXPECT_TRUE(w.plik.empty());
    ASSERT_FALSE(w.bledy.empty());
    bool powiedziano = false;
    for (const auto& t : komunikaty->texts())
        powiedziano = powiedziano || t.find("Nie można zapisać pliku PDF") != std::string::npos;
    EXPECT_TRUE(powiedziano);
}

TEST_F(DrukarkaPDF_, TheFinishedFileIsOpenedThroughTheDesktopService)
{
    std::vector<std::string> otwarte;
    gui::ustawOtwieranieStron([&](const std::string& adres) {
        otwarte.push_back(adres);
        return true;
    });
    StanDruku::ustaw("lDrukPDFPokazujPDF", true);
    StanDruku::ustaw("DrukarkaPDFOtwierajPDFPoWydruku", true);
    zadaniepdf::Katalog katalog;
    StanDruku::ustaw("cDrukPDFAutomatyczny", katalog.sciezka().string());
    STWORZDRUKARKEPDF("Zestawienie #1");
    const fs::path wlasciwa = StanDruku::tekst("cDrukPDFNazwaPlikuWlasciwa");
    EXPECT_TRUE(DrukarkaZakonczPDF());
    StanDruku::ustaw("oDrukPDF", rt::Value());
    gui::ustawOtwieranieStron({});
    ASSERT_EQ(otwarte.size(), 1u);
    EXPECT_EQ(QUrl(QString::fromStdString(otwarte[0])).toLocalFile().toStdString(), wlasciwa.string());
}
