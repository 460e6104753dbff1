// Index clean-up and the archive or backup reminder at exit.
#include "corekit/Zip.h"
#include "kalvero/years/Deindeksowanie.h"
#include "corekit/OknoOczekiwania.h"

#include "kalvero/years/BackUp.h"
#include "optionkit/Opcje.h"
#include "runtime/CodePage.h"
#include "runtime/Date.h"
#include "runtime/Diagnostyka.h"
#include "runtime/Messages.h"
#include "runtime/NameRegistry.h"
#include "runtime/Zmienne.h"

#include <cstdio>
#include <ctime>
#include <vector>

namespace kalvero {

namespace fs = std::filesystem;

namespace {

bool logiczna(const optionkit::Opcje& o, std::string_view nazwa)
{
    const rt::Value v = o.get(nazwa);
    return v.isLogical() && v.asLogical();
}

// Date of a daily archive from its name "YYYY-MM-DD_..."; empty when the name holds none.
rt::Date dataZNazwy(const std::string& nazwa)
{
    int r = 0, m = 0, d = 0;
    char a = 0, b = 0;
    if (nazwa.size() < 10 || std::sscanf(nazwa.substr(0, 10).c_str(), "%4d%c%2d%c%2d", &r, &a, &m, &b, &d) != 5 ||
        a != '-' || b != '-' || m < 1 || m > 12 || d < 1 || d > 31)
        return {};
    return rt::Date::make(r, m, d).value_or(rt::Date());
}

} // namespace

fs::path Deindeksowanie::katalogArchiwowDziennych() { return rt::katalog("KatalogProgramu") / "Archiwum" / "Dzienne"; }

Deindeksowanie::Deindeksowanie(bool wymus)
{
    const fs::path korzen = rt::katalog("KatalogKorzenia");
    std::error_code ec;
    if (korzen.empty() || !fs::is_directory(korzen, ec))
        return;
    corekit::OknoOczekiwania czekaj("Zamykanie bazy danych");
    for (auto it = fs::recursive_directory_iterator(korzen, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec)) {
        const std::string rozszerzenie = rt::upper(it->path().extension().string());
        if ((rozszerzenie == ".NTX" || rozszerzenie == ".CDX") && it->is_regular_file(ec)) {
            std::error_code usun;
            if (fs::remove(it->path(), usun))
                ++usuniete_;
        }
    }
    rt::Diagnostyka::trace("Deindeksowanie: usunięto plików indeksów " + std::to_string(usuniete_));
    czekaj.destroy();

    const auto opcje = rt::Zmienne::instance().object<optionkit::Opcje>("Opcje");
    if (!opcje || !logiczna(*opcje, "ArchiwumNaKoncu"))
        return;
    if (logiczna(*opcje, "ArchiwumAutomatyczne") || wymus) {
        automatycznaArchiwizacja();
        return;
    }
    const rt::Date ostatnie = opcje->ArchiwumOstatnie();
    const std::string tekst = ostatnie.empty() ? "Nie można ustalić kiedy było wykonywane ostatnie archiwum."
                                               : "Ostatnie archiwum było wykonane w dniu " +
                                                     ostatnie.toString(opcje->separatorDaty().empty() ? '.' : opcje->separatorDaty()[0]) + ".";
    if (rt::PYTANIE(tekst + "\r\n\r\nCzy chcesz teraz wykonać kopię bezpieczeństwa?"))
        rt::createByClassName("BackUp");
}

void Deindeksowanie::automatycznaArchiwizacja()
{
    const auto opcje = rt::Zmienne::instance().object<optionkit::Opcje>("Opcje");
    // Days a daily archive is kept; not set: a week.
    const rt::Value ileDni = opcje->get("ArchiwumDzienne");
    const long dni = ileDni.isNumber() ? static_cast<long>(ileDni.asNumber().toInt64()) : 7;
    const fs::path katalog = katalogArchiwowDziennych();
    std::error_code ec;
    try {
        fs::create_directories(katalog, ec);
        if (!fs::is_directory(katalog, ec))
            throw rt::Error("Nie można utworzyć katalogu " + katalog.generic_string());
        const rt::Date dzis = rt::Date::today();
        std::vector<fs::path> doUsuniecia;
        for (const auto& e : fs::directory_iterator(katalog, ec)) {
            const std::string rozszerzenie = rt::lower(e.path().extension().string());
            if (rozszerzenie != ".zip" && rozszerzenie != ".7z")
                continue;
            const rt::Date data = dataZNazwy(e.path().stem().string());
            if (!data.empty() && data.daysTo(dzis) > dni)
                doUsuniecia.push_back(e.path());
        }
        if (dni > 0) {
            const std::time_t t = std::time(nullptr);
            std::tm tm{};
            localtime_r(&t, &tm);
            char nazwa[32];
            std::strftime(nazwa, sizeof nazwa, "%Y-%m-%d_%H-%M-%S", &tm);
            fs::path plik = katalog / (std::string(nazwa) + ".zip");
            for (int i = 2; fs::exists(plik, ec); ++i)
                plik = katalog / (std::string(nazwa) + "-" + std::to_string(i) + ".zip");
            // Written under a temporary name: a broken archive never looks like a finished one.
            const fs::path robocze = plik.string() + ".tmp";
            try {
                corekit::zip::spakuj(rt::katalog("KatalogKorzenia"), robocze);
                fs::rename(robocze, plik);
            } catch (...) {
                fs::remove(robocze, ec);
                throw;
            }
            archiwum_ = plik;
            rt::Diagnostyka::trace("Deindeksowanie: archiwum " + plik.generic_string());
        }
        for (const fs::path& p : doUsuniecia)
            fs::remove(p, ec);
    } catch (const std::exception& e) {
        rt::Diagnostyka::raportujBlad("Deindeksowanie", e.what());
        rt::NIEPOWODZENIE("Wystąpił problem w trakcie tworzenia automatycznej kopii bezpieczeństwa. Kopia nie została "
                          "utworzona.");
    }
}

namespace {
// Deindeksowanie():new([force])
RT_REGISTER_CLASS("Deindeksowanie", [](std::span<const rt::Value> a) -> rt::Value {
    const bool wymus = !a.empty() && a[0].isLogical() && a[0].asLogical();
    return rt::Value(std::static_pointer_cast<rt::Object>(std::make_shared<Deindeksowanie>(wymus)));
});
} // namespace

} // namespace kalvero
