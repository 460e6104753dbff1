// Codes and PESELs are compared trimmed: DBF fields come back blank-padded or typed with
// leading blanks.
#include "basekit/OsobaWspolpracujaca.h"

#include "runtime/NameRegistry.h"
#include "tables/Tables.h"

namespace basekit {

namespace {

std::string_view przytnij(std::string_view s)
{
    const auto b = s.find_first_not_of(" \t");
    if (b == std::string_view::npos)
        return {};
    return s.substr(b, s.find_last_not_of(" \t") - b + 1);
}

} // namespace

bool OsobaWspolpracujaca::toOsobaWspolpracujaca(std::string_view kod)
{
    return przytnij(kod).starts_with(KOD_WSPOLPRACY);
}

bool OsobaWspolpracujaca::doliczDo(const std::string& pesel)
{
    if (tbl::WorkAreas::instance().selected() <= 0)
        return false;
    return doliczDo(tbl::WorkAreas::instance().current(), pesel);
}

bool OsobaWspolpracujaca::doliczDo(const tbl::WorkArea& w, const std::string& pesel)
{
    const std::string_view p = przytnij(pesel);
    if (p.empty() || w.eof() || !w.isFieldDefined("WSP_PESEL"))
        return false;
    return przytnij(w.getC("WSP_PESEL")) == p;
}

namespace {

RT_REGISTER_CLASS("OsobaWspolpracujaca", std::function<std::shared_ptr<rt::Object>()>([] {
    auto k = std::make_shared<rt::ClassObject>("OsobaWspolpracujaca", [](std::span<const rt::Value>) -> rt::Value {
        throw rt::Error("Klasa OsobaWspolpracujaca ma tylko operacje klasy.");
    });
    using A = std::span<const rt::Value>;
    k->addClassMethod("toOsobaWspolpracujaca",
                      [](A a) -> rt::Value { return OsobaWspolpracujaca::toOsobaWspolpracujaca(rt::argumentTekst(a, 0)); });
    k->addClassMethod("doliczDo", [](A a) -> rt::Value { return OsobaWspolpracujaca::doliczDo(rt::argumentTekst(a, 0)); });
    return std::static_pointer_cast<rt::Object>(k);
}));

} // namespace

} // namespace basekit
