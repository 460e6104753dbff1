// KSeF answers read from the company settings object `oUstawieniaFirmy` by name, so that
// this library needs no link to the company library.
#include "basekit/FunkcjeKSeF.h"

#include "basekit/CzlonekZmiennej.h"
#include "runtime/NameRegistry.h"

#include <utility>

namespace basekit {

namespace {

// A setting of the open company; NIL when no company is open or nobody set it.
rt::Value ustawienie(std::string_view nazwa) { return czlonekZmiennej("oUstawieniaFirmy", nazwa); }

} // namespace

const std::vector<std::string>& FunkcjeKSeF::typy()
{
    static const std::vector<std::string> t{"OFF", "BFK", "DI"};
    return t;
}

std::string FunkcjeKSeF::opisWedlugTypu(const std::string& typ)
{
    static const std::vector<std::pair<std::string, std::string>> opisy{
        {"OFF", "Faktura w trybie offline"},
        {"BFK", "Faktura wystawiona poza KSeF"},
        {"DI", "Dokument inny niż faktura"}};
    const std::string t = rt::przytnij(typ);
    for (const auto& [kod, opis] : opisy)
        if (kod == t)
            return opis;
    return {};
}

bool FunkcjeKSeF::obowiazuje(const rt::Date& d)
{
    if (d.empty())
        return false;
    const rt::Value v = ustawienie("KSEF_DATA");
    const rt::Date przystapienie = v.isDate() && !v.asDate().empty() ? v.asDate() : poczatekObowiazku();
    return d >= przystapienie;
}

bool FunkcjeKSeF::wlaczony()
{
    const rt::Value v = ustawienie("KSEF");
    return !v.isNil() && !v.isEmpty();
}

namespace {

RT_REGISTER_CLASS("FunkcjeKSeF", std::function<std::shared_ptr<rt::Object>()>([] {
                      auto k = std::make_shared<rt::ClassObject>("FunkcjeKSeF", [](std::span<const rt::Value>) -> rt::Value {
                          throw rt::Error("Klasa FunkcjeKSeF ma tylko operacje klasy.");
                      });
                      k->addClassMethod("opisWedlugTypu", [](std::span<const rt::Value> a) -> rt::Value {
                          return FunkcjeKSeF::opisWedlugTypu(rt::argumentTekst(a, 0));
                      });
                      k->addClassMethod("obowiazuje", [](std::span<const rt::Value> a) -> rt::Value {
                          return FunkcjeKSeF::obowiazuje(!a.empty() && a[0].isDate() ? a[0].asDate() : rt::Date());
                      });
                      k->addClassMethod("wlaczony", [](std::span<const rt::Value>) -> rt::Value {
                          return FunkcjeKSeF::wlaczony();
                      });
                      return std::static_pointer_cast<rt::Object>(k);
                  }));

} // namespace

} // namespace basekit
