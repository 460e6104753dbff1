// The totals and income windows as the menus reach them: by class name with the period (a
// month of the accounting year or {first date, last date}) and the register number.
#include "ksiegi/registers/OknoDochoduRocznego.h"
#include "ksiegi/registers/OknoSumKompaktowych.h"
#include "ksiegi/registers/OknoSumKsiegi.h"
#include "ksiegi/registers/SumyKsiegi.h"

#include "runtime/Error.h"
#include "runtime/Zmienne.h"
#include "runtime/NameRegistry.h"
#include "runtime/Value.h"

#include <optional>
#include <span>

namespace ksiegi {

namespace {

OkresSum okresZArgumentu(std::span<const rt::Value> a)
{
    if (a.empty() || a[0].isNil())
        return OkresSum(rt::Zmienne::instance().integer("MiesiacKsiegowy"));
    if (a[0].isNumber())
        return OkresSum(static_cast<int>(a[0].asNumber().toInt64()));
    if (a[0].isArray()) {
        const rt::Array& d = a[0].asArray();
        if (d.size() == 2 && d[0].isDate() && d[1].isDate())
            return OkresSum(d[0].asDate(), d[1].asDate());
    }
    throw rt::Error("Okres sum musi być miesiącem albo parą dat.");
}

std::optional<int> ewidencjaZArgumentu(std::span<const rt::Value> a)
{
    if (a.size() > 1 && a[1].isNumber())
        return static_cast<int>(a[1].asNumber().toInt64());
    return std::nullopt;
}

} // namespace

RT_REGISTER_CLASS("PodatkowaKsiegaPrzychodowIRozchodowSumy", [](std::span<const rt::Value> a) -> rt::Value {
    PodatkowaKsiegaPrzychodowIRozchodowSumy::pokaz(okresZArgumentu(a), ewidencjaZArgumentu(a));
    return rt::Value(true);
});

RT_REGISTER_CLASS("PodatkowaKsiegaPrzychodowIRozchodowSumyKompaktowe", [](std::span<const rt::Value> a) -> rt::Value {
    PodatkowaKsiegaPrzychodowIRozchodowSumyKompaktowe::pokaz(okresZArgumentu(a), ewidencjaZArgumentu(a));
    return rt::Value(true);
});

RT_REGISTER_CLASS("DochodRoczny", [](std::span<const rt::Value> a) -> rt::Value {
    const OkresSum okres = okresZArgumentu(a);
    DochodRoczny::pokaz(okres.wybranyMiesiac(), ewidencjaZArgumentu(a));
    return rt::Value(true);
});

} // namespace ksiegi
