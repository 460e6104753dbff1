// Switch of the accounting year.
#include "kalvero/years/ZmianaRokuKsiegowego.h"

#include "optionkit/Opcje.h"
#include "runtime/Messages.h"
#include "runtime/NameRegistry.h"
#include "runtime/Zmienne.h"

#include <filesystem>
#include <string>

namespace kalvero {

namespace {

void wyslijDoOkna(const char* komunikat)
{
    const rt::Value okno = rt::Zmienne::instance().get("GOkno");
    if (okno.isObject() && okno.asObject()->hasMember(komunikat))
        okno.asObject()->send(komunikat, {});
}

} // namespace

bool ZmianaRokuKsiegowego(int rok)
{
    auto& z = rt::Zmienne::instance();
    const std::filesystem::path folder = rt::katalog("KatalogKorzenia") / std::to_string(rok);
    // Switching to a year without data would leave the program working on nothing.
    if (!std::filesystem::is_directory(folder)) {
        rt::NIEPOWODZENIE("Brak danych dla roku " + std::to_string(rok) + ".");
        return false;
    }
    auto opcje = optionkit::Opcje::biezace();
    opcje->zapisz();
    z.set("RokKsiegowy", rok);
    z.set("KatalogDanych", rt::tekstKatalogu(folder));
    opcje->set("RokKsiegowy", rok);
    if (rt::functionExists("WybierzTaFirme"))
        rt::callByName("WybierzTaFirme");
    opcje->zapisz();
    wyslijDoOkna("zaladujPasekNarzedzi");
    return true;
}

RT_REGISTER_FUNCTION("ZmianaRokuKsiegowego", [](std::span<const rt::Value> a) -> rt::Value {
    if (a.empty() || !a[0].isNumber())
        throw rt::Error("ZmianaRokuKsiegowego: brak roku");
    return ZmianaRokuKsiegowego(static_cast<int>(a[0].asNumber().toInt64()));
});

} // namespace kalvero
