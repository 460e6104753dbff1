// OPENWEB through QDesktopServices. The checks keep addresses from opening programs or other
// handlers of the desktop: texts from data reach only the web, and the program's own calls
// reach, besides the web, only plain files in the program's own folders.
#include "gui/OpenWeb.h"

#include "runtime/NameRegistry.h"
#include "runtime/Zmienne.h"

#include <QDesktopServices>
#include <QUrl>

#include <mutex>
#include <vector>

namespace gui {

namespace fs = std::filesystem;

namespace {

OtwieranieStron& hook()
{
    static OtwieranieStron h;
    return h;
}

std::mutex& mutexKatalogow()
{
    static std::mutex m;
    return m;
}

std::vector<fs::path>& dopuszczone()
{
    static std::vector<fs::path> k;
    return k;
}

fs::path kanoniczna(const fs::path& p)
{
    std::error_code ec;
    const fs::path c = fs::weakly_canonical(p, ec);
    return ec ? p.lexically_normal() : c;
}

bool wewnatrz(const fs::path& plik, const fs::path& katalog)
{
    if (katalog.empty())
        return false;
    const fs::path k = kanoniczna(katalog);
    const auto koniec = std::mismatch(k.begin(), k.end(), plik.begin(), plik.end()).first;
    // A trailing separator of the folder leaves an empty last element.
    return koniec == k.end() || (std::next(koniec) == k.end() && koniec->empty());
}

// A local file the program may hand over: in one of its folders, and a plain file that is
// not a program (a missing file is left to the viewer to report).
bool plikDozwolony(const QUrl& url)
{
    const fs::path plik = kanoniczna(fs::path(url.toLocalFile().toStdString()));
    if (plik.empty() || !plik.is_absolute())
        return false;
    std::vector<fs::path> katalogi{rt::katalog("KatalogProgramu"), rt::katalog("KatalogKorzenia")};
    std::error_code ec;
    katalogi.push_back(fs::temp_directory_path(ec));
    {
        std::lock_guard lock(mutexKatalogow());
        katalogi.insert(katalogi.end(), dopuszczone().begin(), dopuszczone().end());
    }
    if (std::none_of(katalogi.begin(), katalogi.end(), [&](const fs::path& k) { return wewnatrz(plik, k); }))
        return false;
    const fs::file_status s = fs::status(plik, ec);
    if (!fs::exists(s))
        return true;
    constexpr auto wykonywalny = fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec;
    return fs::is_regular_file(s) && (s.permissions() & wykonywalny) == fs::perms::none;
}

bool przekaz(const std::string& adres, const QUrl& url)
{
    if (hook())
        return hook()(adres);
    return QDesktopServices::openUrl(url);
}

bool stronaWww(const QUrl& url)
{
    const QString schemat = url.scheme().toLower();
    return url.isValid() && (schemat == "http" || schemat == "https") && !url.host().isEmpty();
}

} // namespace

void ustawOtwieranieStron(OtwieranieStron h) { hook() = std::move(h); }

void dopuscKatalogPlikow(const fs::path& katalog)
{
    if (katalog.empty())
        return;
    std::lock_guard lock(mutexKatalogow());
    dopuszczone().push_back(katalog);
}

bool OPENWEB(const std::string& adres)
{
    const QUrl url = QUrl::fromUserInput(QString::fromStdString(adres));
    if (stronaWww(url))
        return przekaz(adres, url);
    if (url.isValid() && url.isLocalFile() && plikDozwolony(url))
        return przekaz(adres, url);
    return false;
}

bool OPENWEBZDANYCH(const std::string& adres)
{
    const QUrl url = QUrl::fromUserInput(QString::fromStdString(adres));
    return stronaWww(url) && przekaz(adres, url);
}

// The name macros call: its address is a text from data.
RT_REGISTER_FUNCTION("OPENWEB", [](std::span<const rt::Value> a) -> rt::Value {
    return OPENWEBZDANYCH(!a.empty() && a[0].isText() ? a[0].asText() : std::string());
});

} // namespace gui
