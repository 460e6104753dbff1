// The amount formatter of the print engine.
#include "drukarka/engine/Zloty.h"

#include "runtime/NameRegistry.h"
#include "runtime/Zmienne.h"

namespace drukarka {

std::string ZLOTY(const rt::Decimal& kwota)
{
    const rt::Decimal r = kwota.round(2);
    const std::string t = r.abs().toString(2);
    const auto kropka = t.find('.');
    const std::string calosc = t.substr(0, kropka);
    const std::string reszta = kropka == std::string::npos ? ".00" : t.substr(kropka);
    const rt::Value bez = rt::Zmienne::instance().get("lDrukarkaLiczbyBezSeparatorow");
    std::string g;
    for (std::size_t i = 0; i < calosc.size(); ++i) {
        if (i > 0 && (calosc.size() - i) % 3 == 0 && !(bez.isLogical() && bez.asLogical()))
            g += ' ';
        g += calosc[i];
    }
    return (r < rt::Decimal(0) ? "-" : "") + g + reszta;
}

namespace {
RT_REGISTER_FUNCTION("ZLOTY", [](std::span<const rt::Value> a) -> rt::Value {
    return ZLOTY(!a.empty() && a[0].isNumber() ? a[0].asNumber() : rt::Decimal(0));
});
} // namespace

} // namespace drukarka
