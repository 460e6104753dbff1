// The company settings object and its class function `UstawieniaFirmy()`; the settings
// row of `USTAW` is read and written through its own handle, so the caller's work areas
// stay as they were.
#include "companykit/UstawieniaFirmy.h"

#include "runtime/Messages.h"
#include "runtime/NameRegistry.h"
#include "tables/Tables.h"

#include <algorithm>
#include <filesystem>

namespace companykit {

namespace {

constexpr const char* Tabela = "USTAW";

const tbl::FieldDef* pole(const tbl::TableDef& def, std::string_view nazwa)
{
    const std::string k = rt::foldName(nazwa);
    const auto it = std::find_if(def.fields.begin(), def.fields.end(),
                                 [&](const tbl::FieldDef& f) { return rt::foldName(f.name) == k; });
    return it == def.fields.end() ? nullptr : &*it;
}

enum class Wiersz { Zablokowany, Odmowa, Brak };

// Stands on the settings row with the right to write it. The first writer makes the row,
// under the file lock, so that two stations never make two rows.
Wiersz zablokujWiersz(tbl::WorkArea& t, bool& plikowa)
{
    plikowa = false;
    t.goTop();
    if (!t.eof())
        return t.forceRecLock() ? Wiersz::Zablokowany : Wiersz::Odmowa;
    if (!t.forceFileLock())
        return Wiersz::Odmowa;
    plikowa = true;
    t.goTop();
    if (t.eof() && !t.append())
        return Wiersz::Brak;
    return Wiersz::Zablokowany;
}

} // namespace

void UstawieniaFirmy::wypelnij(const tbl::WorkArea& wiersz)
{
    const auto& pola = wiersz.fields();
    for (std::size_t i = 0; i < pola.size(); ++i)
        set(pola[i].name, wiersz.get(static_cast<int>(i)));
}

void UstawieniaFirmy::wczytaj()
{
    const tbl::TableDef* def = tbl::Dictionary::instance().find(Tabela);
    if (!def)
        return;
    const std::filesystem::path p = tbl::Dictionary::instance().pathOf(*def);
    std::error_code ec;
    if (!std::filesystem::exists(p, ec))
        return;
    auto t = tbl::openDbf(p, false, def);
    t->goTop();
    if (!t->eof())
        wypelnij(*t);
}

bool UstawieniaFirmy::zapisz(std::string_view klucz, const rt::Value& wartosc)
{
    const std::string nazwa(klucz);
    auto nieZapisano = [&](const std::string& powod) {
        rt::NIEPOWODZENIE("Nie można zapisać ustawienia firmy " + nazwa + ". " + powod);
        return false;
    };
    const tbl::TableDef* def = tbl::Dictionary::instance().find(Tabela);
    if (!def)
        return nieZapisano("Brak tabeli ustawień firmy.");
    const tbl::FieldDef* f = pole(*def, klucz);
    if (!f)
        return nieZapisano("Tabela ustawień firmy nie ma takiego pola.");
    try {
        auto t = tbl::openTable(*def);
        bool plikowa = false;
        switch (zablokujWiersz(*t, plikowa)) {
        case Wiersz::Odmowa:
            rt::NIEPOWODZENIE(KomunikatBlokady);
            return false;
        case Wiersz::Brak:
            return nieZapisano("Nie można dopisać wiersza do tabeli " + t->describe() + ".");
        case Wiersz::Zablokowany:
            break;
        }
        t->put(f->name, wartosc);
        if (plikowa)
            t->fileUnlock();
        else
            t->recUnlock();
    } catch (const tbl::TableError& e) {
        return nieZapisano(e.what());
    }
    set(f->name, wartosc);
    return true;
}

rt::Value UstawieniaFirmy::send(std::string_view message, std::span<const rt::Value> args)
{
    const std::string k = rt::foldName(message);
    if (k == "ZAPISZ") {
        if (args.empty() || !args[0].isText())
            throw rt::Error("UstawieniaFirmy:zapisz wymaga nazwy ustawienia");
        return zapisz(args[0].asText(), args.size() > 1 ? args[1] : rt::Value());
    }
    if (k == "WCZYTAJ" && args.empty()) {
        wczytaj();
        return {};
    }
    return ObiektDanych::send(message, args);
}

bool UstawieniaFirmy::hasMember(std::string_view message) const
{
    const std::string k = rt::foldName(message);
    return k == "ZAPISZ" || k == "WCZYTAJ" || ObiektDanych::hasMember(message);
}

RT_REGISTER_CLASS("UstawieniaFirmy", [](std::span<const rt::Value>) -> rt::Value {
    return rt::Value(std::shared_ptr<rt::Object>(std::make_shared<UstawieniaFirmy>()));
});

} // namespace companykit
