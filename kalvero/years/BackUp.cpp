// Backup of the data root.
#include "kalvero/years/BackUp.h"

#include "corekit/Zip.h"

#include "optionkit/Opcje.h"
#include "runtime/Date.h"
#include "runtime/Diagnostyka.h"
#include "runtime/Error.h"
#include "runtime/Messages.h"
#include "runtime/NameRegistry.h"
#include "runtime/Zmienne.h"

#include <cstdint>
#include <ctime>
#include <fstream>
#include <iterator>
#include <vector>

namespace kalvero {

namespace fs = std::filesystem;



BackUp::BackUp()
{
    auto& z = rt::Zmienne::instance();
    const rt::Value okno = z.get("GOkno");
    if (okno.isObject() && okno.asObject()->hasMember("IloscOkien")) {
        const rt::Value ile = okno.asObject()->send("IloscOkien", {});
        if (ile.isNumber() && ile.asNumber().toInt64() != 0) {
            rt::POWIADOMIENIE("Należy zamknąć wszystkie okna, aby wykonać kopię bezpieczeństwa.");
            return;
        }
    }
    const fs::path program = rt::katalog("KatalogProgramu");
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(program / "Dane" / "Temp", ec))
        if (e.is_regular_file(ec))
            fs::remove(e.path(), ec);
    const fs::path korzen = rt::katalog("KatalogKorzenia");
    if (korzen.empty() || !fs::is_directory(korzen, ec)) {
        rt::NIEPOWODZENIE("Brak danych do wykonania kopii bezpieczeństwa.");
        return;
    }
    fs::create_directories(program / "Kopie", ec);
    const std::time_t t = std::time(nullptr);
    std::tm tm{};
    localtime_r(&t, &tm);
    char znacznik[32];
    std::strftime(znacznik, sizeof znacznik, "%Y%m%d-%H%M%S", &tm);
    const std::string opis = z.text("NazwaProgramu").empty() ? "Kalvero" : z.text("NazwaProgramu");
    const fs::path zip = program / "Kopie" / (opis + "-" + znacznik + ".zip");
    try {
        const int plikow = corekit::zip::spakuj(korzen, zip);
        archiwum_ = zip;
        rt::Diagnostyka::trace("BackUp: " + zip.generic_string() + ", plików " + std::to_string(plikow));
    } catch (const std::exception& e) {
        fs::remove(zip, ec);
        rt::NIEPOWODZENIE(std::string("Nie udało się wykonać kopii bezpieczeństwa: ") + e.what());
        return;
    }
    if (auto opcje = z.object<optionkit::Opcje>("Opcje"))
        opcje->set("ArchiwumOstatnie", rt::Date::today());
    rt::POWIADOMIENIE("Kopia bezpieczeństwa została zapisana w pliku " + zip.generic_string());
}

namespace {
RT_REGISTER_CLASS("BackUp", [](std::span<const rt::Value>) -> rt::Value {
    return rt::Value(std::static_pointer_cast<rt::Object>(std::make_shared<BackUp>()));
});
} // namespace

} // namespace kalvero
