// Start-up table maintenance.
#include "kalvero/years/Indeksowanie.h"

#include "kalvero/years/DaneRoczne.h"
#include "runtime/Diagnostyka.h"
#include "runtime/Messages.h"
#include "runtime/NameRegistry.h"
#include "runtime/Zmienne.h"
#include "tables/Tables.h"

#include <filesystem>

namespace kalvero {

namespace fs = std::filesystem;

Indeksowanie::Indeksowanie(std::vector<int> lata, bool archiwum, bool szybki)
    : lata_(std::move(lata)), archiwum_(archiwum), szybki_(szybki)
{
    wykonaj();
}

void Indeksowanie::wykonaj()
{
    rt::Diagnostyka::Zakres zakres("Indeksowanie", "wykonaj");
    if (lata_.empty())
        lata_ = DaneRoczne::dostepneLata();
    auto& slownik = tbl::Dictionary::instance();
    const auto otworz = [&](const tbl::TableDef& def, const fs::path& folder, const std::string& gdzie) {
        try {
            tbl::openTable(def, false, folder);
            ++otwarte_;
        } catch (const std::exception& e) {
            bledy_.push_back(def.name + " (" + gdzie + "): " + e.what());
            rt::Diagnostyka::raportujBlad("Indeksowanie", bledy_.back());
        }
    };
    const fs::path wspolne = slownik.folderPath(tbl::Folder::Shared);
    for (const auto& nazwa : slownik.names()) {
        const tbl::TableDef* def = slownik.find(nazwa);
        if (def && def->folder == tbl::Folder::Shared)
            otworz(*def, wspolne, "Tabele");
    }
    for (int rok : lata_) {
        const fs::path folder = DaneRoczne::katalogRoku(rok);
        std::error_code ec;
        if (!fs::is_directory(folder, ec))
            continue;
        for (const auto& nazwa : slownik.names()) {
            const tbl::TableDef* def = slownik.find(nazwa);
            if (def && def->folder == tbl::Folder::Year)
                otworz(*def, folder, std::to_string(rok));
        }
    }
    // A posting cut off half way (the program killed between the copy into the journal and
    // the removal from the entries) is finished before anyone works on the year.
    for (int rok : lata_) {
        const fs::path folder = DaneRoczne::katalogRoku(rok);
        std::error_code ec;
        if (!fs::is_directory(folder, ec) || !rt::classExists("KsiegowanieDokumentu"))
            continue;
        try {
            const std::vector<rt::Value> a{folder.string()};
            rt::NameRegistry::instance().classObject("KsiegowanieDokumentu")->send("uporzadkuj", a);
        } catch (const std::exception& e) {
            bledy_.push_back("DZIENNIK (" + std::to_string(rok) + "): " + e.what());
        }
    }
    rt::Diagnostyka::trace("Indeksowanie: tabel " + std::to_string(otwarte_) + (szybki_ ? ", tryb szybki" : "") +
                           (archiwum_ ? "" : ", bez archiwum"));
    if (!bledy_.empty()) {
        std::string tekst = "Nie udało się otworzyć tabel:";
        for (const auto& b : bledy_)
            tekst += "\r\n" + b;
        rt::NIEPOWODZENIE(tekst);
    }
}

namespace {
// Indeksowanie():new([years], [archive], [start argument], [quick])
RT_REGISTER_CLASS("Indeksowanie", [](std::span<const rt::Value> a) -> rt::Value {
    std::vector<int> lata;
    if (!a.empty() && a[0].isArray())
        for (const rt::Value& v : a[0].asArray())
            if (v.isNumber())
                lata.push_back(static_cast<int>(v.asNumber().toInt64()));
    const bool archiwum = a.size() < 2 || !a[1].isLogical() || a[1].asLogical();
    const bool szybki = a.size() >= 4 && a[3].isLogical() && a[3].asLogical();
    return rt::Value(std::static_pointer_cast<rt::Object>(std::make_shared<Indeksowanie>(lata, archiwum, szybki)));
});
} // namespace

} // namespace kalvero
