// PDF device of a printout and its ending.
#include "drukarka/pdf/DrukarkaPDF.h"

#include "drukarka/engine/DrukarkaStworz.h"
#include "drukarka/engine/OrientacjaDrukarki.h"
#include "drukarka/engine/StanDruku.h"
#include "drukarka/engine/ZadanieDruku.h"
#include "drukarka/printers/DrukarkaExt.h"
#include "gui/OpenWeb.h"
#include "runtime/Diagnostyka.h"
#include "runtime/Messages.h"
#include "runtime/NameRegistry.h"
#include "runtime/Zmienne.h"

#include <QDir>
#include <QProcess>
#include <QUrl>

#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace drukarka {

namespace {

class KatalogPrywatny {
public:
    KatalogPrywatny()
    {
        std::string wzor = (fs::path(QDir::tempPath().toStdString()) / "drukarka-XXXXXX").string();
        if (::mkdtemp(wzor.data()) == nullptr)
            throw rt::Error("Nie można utworzyć katalogu tymczasowego wydruku.");
        ::chmod(wzor.c_str(), 0700);
        sciezka_ = wzor;
    }
    ~KatalogPrywatny()
    {
        std::error_code ec;
        fs::remove_all(sciezka_, ec);
    }
    const fs::path& sciezka() const { return sciezka_; }

private:
    fs::path sciezka_;
};

int licznikPlikow = 0;

std::string nazwaPodstawowa(const rt::Value& nazwa)
{
    auto& z = rt::Zmienne::instance();
    for (const rt::Value& v : {nazwa, z.get("cProponowanaNazwaWydruku"), z.get("cNazwaWydrukuNaTenWydruk"),
                               z.get("NazwaWydruku")})
        if (v.isText() && !v.isEmpty())
            return v.asText();
    return "wydruk";
}

fs::path nazwaWlasciwa(const rt::Value& nazwa)
{
    const std::string wymuszona = StanDruku::tekst("WymusWydrukDoPlikuPDF");
    if (!rt::przytnij(wymuszona).empty())
        return fs::path(wymuszona);
    std::string plik = bezpiecznaNazwaPliku(StanDruku::tekst("DrukarkaPDFPrefiks") + nazwaPodstawowa(nazwa));
    if (StanDruku::logiczna("DrukarkaPDFZamieniajPusteZnakiNaPodkreslenia"))
        for (char& c : plik)
            if (c == ' ')
                c = '_';
    if (StanDruku::jestLiczba("nDrukPDFPlikNr"))
        plik += "_" + std::to_string(StanDruku::calkowita("nDrukPDFPlikNr"));
    plik += ".pdf";
    fs::path katalog;
    const std::string automatyczny = StanDruku::tekst("cDrukPDFAutomatyczny");
    if (!automatyczny.empty()) {
        const fs::path a(automatyczny);
        if (a.extension() == ".pdf" || a.extension() == ".PDF")
            return a;
        katalog = a;
    } else if (!StanDruku::tekst("DrukarkaPDFOstatniKatalog").empty()) {
        katalog = StanDruku::tekst("DrukarkaPDFOstatniKatalog");
    } else {
        katalog = fs::path(QDir::homePath().toStdString());
    }
    return katalog / plik;
}

} // namespace

fs::path katalogTymczasowy()
{
    static KatalogPrywatny katalog;
    return katalog.sciezka();
}

std::string bezpiecznaNazwaPliku(const std::string& nazwa)
{
    std::string wynik;
    for (unsigned char c : nazwa) {
        if (c < 0x20 || c == 0x7F || c == '/' || c == '\\' || c == ':' || c == '*' || c == '?' || c == '"' ||
            c == '<' || c == '>' || c == '|')
            wynik += '_';
        else
            wynik += static_cast<char>(c);
    }
    // No name may climb out of its folder or hide itself: leading dots go, ".." runs too.
    for (std::size_t p; (p = wynik.find("..")) != std::string::npos;)
        wynik.replace(p, 2, "_");
    while (!wynik.empty() && (wynik.front() == '.' || wynik.front() == ' '))
        wynik.erase(wynik.begin());
    while (!wynik.empty() && (wynik.back() == '.' || wynik.back() == ' '))
        wynik.pop_back();
    return wynik.empty() ? std::string("wydruk") : wynik;
}

void nowaStronaExt(DrukarkaExt& u)
{
    if (DrukarkaGetOrientation() == 1)
        u.NewPage(9, 1, 2960, 2110);
    else
        u.NewPage(9, 2, 2110, 2960);
    u.Font(CZCIONKAWYDRUKOW(), "CP1250");
}

void STWORZDRUKARKEPDF(const rt::Value& nazwa)
{
    if (StanDruku::jestLiczba("nDrukPDFPlikNr"))
        StanDruku::ustaw("nDrukPDFPlikNr", StanDruku::calkowita("nDrukPDFPlikNr") + 1);
    const fs::path wlasciwa = nazwaWlasciwa(nazwa);
    const fs::path tymczasowa = katalogTymczasowy() / ("druk-" + std::to_string(::getpid()) + "-" +
                                                       std::to_string(++licznikPlikow) + ".pdf");
    StanDruku::ustaw("cDrukPDFNazwaPlikuWlasciwa", wlasciwa.string());
    StanDruku::ustaw("cDrukPDFNazwaPlikuTymczasowa", tymczasowa.string());
    StanDruku::ustaw("cDrukPDFNazwaPliku", wlasciwa.string());
    auto urzadzenie = std::make_shared<DrukarkaExt>(DrukarkaExt::Zaplecze::Pdf);
    urzadzenie->Create(tymczasowa.string());
    StanDruku::ustaw("oDrukPDF", rt::Value(std::shared_ptr<rt::Object>(urzadzenie)));
    StanDruku::ustaw("lDrukPDFZakonczony", false);
    StanDruku::ustaw("lDrukPDFPusty", true);
    nowaStronaExt(*urzadzenie);
}

bool zabezpieczHaslem(const fs::path& zrodlo, const fs::path& cel, const std::string& haslo)
{
    // The arguments go through a file readable only by us: a command line is visible to
    // every user of the machine.
    const fs::path argumenty = katalogTymczasowy() / ("qpdf-" + std::to_string(++licznikPlikow) + ".args");
    {
        const int fd = ::open(argumenty.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (fd < 0)
            return false;
        ::close(fd);
        std::ofstream out(argumenty, std::ios::trunc);
        out << "--encrypt\n" << haslo << "\n" << haslo << "\n256\n--\n" << zrodlo.string() << "\n" << cel.string() << "\n";
    }
    QProcess qpdf;
    qpdf.start(QStringLiteral("qpdf"), {QString::fromStdString("@" + argumenty.string())});
    const bool ok = qpdf.waitForFinished(60000) && qpdf.exitStatus() == QProcess::NormalExit &&
                    (qpdf.exitCode() == 0 || qpdf.exitCode() == 3);
    std::error_code ec;
    fs::remove(argumenty, ec);
    return ok && fs::exists(cel, ec);
}

bool DrukarkaZakonczPDF()
{
    auto urzadzenie = rt::Zmienne::instance().object<DrukarkaExt>("oDrukPDF");
    if (!urzadzenie)
        return false;
    urzadzenie->EndPDF(false);
    StanDruku::ustaw("lDrukPDFZakonczony", true);
    StanDruku::ustaw("lDrukPDFPusty", urzadzenie->stronyZTrescia() == 0);
    for (const auto& b : urzadzenie->bledy())
        ZadanieDruku::zglosBladRysowania(b);

    const fs::path tymczasowa = urzadzenie->plik();
    const fs::path wlasciwa = StanDruku::tekst("cDrukPDFNazwaPlikuWlasciwa");
    const std::string haslo = StanDruku::tekst("cDrukPDFHaslo");
    std::error_code ec;
    bool ok = fs::exists(tymczasowa, ec) && !wlasciwa.empty();
    if (ok) {
        if (!haslo.empty()) {
            ok = zabezpieczHaslem(tymczasowa, wlasciwa, haslo);
        } else {
            fs::copy_file(tymczasowa, wlasciwa, fs::copy_options::overwrite_existing, ec);
            ok = !ec;
        }
    }
    fs::remove(tymczasowa, ec);
    if (!ok) {
        ZadanieDruku::zglosBladRysowania("Nie można zapisać pliku PDF: " + wlasciwa.string());
        rt::NIEPOWODZENIE("Nie można zapisać pliku PDF: " + wlasciwa.string());
        return false;
    }
    if (StanDruku::logiczna("DrukarkaPDFZapamietajOstatniKatalog") && StanDruku::tekst("WymusWydrukDoPlikuPDF").empty())
        StanDruku::ustaw("DrukarkaPDFOstatniKatalog", wlasciwa.parent_path().string());
    if (!StanDruku::liczenieStron() && StanDruku::logiczna("DrukarkaPDFOtwierajPDFPoWydruku") &&
        StanDruku::logiczna("lDrukPDFPokazujPDF")) {
        // Through OPENWEB, whose hook keeps tests and unattended runs from starting a viewer.
        // The folder was chosen for this printout: its PDF may be opened.
        gui::dopuscKatalogPlikow(wlasciwa.parent_path());
        const QUrl adres = QUrl::fromLocalFile(QString::fromStdString(wlasciwa.string()));
        gui::OPENWEB(adres.toString(QUrl::FullyEncoded).toStdString());
    }
    return true;
}

void DRUKWYSLIJ()
{
    for (const char* n : {"cDrukPDFWyslijNaAdresEMail", "cDrukPDFWyslijNaAdresEMailOpis", "cDrukPDFWyslijNaAdresPlik",
                          "cDrukPDFWyslijNaAdresPlikProponowanaNazwa", "cDrukPDFWyslijTemat", "cDrukPDFWyslijTresc"})
        StanDruku::ustaw(n, std::string());
    StanDruku::ustaw("lDrukPDFWyslijInformujOStanieWysylki", true);
    StanDruku::ustaw("lDrukPDFWyslijInteraktywny", true);
    StanDruku::ustaw("aDrukPDFWyslijZalaczniki", rt::Value());
    StanDruku::ustaw("nDrukPDFRezultatWyslania", RezultatWysylki::Blad);
}

void PROPONOWANANAZWAWYDRUKU(const std::string& nazwa)
{
    StanDruku::ustaw("cProponowanaNazwaWydruku", bezpiecznaNazwaPliku(nazwa));
}

namespace {
RT_REGISTER_FUNCTION("STWORZDRUKARKEPDF", [](std::span<const rt::Value> a) -> rt::Value {
    STWORZDRUKARKEPDF(rt::argument(a, 0));
    return {};
});
RT_REGISTER_FUNCTION("DrukarkaZakonczPDF", [](std::span<const rt::Value>) -> rt::Value { return DrukarkaZakonczPDF(); });
RT_REGISTER_FUNCTION("DRUKWYSLIJ", [](std::span<const rt::Value>) -> rt::Value {
    DRUKWYSLIJ();
    return {};
});
RT_REGISTER_FUNCTION("PROPONOWANANAZWAWYDRUKU", [](std::span<const rt::Value> a) -> rt::Value {
    PROPONOWANANAZWAWYDRUKU(rt::argumentTekst(a, 0));
    return {};
});
} // namespace

} // namespace drukarka
