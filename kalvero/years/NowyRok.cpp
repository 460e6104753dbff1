// Creation of an accounting year.
#include "kalvero/years/NowyRok.h"

#include "kalvero/years/DaneRoczne.h"
#include "runtime/CodePage.h"
#include "runtime/Messages.h"
#include "runtime/NameRegistry.h"
#include "runtime/Zmienne.h"
#include "tables/Tables.h"

#include <filesystem>

namespace kalvero {

namespace fs = std::filesystem;

NowyRok::NowyRok() : rok(rt::Zmienne::instance().integer("RokKsiegowy") + 1) {}

bool NowyRok::utworz()
{
    auto& z = rt::Zmienne::instance();
    if (z.text("KatalogKorzenia").empty()) {
        rt::NIEPOWODZENIE("Nie ustalono katalogu danych programu.");
        return false;
    }
    const fs::path folder = DaneRoczne::katalogRoku(rok);
    std::error_code ec;
    if (fs::exists(folder, ec)) {
        rt::NIEPOWODZENIE("Dane dla roku " + std::to_string(rok) + " już istnieją");
        return false;
    }
    if (!fs::create_directories(folder, ec)) {
        rt::NIEPOWODZENIE("Nie można utworzyć katalogu " + folder.generic_string() + ": " + ec.message());
        return false;
    }
    auto& slownik = tbl::Dictionary::instance();
    for (const auto& nazwa : slownik.names()) {
        const tbl::TableDef* def = slownik.find(nazwa);
        if (!def || (def->folder != tbl::Folder::Year && def->folder != tbl::Folder::Shared))
            continue;
        try {
            tbl::openTable(*def, false, def->folder == tbl::Folder::Year ? folder : slownik.folderPath(tbl::Folder::Shared));
        } catch (const std::exception& e) {
            rt::NIEPOWODZENIE("Nie można utworzyć tabeli " + def->name + ": " + e.what());
            return false;
        }
    }
    z.set("RokKsiegowy", rok);
    z.set("MiesiacKsiegowy", 1);
    z.set("KatalogDanych", rt::tekstKatalogu(folder));
    return true;
}

rt::Value NowyRok::send(std::string_view message, std::span<const rt::Value> args)
{
    const std::string m = rt::upper(message);
    if (m == "ROK" || m == "_ROK") {
        if (!args.empty() && args[0].isNumber())
            rok = static_cast<int>(args[0].asNumber().toInt64());
        return rok;
    }
    if (m == "OOKNO" || m == "_OOKNO") {
        if (!args.empty())
            oOkno = args[0];
        return oOkno;
    }
    if (m == "UTWORZ")
        return utworz();
    return rt::Object::send(message, args);
}

bool NowyRok::hasMember(std::string_view message) const
{
    const std::string m = rt::upper(message);
    return m == "ROK" || m == "_ROK" || m == "OOKNO" || m == "_OOKNO" || m == "UTWORZ";
}

namespace {
RT_REGISTER_CLASS("NowyRok", [](std::span<const rt::Value>) -> rt::Value {
    return rt::Value(std::static_pointer_cast<rt::Object>(std::make_shared<NowyRok>()));
});
} // namespace

} // namespace kalvero
