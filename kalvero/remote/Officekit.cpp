// Accounting-office data mode.
#include "kalvero/remote/Officekit.h"

#include "corekit/Ustawienia.h"
#include "kalvero/shell/Sciezki.h"
#include "runtime/CodePage.h"
#include "runtime/Diagnostyka.h"
#include "runtime/Messages.h"
#include "runtime/NameRegistry.h"
#include "runtime/Zmienne.h"
#include "tables/Tables.h"

#include <algorithm>
#include <filesystem>

namespace kalvero {

namespace fs = std::filesystem;

bool Officekit::jestFtp(const std::string& zrodlo) { return rt::lower(zrodlo).starts_with("ftp://"); }

void Officekit::checkOut(const std::string& zrodlo, bool firmaMozeBycIstniejacaLokalna)
{
    auto& z = rt::Zmienne::instance();
    rt::Diagnostyka::trace("Officekit:checkOut " + zrodlo + (firmaMozeBycIstniejacaLokalna ? " (lokalna)" : ""));
    if (zrodlo.empty()) {
        rt::NIEPOWODZENIE("Nie podano firmy biura rachunkowego.");
        rt::BLADKRYTYCZNY("Program zatrzymany");
    }
    if (jestFtp(zrodlo) || rt::lower(zrodlo).ends_with(".zip")) {
        rt::NIEPOWODZENIE("Pobieranie danych firmy z archiwum ZIP lub z serwera FTP nie jest dostępne w tej wersji "
                          "programu.");
        rt::BLADKRYTYCZNY("Program zatrzymany");
    }
    const bool sciezka = zrodlo.find('/') != std::string::npos || zrodlo.find('\\') != std::string::npos;
    const fs::path korzen = sciezka ? fs::path(zrodlo) : rt::katalog("KatalogProgramu") / "Officekit" / zrodlo;
    std::error_code ec;
    if (!fs::is_directory(korzen, ec)) {
        rt::NIEPOWODZENIE("Nie odnaleziono danych firmy w katalogu " + korzen.generic_string());
        rt::BLADKRYTYCZNY("Program zatrzymany");
    }
    // Another Kalvero holding the company's lock file has it open.
    const fs::path kontrola = korzen / "Kontrola.dbf";
    if (fs::exists(kontrola, ec)) {
        bool wolna = true;
        try {
            auto wa = tbl::openDbf(kontrola);
            wolna = wa->fileLock();
        } catch (const std::exception&) {
            wolna = false;
        }
        if (!wolna)
            rt::BLADKRYTYCZNY("Program jest już otwarty dla wybranej firmy");
    }
    fs::path nazwa = korzen.lexically_normal();
    if (!nazwa.has_filename())
        nazwa = nazwa.parent_path();
    z.set("gFirmaZrodlo", zrodlo);
    z.set("KatalogKorzenia", rt::tekstKatalogu(korzen));
    z.set("gFirma", nazwa.filename().string());
    Sciezki::odswiezSciezki();
}

void Officekit::odswiezSciezki()
{
    auto& z = rt::Zmienne::instance();
    const rt::Value corekitNaWejsciu = z.get("KatalogCorekit");
    const std::string zrodlo = z.text("gFirmaZrodlo");
    const fs::path program = rt::katalog("KatalogProgramu");
    if (!rt::lower(zrodlo).ends_with(".zip")) {
        const bool sciezka = zrodlo.find('/') != std::string::npos || zrodlo.find('\\') != std::string::npos;
        z.set("KatalogKorzenia", rt::tekstKatalogu(sciezka ? fs::path(zrodlo) : program / "Officekit" / zrodlo));
    }
    z.set("KatalogOfficekit", (program / "Officekit").generic_string());
    z.set("OfficekitNaLokalnejKopiiDanych", false);
    const fs::path plik = program / "Corekit" / "Officekit" / "Ustawienia.ini";
    std::error_code ec;
    if (fs::exists(plik, ec)) {
        auto magazyn = corekit::Ustawienia::iniWskazany(plik);
        const std::string zdalny = magazyn->get("Inne", "ZdalnyKatalogDanych");
        if (rt::lower(magazyn->get("Inne", "UzywajZdalnegoKatalogu")) == "tak" && !zdalny.empty())
            z.set("KatalogOfficekit", fs::path(zdalny).generic_string());
        const auto klucze = magazyn->keys("Inne");
        if (std::find(klucze.begin(), klucze.end(), "PracujNaLokalnejKopiiDanych") != klucze.end())
            z.set("OfficekitNaLokalnejKopiiDanych",
                  rt::lower(magazyn->get("Inne", "PracujNaLokalnejKopiiDanych")) == "tak");
    }
    z.set("KatalogCorekit", corekitNaWejsciu);
}

void Officekit::zachowajInformacje()
{
    auto& z = rt::Zmienne::instance();
    if (z.text("gFirma").empty() || jestFtp(z.text("gFirmaZrodlo")))
        return;
    rt::Diagnostyka::trace("Officekit:zachowajInformacje " + z.text("gFirma"));
}

void Officekit::checkIn()
{
    auto& z = rt::Zmienne::instance();
    if (z.logical("lPominCheckInFirmy"))
        return;
    // A folder source is worked on in place: nothing needs to go back.
    rt::Diagnostyka::trace("Officekit:checkIn " + z.text("gFirmaZrodlo"));
}

rt::Value Officekit::send(std::string_view message, std::span<const rt::Value> args)
{
    const std::string m = rt::upper(message);
    if (m == "CHECKOUT") {
        checkOut(!args.empty() && args[0].isText() ? args[0].asText() : std::string(),
                 args.size() > 1 && args[1].isLogical() && args[1].asLogical());
        return {};
    }
    if (m == "ODSWIEZSCIEZKI")
        odswiezSciezki();
    else if (m == "ZACHOWAJINFORMACJE")
        zachowajInformacje();
    else if (m == "CHECKIN")
        checkIn();
    else
        return rt::Object::send(message, args);
    return {};
}

bool Officekit::hasMember(std::string_view message) const
{
    const std::string m = rt::upper(message);
    return m == "CHECKOUT" || m == "ODSWIEZSCIEZKI" || m == "ZACHOWAJINFORMACJE" || m == "CHECKIN";
}

namespace {
RT_REGISTER_CLASS("Officekit", []() -> std::shared_ptr<rt::Object> { return std::make_shared<Officekit>(); });
} // namespace

} // namespace kalvero
