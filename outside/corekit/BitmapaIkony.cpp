// Resource numbers to theme icons: the table and the look-up of the icon files.
#include "corekit/BitmapaIkony.h"

#include <QGuiApplication>
#include <QPalette>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <mutex>
#include <sstream>

namespace corekit {

namespace {

using Wpis = BitmapaIkony::Wpis;

const std::vector<Wpis> ikony = {
    {1, "view-calendar", "kalendarz, ustawienie daty"},
    {2, "list-add", "dodaj (przycisk dodawania funkcji paska narzędzi)"},
    {4, "document-print", "drukuj"},
    {5, "edit-find", "wyszukaj"},
    {6, "document-new", "nowy, dodaj"},
    {8, "document-edit", "edytuj; dokumenty niezaksięgowane"},
    {9, "dialog-ok-apply", "OK, tak; dokumenty zaksięgowane"},
    {10, "document-save", "księguj"},
    {12, "edit-delete", "usuń"},
    {15, "document-preview", "podgląd"},
    {16, "view-filter", "filtry"},
    {18, "view-list-details", "ewidencja, zestawienie"},
    {20, "accessories-calculator", "kalkulator"},
    {24, "dialog-cancel", "anuluj, zamknij, nie"},
    {25, "backup", "kopia bezpieczeństwa"},
    {30, "go-home", "dane firmy"},
    {34, "system-software-update", "aktualizacja"},
    {41, "configure-shortcuts", "skróty klawiszowe"},
    {48, "document-import", "wczytaj"},
    {49, "help-contents", "instrukcja"},
    {50, "configure", "opcje programu, wypełnij"},
    {61, "view-history", "historia zmian"},
    {69, "media-playback-start", "uruchom"},
    {78, "media-skip-forward", "odłóż, pomiń"},
    {79, "user-identity", "dane właściciela"},
    {82, "view-refresh", "odśwież"},
    {92, "go-up", "w górę"},
    {93, "go-down", "w dół"},
    {94, "format-line-spacing-normal", "separator"},
    {95, "dialog-warning", "zły dług"},
    {117, "overflow-menu", "inne, przykład"},
    {118, "format-number-percent", "stawki"},
    {119, "edit-copy", "klonuj"},
    {127, "object-locked", "blokada"},
    {135, "document-open", "otwórz"},
    {140, "cloud-upload", "KSeF"},
    {142, "network-offline", "KSeF offline"},
    {157, "settings-configure", "ustawienia, więcej opcji"},
    {162, "edit-undo", "storno"},
    {166, "mail-attachment", "załącznik"},
    {185, "view-calendar-month", "zmiana okresu księgowego"},
    {197, "view-choose", "zmiana ewidencji"},
    {198, "package", "zmiana magazynu"},
    {287, "view-pim-notes", "notatki firmy"},
    {300, "journal-new", "wprowadzanie dokumentów księgowych"},
    {301, "edit-find-replace", "wyszukiwanie duplikatów dokumentów"},
    {302, "wallet-open", "ewidencja faktur - kasowy PIT"},
    {303, "view-statistics", "sumy PKPiR"},
    {304, "view-financial-list", "sumy kompaktowe PKPiR"},
    {305, "taxes-finances", "dochód roczny"},
};

const std::vector<Wpis> rysunki = {
    {25, "backup", "powiadomienie o archiwum"},
    {82, "user-desktop", "pierwszy start"},
    {105, "dialog-information", "o nowościach"},
    {126, "system-software-update", "aktualizacje, historia zmian"},
};

const Wpis* znajdz(int numer, BitmapaIkony::Rodzaj r)
{
    const auto& t = BitmapaIkony::tabela(r);
    const auto it = std::find_if(t.begin(), t.end(), [numer](const Wpis& w) { return w.numer == numer; });
    return it == t.end() ? nullptr : &*it;
}

std::vector<std::filesystem::path> katalogiIkon()
{
    std::vector<std::filesystem::path> k;
    if (const char* home = std::getenv("HOME"))
        k.emplace_back(std::filesystem::path(home) / ".local" / "share" / "icons");
    const char* xdg = std::getenv("XDG_DATA_DIRS");
    std::istringstream s(xdg && *xdg ? xdg : "/usr/local/share:/usr/share");
    for (std::string d; std::getline(s, d, ':');)
        if (!d.empty())
            k.emplace_back(std::filesystem::path(d) / "icons");
    if (std::find(k.begin(), k.end(), std::filesystem::path("/usr/share/icons")) == k.end())
        k.emplace_back("/usr/share/icons");
    return k;
}

std::filesystem::path szukaj(const std::string& nazwa, const std::string& motyw)
{
    static const char* const konteksty[] = {"actions", "apps", "places", "devices", "status",
                                            "mimetypes", "emblems", "preferences", "categories"};
    static const char* const rozmiary[] = {"22", "24", "32", "16", "48", "64"};
    std::error_code ec;
    for (const auto& k : katalogiIkon()) {
        const auto m = k / motyw;
        if (!std::filesystem::is_directory(m, ec))
            continue;
        for (const char* r : rozmiary)
            for (const char* c : konteksty) {
                const auto p = m / c / r / (nazwa + ".svg");
                if (std::filesystem::exists(p, ec))
                    return p;
            }
    }
    return {};
}

} // namespace

const std::vector<Wpis>& BitmapaIkony::tabela(Rodzaj r) { return r == Rodzaj::Rysunek ? rysunki : ikony; }

bool BitmapaIkony::znana(int numer, Rodzaj r) { return znajdz(numer, r) != nullptr; }

std::string BitmapaIkony::nazwa(int numer, Rodzaj r)
{
    if (numer == 0)
        return {};
    const Wpis* w = znajdz(numer, r);
    return w ? w->nazwa : Zastepcza;
}

std::string BitmapaIkony::motyw(std::optional<bool> ciemne)
{
    if (ciemne)
        return *ciemne ? "breeze-dark" : "breeze";
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return "breeze";
    return QGuiApplication::palette().color(QPalette::Window).lightness() < 128 ? "breeze-dark" : "breeze";
}

std::filesystem::path BitmapaIkony::plik(const std::string& nazwa, const std::string& motyw)
{
    if (nazwa.empty())
        return {};
    static std::mutex m;
    static std::map<std::pair<std::string, std::string>, std::filesystem::path> pamiec;
    std::lock_guard lock(m);
    const auto klucz = std::make_pair(nazwa, motyw);
    if (const auto it = pamiec.find(klucz); it != pamiec.end())
        return it->second;
    std::filesystem::path p = szukaj(nazwa, motyw);
    if (p.empty() && motyw != "breeze")
        p = szukaj(nazwa, "breeze");
    pamiec.emplace(klucz, p);
    return p;
}

std::filesystem::path BitmapaIkony::plikNumeru(int numer, Rodzaj r, std::optional<bool> ciemne)
{
    const std::string n = nazwa(numer, r);
    if (n.empty())
        return {};
    const std::string t = motyw(ciemne);
    std::filesystem::path p = plik(n, t);
    return p.empty() ? plik(Zastepcza, t) : p;
}

QIcon BitmapaIkony::ikona(int numer, Rodzaj r, std::optional<bool> ciemne)
{
    const auto p = plikNumeru(numer, r, ciemne);
    return p.empty() ? QIcon() : QIcon(QString::fromStdString(p.string()));
}

QPixmap BitmapaIkony::obraz(int numer, int bok, Rodzaj r, std::optional<bool> ciemne)
{
    const QIcon i = ikona(numer, r, ciemne);
    return i.isNull() ? QPixmap() : i.pixmap(bok, bok);
}

} // namespace corekit
