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

namespace {

// Whether FIRMA already holds the row of the year (a restored or copied year has one).
bool maWierszFirmy(int rok)
{
    const tbl::TableDef* def = tbl::Dictionary::instance().find("FIRMA");
    if (!def)
        return false;
    try {
        auto firma = tbl::openTable(*def);
        if (!firma->isFieldDefined("ROK"))
            return false;
        for (firma->goTop(); !firma->eof(); firma->skip())
            if (firma->getN("ROK").toInt64() == rok)
                return true;
    } catch (const tbl::TableError&) {
    }
    return false;
}

} // namespace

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
    const std::vector<int> lata = DaneRoczne::dostepneLata();   // the new folder among them
    const bool pierwszyRok = lata.empty() || lata == std::vector<int>{rok};
    z.set("RokKsiegowy", rok);
    z.set("MiesiacKsiegowy", 1);
    z.set("KatalogDanych", rt::tekstKatalogu(folder));
    // A year needs its company row: the company editor is the wizard's window, for a new
    // company on the first year and for the company of a new year after that.
    if (lZUzytkownikiem && oOkno.isNil() && rt::classExists("EdycjaFirmy") && !maWierszFirmy(rok)) {
        const rt::Value args[] = {rt::Value(pierwszyRok ? "Tworzenie nowej firmy" : "Poprawianie danych firmy"), rt::Value(),
                                  rt::Value(pierwszyRok ? 0 : -2)};
        if (auto klasa = rt::NameRegistry::instance().classObject("EdycjaFirmy"))
            oOkno = klasa->send("new", args);
    }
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
    if (m == "LZUZYTKOWNIKIEM" || m == "_LZUZYTKOWNIKIEM") {
        if (!args.empty() && args[0].isLogical())
            lZUzytkownikiem = args[0].asLogical();
        return lZUzytkownikiem;
    }
    return rt::Object::send(message, args);
}

bool NowyRok::hasMember(std::string_view message) const
{
    const std::string m = rt::upper(message);
    return m == "ROK" || m == "_ROK" || m == "OOKNO" || m == "_OOKNO" || m == "UTWORZ" ||
           m == "LZUZYTKOWNIKIEM" || m == "_LZUZYTKOWNIKIEM";
}

namespace {
RT_REGISTER_CLASS("NowyRok", [](std::span<const rt::Value>) -> rt::Value {
    return rt::Value(std::static_pointer_cast<rt::Object>(std::make_shared<NowyRok>()));
});
} // namespace

} // namespace kalvero
