// Restore of a backup.
#include "kalvero/years/BackDown.h"

#include "corekit/Zip.h"
#include "kalvero/years/DaneRoczne.h"
#include "kalvero/years/Indeksowanie.h"
#include "kalvero/years/NowyRok.h"
#include "optionkit/Opcje.h"
#include "runtime/CodePage.h"
#include "runtime/Date.h"
#include "runtime/Diagnostyka.h"
#include "runtime/Messages.h"
#include "runtime/NameRegistry.h"
#include "runtime/Zmienne.h"
#include "tables/Tables.h"

#include <QApplication>
#include <QFileDialog>
#include <QString>

#include <algorithm>
#include <memory>

namespace kalvero {

namespace fs = std::filesystem;

namespace {

bool oknaOtwarte()
{
    const rt::Value okno = rt::Zmienne::instance().get("GOkno");
    if (!okno.isObject() || !okno.asObject()->hasMember("IloscOkien"))
        return false;
    const rt::Value ile = okno.asObject()->send("IloscOkien", {});
    return ile.isNumber() && ile.asNumber().toInt64() != 0;
}

// The file dialog, opened in the folder where backups are written. Without a user interface
// there is nobody to choose: empty, as a cancel.
fs::path wybierzPlik()
{
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()) ||
        QApplication::platformName() == QStringLiteral("offscreen"))
        return {};
    const fs::path kopie = rt::katalog("KatalogProgramu") / "Kopie";
    const QString wybrany = QFileDialog::getOpenFileName(
        nullptr, QStringLiteral("Przywracanie kopii bezpieczeństwa"), QString::fromStdString(kopie.string()),
        QStringLiteral("Kopie bezpieczeństwa (*.zip)"));
    return wybrany.isEmpty() ? fs::path() : fs::path(wybrany.toStdString());
}

// A backup of this program holds the data root: year folders ("2025/") with their tables.
bool kopiaProgramu(const std::vector<corekit::zip::Pozycja>& pozycje)
{
    for (const auto& e : pozycje) {
        std::string n = e.nazwa;
        std::replace(n.begin(), n.end(), '\\', '/');
        if (n.size() < 10 || n[4] != '/' || !std::all_of(n.begin(), n.begin() + 4, [](char c) { return c >= '0' && c <= '9'; }))
            continue;
        const std::string reszta = rt::upper(n.substr(5));
        if (reszta.find('/') == std::string::npos && reszta.size() > 4 && reszta.ends_with(".DBF"))
            return true;
    }
    return false;
}

// How much a restore may unpack: the program's backups are stored uncompressed and hold at
// most 4 GB; a compressed copy of tables rarely shrinks below a hundredth, so an archive
// unpacking to far more than its size is no backup but a bomb.
constexpr std::uint64_t MB = 1024 * 1024;
std::uint64_t limitRozpakowania(std::uint64_t rozmiarArchiwum)
{
    return std::min<std::uint64_t>(4096 * MB, std::max<std::uint64_t>(256 * MB, rozmiarArchiwum * 200));
}

// The reason the archive cannot be restored, before anything is unpacked; empty when it can.
std::string sprawdzArchiwum(const fs::path& archiwum, const fs::path& korzen)
{
    std::vector<corekit::zip::Pozycja> pozycje;
    try {
        pozycje = corekit::zip::spis(archiwum);
    } catch (const std::exception& e) {
        return e.what();
    }
    if (!kopiaProgramu(pozycje))
        return "Plik nie jest kopią bezpieczeństwa programu: nie zawiera tabel żadnego roku";
    std::error_code ec;
    const std::uint64_t rozmiar = fs::file_size(archiwum, ec);
    const std::uint64_t dane = corekit::zip::rozmiarPoRozpakowaniu(pozycje);
    if (dane > limitRozpakowania(ec ? 0 : rozmiar))
        return "Kopia po rozpakowaniu zajęłaby " + std::to_string(dane / MB) + " MB przy " +
               std::to_string(rozmiar / MB) + " MB pliku, więcej niż może zajmować kopia bezpieczeństwa";
    // The archive is unpacked beside the data root, on the same disk, and swapped in there.
    fs::path miejsce = korzen.lexically_normal();
    while (!miejsce.empty() && !fs::exists(miejsce, ec))
        miejsce = miejsce.has_filename() ? miejsce.parent_path() : miejsce.parent_path().parent_path();
    const fs::space_info wolne = fs::space(miejsce.empty() ? fs::path(".") : miejsce, ec);
    if (!ec && dane + 64 * MB > wolne.available)
        return "Za mało wolnego miejsca na dysku: kopia po rozpakowaniu zajmie " + std::to_string(dane / MB) +
               " MB, wolne jest " + std::to_string(wolne.available / MB) + " MB";
    return {};
}

// Every table of the unpacked copy can be read.
std::string sprawdzTabele(const fs::path& katalog)
{
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(katalog, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec)) {
        if (!it->is_regular_file(ec) || rt::upper(it->path().extension().string()) != ".DBF")
            continue;
        // The running program's lock file stays; the copy's is not taken.
        if (it.depth() == 0 && rt::upper(it->path().filename().string()) == "KONTROLA.DBF")
            continue;
        try {
            auto tabela = tbl::openDbf(it->path());
        } catch (const std::exception& e) {
            return "Tabela " + it->path().lexically_relative(katalog).generic_string() +
                   " w kopii jest nieczytelna: " + e.what();
        }
    }
    return ec ? "Nie można odczytać rozpakowanej kopii: " + ec.message() : std::string();
}

} // namespace

void BackDown::anuluj()
{
    if (bAnuluj.isBlock())
        bAnuluj.eval();
}

void BackDown::petlaZdarzen()
{
    if (oknaOtwarte()) {
        rt::NIEPOWODZENIE("Należy zamknąć wszystkie okna, aby wykonać przywracanie kopii bezpieczeństwa.");
        anuluj();
        return;
    }
    // A file given beforehand gets one attempt; a file chosen in the dialog may be chosen again.
    const bool podany = !cPlik.empty();
    for (;;) {
        const fs::path plik = podany ? cPlik : wybierzPlik();
        if (plik.empty() || przywroc(plik))
            break;
        if (podany)
            break;
    }
    if (!przywrocono_)
        anuluj();
}

bool BackDown::przywroc(const fs::path& archiwum)
{
    const fs::path korzen = rt::katalog("KatalogKorzenia");
    if (korzen.empty()) {
        rt::NIEPOWODZENIE("Nie ustalono katalogu danych programu.");
        return false;
    }
    rt::Diagnostyka::trace("BackDown: " + archiwum.generic_string());
    // The archive is unpacked and checked beside the data root before anything is offered
    // or changed: a damaged or foreign archive is refused with the data as they were.
    const auto odmowa = [&](const std::string& powod) {
        rt::NIEPOWODZENIE("Nie można przywrócić kopii bezpieczeństwa z pliku " + archiwum.generic_string() + ":\r\n" +
                          powod + ".\r\nDane nie zostały zmienione.");
        return false;
    };
    if (const std::string powod = sprawdzArchiwum(archiwum, korzen); !powod.empty())
        return odmowa(powod);
    std::unique_ptr<corekit::zip::Rozpakowane> rozpakowane;
    try {
        std::error_code ec;
        const std::uint64_t rozmiar = fs::file_size(archiwum, ec);
        rozpakowane = std::make_unique<corekit::zip::Rozpakowane>(archiwum, korzen, limitRozpakowania(ec ? 0 : rozmiar));
    } catch (const std::exception& e) {
        return odmowa(e.what());
    }
    if (const std::string powod = sprawdzTabele(rozpakowane->katalog()); !powod.empty())
        return odmowa(powod);
    if (lPytajCzyPrzedPrzywroceniemUtworzycKopie &&
        rt::PYTANIE("Przed przywróceniem kopii bezpieczeństwa zalecane jest utworzenie automatycznej kopii "
                    "bezpieczeństwa.\r\n\r\nCzy chcesz teraz wykonać kopię bezpieczeństwa?")) {
        const rt::Value wymus[] = {rt::Value(true)};
        rt::createByClassName("Deindeksowanie", wymus);
    }
    try {
        // The running program holds Kontrola.dbf of the data root: it stays, the archive's copy is not taken.
        rozpakowane->zamien({"Kontrola.dbf"});
        rt::Diagnostyka::trace("BackDown: przywrócono plików " + std::to_string(rozpakowane->plikow()));
    } catch (const std::exception& e) {
        rt::NIEPOWODZENIE("Nie udało się przywrócić kopii bezpieczeństwa z pliku " + archiwum.generic_string() +
                          ":\r\n" + e.what() + "\r\nDane nie zostały zmienione.");
        return false;
    }
    rozpakowane.reset();
    przywrocono_ = true;
    poZakonczeniu();
    rt::POWIADOMIENIE("Kopia bezpieczeństwa została przywrócona z pliku " + archiwum.generic_string());
    return true;
}

void BackDown::poZakonczeniu()
{
    auto& z = rt::Zmienne::instance();
    if (auto opcje = z.object<optionkit::Opcje>("Opcje"))
        opcje->wczytaj();
    // The current year stays when its folder came back; otherwise the newest year, or a first year.
    std::error_code ec;
    const fs::path danych = rt::katalog("KatalogDanych");
    const std::vector<int> lata = DaneRoczne::dostepneLata();
    const bool rokJest =
        !danych.empty() && fs::is_directory(danych, ec) &&
        std::find(lata.begin(), lata.end(), z.integer("RokKsiegowy")) != lata.end() &&
        fs::equivalent(danych, DaneRoczne::katalogRoku(z.integer("RokKsiegowy")), ec);
    if (!rokJest) {
        if (!lata.empty()) {
            z.set("RokKsiegowy", lata.back());
            z.set("KatalogDanych", rt::tekstKatalogu(DaneRoczne::katalogRoku(lata.back())));
        } else {
            NowyRok nowy;
            nowy.rok = rt::Date::today().year();
            nowy.utworz();
        }
    }
    Indeksowanie(std::vector<int>{}, false, false);
    if (rt::functionExists("WybierzTaFirme"))
        rt::callByName("WybierzTaFirme");
}

rt::Value BackDown::send(std::string_view message, std::span<const rt::Value> args)
{
    const std::string m = rt::upper(message);
    if (m == "LPYTAJCZYPRZEDPRZYWROCENIEMUTWORZYCKOPIE" || m == "_LPYTAJCZYPRZEDPRZYWROCENIEMUTWORZYCKOPIE") {
        if (!args.empty() && args[0].isLogical())
            lPytajCzyPrzedPrzywroceniemUtworzycKopie = args[0].asLogical();
        return lPytajCzyPrzedPrzywroceniemUtworzycKopie;
    }
    if (m == "BANULUJ" || m == "_BANULUJ") {
        if (!args.empty())
            bAnuluj = args[0];
        return bAnuluj;
    }
    if (m == "CPLIK" || m == "_CPLIK") {
        if (!args.empty() && args[0].isText())
            cPlik = args[0].asText();
        return cPlik.string();
    }
    if (m == "PETLAZDARZEN") {
        petlaZdarzen();
        return {};
    }
    return rt::Object::send(message, args);
}

bool BackDown::hasMember(std::string_view message) const
{
    const std::string m = rt::upper(message);
    return m == "LPYTAJCZYPRZEDPRZYWROCENIEMUTWORZYCKOPIE" || m == "_LPYTAJCZYPRZEDPRZYWROCENIEMUTWORZYCKOPIE" ||
           m == "BANULUJ" || m == "_BANULUJ" || m == "CPLIK" || m == "_CPLIK" || m == "PETLAZDARZEN";
}

namespace {
RT_REGISTER_CLASS("BackDown", [](std::span<const rt::Value>) -> rt::Value {
    return rt::Value(std::static_pointer_cast<rt::Object>(std::make_shared<BackDown>()));
});
} // namespace

} // namespace kalvero
