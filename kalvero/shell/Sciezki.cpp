// Program folder and data paths.
#include "kalvero/shell/Sciezki.h"

#include "appkit/Aplikacja.h"
#include "corekit/Logowanie.h"
#include "corekit/Rejestr.h"
#include "corekit/Siec.h"
#include "runtime/Diagnostyka.h"
#include "runtime/Guard.h"
#include "runtime/NameRegistry.h"
#include "runtime/Value.h"
#include "runtime/Zmienne.h"

#include <QCoreApplication>

#include <system_error>

namespace kalvero {

namespace fs = std::filesystem;

fs::path Sciezki::katalogPlikuProgramu()
{
    if (QCoreApplication::instance())
        return fs::path(QCoreApplication::applicationDirPath().toStdString());
    std::error_code ec;
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    return ec ? fs::path() : exe.parent_path();
}

void Sciezki::Rejestruj()
{
    auto& z = rt::Zmienne::instance();
    const bool doKonca = rt::guardedQuiet([&] {
        std::error_code ec;
        fs::path program = z.text("KatalogProgramu");
        if (!fs::is_regular_file(program / PlikProgramu, ec)) {   // a folder of that name is no program
            const std::string inst = rt::STRTRIM(rt::Value(corekit::QUERYREGISTRY(corekit::HKEY_CURRENT_USER, "Software\\Kalvero\\", "InstPath")));
            fs::path nowy = inst.empty() ? katalogPlikuProgramu() : fs::path(inst);
            if (nowy.empty())
                throw rt::Error("brak katalogu programu");
            program = nowy.lexically_normal();
            if (!program.has_filename() && program.has_parent_path())
                program = program.parent_path();   // ".../Kalvero/" is the folder itself
            fs::current_path(program);
            z.set("KatalogProgramu", program.generic_string());
        }
    });
    if (doKonca)
        odswiezSciezki();
}

void Sciezki::odswiezSciezki()
{
    auto& z = rt::Zmienne::instance();
    // 1. The year folder kept from the values at entry.
    std::string rokFolder;
    const rt::Value korzen = z.get("KatalogKorzenia");
    const rt::Value dane = z.get("KatalogDanych");
    if (korzen.isText() && dane.isText() && !korzen.asText().empty() && dane.asText().size() > korzen.asText().size() &&
        dane.asText().starts_with(korzen.asText()))
        rokFolder = dane.asText().substr(korzen.asText().size());

    const fs::path program = z.text("KatalogProgramu");
    const rt::Value corekitNaWejsciu = z.get("KatalogCorekit");
    z.set("KatalogOfficekit", (program / "Officekit").generic_string());

    auto app = appkit::Aplikacja::biezaca();
    if (corekit::Siec::wersjaSieciowa && !corekit::Logowanie::cSerwer.empty())
        z.set("KatalogKorzenia", rt::tekstKatalogu(fs::path(corekit::Logowanie::cSerwer) / "Dane"));
    else if (app && app->Parametr("-c"))
        z.set("KatalogKorzenia", rt::tekstKatalogu(program / "DaneLokalne"));
    else if (!z.text("gFirma").empty()) {
        rt::NameRegistry::instance().classObject("Officekit")->send("odswiezSciezki", {});
        // The office class keeps the core folder as it found it.
        z.set("KatalogCorekit", corekitNaWejsciu);
    } else
        z.set("KatalogKorzenia", rt::tekstKatalogu(program / "Dane"));

    z.set("KatalogCorekit", rt::tekstKatalogu(program / "Corekit" / "Kalvero"));
    z.set("KatalogDanych", z.text("KatalogKorzenia") + rokFolder);
    std::error_code ec;
    fs::create_directories(z.text("KatalogOfficekit"), ec);
    rt::Diagnostyka::trace("odswiezSciezki: " + z.text("KatalogKorzenia"));
}

namespace {
RT_REGISTER_FUNCTION("odswiezSciezki", [](std::span<const rt::Value>) -> rt::Value {
    Sciezki::odswiezSciezki();
    return {};
});
RT_REGISTER_FUNCTION("Rejestruj", [](std::span<const rt::Value>) -> rt::Value {
    Sciezki::Rejestruj();
    return {};
});
} // namespace

} // namespace kalvero
