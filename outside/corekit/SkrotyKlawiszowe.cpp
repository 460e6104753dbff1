// The shortcut service reads SKROTY on each bound-key question through its own handle of
// the table, so a binding saved a moment ago counts at once and no work area moves.
#include "corekit/SkrotyKlawiszowe.h"
#include "runtime/Value.h"

#include "runtime/Guard.h"
#include "runtime/Macro.h"
#include "runtime/Messages.h"
#include "runtime/NameRegistry.h"
#include "tables/Tables.h"

#include <filesystem>

namespace corekit {

namespace {

std::string przytnij(const std::string& s) { return rt::przytnijBiale(s); }

} // namespace

std::optional<std::string> SkrotyKlawiszowe::makro(int kod)
{
    if (kod == 0)
        return std::nullopt;
    const tbl::TableDef* def = tbl::Dictionary::instance().find("SKROTY");
    if (!def)
        return std::nullopt;
    std::error_code e;
    if (!std::filesystem::exists(tbl::Dictionary::instance().pathOf(*def), e))
        return std::nullopt;
    auto a = tbl::openTable(*def);
    const rt::Decimal szukany(kod);
    for (a->goTop(); !a->eof(); a->skip())
        if (a->getN("KOD") == szukany)
            return a->getC("MAKRO");
    return std::nullopt;
}

bool SkrotyKlawiszowe::obsluz(int kod, const rt::Value&, QObject*)
{
    if (!wlaczone)
        return false;
    std::optional<std::string> m;
    // A table that cannot be read must not swallow the user's keys.
    rt::guarded("SkrotyKlawiszowe:obsluz", [&] { m = makro(kod); });
    if (!m)
        return false;
    uruchom(*m);
    return true;
}

std::string SkrotyKlawiszowe::tekstBledu(const std::string& makro)
{
    return "Wystąpił problem ze skrótem (\"" + przytnij(makro) +
           "\"). Jeśli problem będzie się powtarzał skontaktuj się z producentem oprogramowania.";
}

bool SkrotyKlawiszowe::uruchom(const std::string& makro)
{
    bool blad = false;
    {
        rt::ErrorTrap trap([&](const rt::ErrorInfo&) { blad = true; });
        trap.run("Skrót klawiszowy", [&] { rt::evaluateMacro(makro); });
    }
    // The message is shown after the trap is gone, under the handling in force before.
    if (blad)
        rt::NIEPOWODZENIE(tekstBledu(makro));
    return !blad;
}

namespace {

// `SkrotyKlawiszowe()` for code that reaches the service by name: the class variable
// `wlaczone` (read, or set with one argument) and `obsluz(kod, mp2)`.
class KlasaSkrotow : public rt::Object {
public:
    std::string className() const override { return "SkrotyKlawiszowe"; }
    rt::Value send(std::string_view m, std::span<const rt::Value> a) override
    {
        const std::string n = rt::foldName(m);
        if (n == rt::foldName("wlaczone")) {
            if (!a.empty())
                SkrotyKlawiszowe::wlaczone = a[0].isLogical() && a[0].asLogical();
            return SkrotyKlawiszowe::wlaczone;
        }
        if (n == rt::foldName("obsluz")) {
            const int kod = !a.empty() && a[0].isNumber() ? static_cast<int>(a[0].asNumber().toInt64()) : 0;
            return SkrotyKlawiszowe::obsluz(kod, a.size() > 1 ? a[1] : rt::Value());
        }
        return Object::send(m, a);
    }
    bool hasMember(std::string_view m) const override
    {
        const std::string n = rt::foldName(m);
        return n == rt::foldName("wlaczone") || n == rt::foldName("obsluz");
    }
};

RT_REGISTER_CLASS("SkrotyKlawiszowe", std::function<std::shared_ptr<rt::Object>()>(
                                          [] { return std::make_shared<KlasaSkrotow>(); }));

} // namespace

} // namespace corekit
