// Index clean-up at exit.
#include "kalvero/years/Deindeksowanie.h"

#include "runtime/CodePage.h"
#include "runtime/Diagnostyka.h"
#include "runtime/NameRegistry.h"
#include "runtime/Zmienne.h"

#include <filesystem>

namespace kalvero {

namespace fs = std::filesystem;

Deindeksowanie::Deindeksowanie()
{
    const fs::path korzen = rt::katalog("KatalogKorzenia");
    std::error_code ec;
    if (korzen.empty() || !fs::is_directory(korzen, ec))
        return;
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
}

namespace {
RT_REGISTER_CLASS("Deindeksowanie", [](std::span<const rt::Value>) -> rt::Value {
    return rt::Value(std::static_pointer_cast<rt::Object>(std::make_shared<Deindeksowanie>()));
});
} // namespace

} // namespace kalvero
