// Transaction-type answers through the codes of the transaction-type field class.
#include "basekit/FunkcjeMagazynu.h"

#include "runtime/NameRegistry.h"

#include <initializer_list>

namespace basekit {

namespace {

// True when the type equals one of the codes that the named class operations give.
bool jedenZ(int typ, std::initializer_list<const char*> kody)
{
    auto& r = rt::NameRegistry::instance();
    if (!r.classExists("PoleTypuTransakcji"))
        return false;
    const auto klasa = r.classObject("PoleTypuTransakcji");
    for (const char* kod : kody) {
        if (!klasa->hasMember(kod))
            continue;
        const rt::Value v = klasa->send(kod, {});
        if (v.isNumber() && v.asNumber() == rt::Decimal(typ))
            return true;
    }
    return false;
}

} // namespace

bool FunkcjeMagazynu::MechanizmPodzielonejPlatnosci(int typTransakcji)
{
    return jedenZ(typTransakcji, {"mechanizmPodzielonejPlatnosci"});
}

bool FunkcjeMagazynu::OSS(int typTransakcji)
{
    return jedenZ(typTransakcji, {"wewnatrzwspolnotowaSprzedazTowarowNaOdleglosc",
                                  "wewnatrzwspolnotoweSwiadczenieUslugNaOdleglosc"});
}

bool FunkcjeMagazynu::IOSS(int typTransakcji)
{
    return jedenZ(typTransakcji, {"sprzedazNaOdlegloscTowarowImportowanych"});
}

bool FunkcjeMagazynu::wartosciDokumentuZapisaneWWalucieObcej(int typTransakcji)
{
    return OSS(typTransakcji) || IOSS(typTransakcji);
}

namespace {

int typArg(std::span<const rt::Value> a)
{
    return !a.empty() && a[0].isNumber() ? static_cast<int>(a[0].asNumber().toInt64()) : 0;
}

RT_REGISTER_CLASS("FunkcjeMagazynu", std::function<std::shared_ptr<rt::Object>()>([] {
    auto k = std::make_shared<rt::ClassObject>("FunkcjeMagazynu", [](std::span<const rt::Value>) -> rt::Value {
        throw rt::Error("Klasa FunkcjeMagazynu ma tylko operacje klasy.");
    });
    using A = std::span<const rt::Value>;
    k->addClassMethod("MechanizmPodzielonejPlatnosci",
                      [](A a) -> rt::Value { return FunkcjeMagazynu::MechanizmPodzielonejPlatnosci(typArg(a)); });
    k->addClassMethod("OSS", [](A a) -> rt::Value { return FunkcjeMagazynu::OSS(typArg(a)); });
    k->addClassMethod("IOSS", [](A a) -> rt::Value { return FunkcjeMagazynu::IOSS(typArg(a)); });
    k->addClassMethod("wartosciDokumentuZapisaneWWalucieObcej", [](A a) -> rt::Value {
        return FunkcjeMagazynu::wartosciDokumentuZapisaneWWalucieObcej(typArg(a));
    });
    return std::static_pointer_cast<rt::Object>(k);
}));

} // namespace

} // namespace basekit
