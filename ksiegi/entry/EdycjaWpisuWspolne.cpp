// Process variables and by-name services of the entry editor.
#include "ksiegi/entry/EdycjaWpisuWspolne.h"

#include "basekit/CzlonekZmiennej.h"
#include "runtime/Value.h"

#include "runtime/NameRegistry.h"
#include "runtime/Zmienne.h"

#include <optional>
#include <vector>

namespace ksiegi::wpis {

namespace {

rt::Value czlonek(std::string_view obiekt, std::string_view nazwa)
{
    return basekit::czlonekZmiennej(obiekt, nazwa, true);
}

} // namespace

int rokKsiegowy()
{
    const int r = rt::Zmienne::instance().integer("RokKsiegowy");
    return r > 0 ? r : rt::Date::today().year();
}

int miesiacKsiegowy()
{
    const int m = rt::Zmienne::instance().integer("MiesiacKsiegowy");
    return (m >= 1 && m <= 12) ? m : rt::Date::today().month();
}

bool zmiennaLogiczna(std::string_view nazwa)
{
    return rt::Zmienne::instance().logical(nazwa);
}

rt::Value firma(std::string_view nazwa) { return czlonek("oFirma", nazwa); }
rt::Value ustawieniaFirmy(std::string_view nazwa) { return czlonek("oUstawieniaFirmy", nazwa); }
rt::Value opcja(std::string_view nazwa) { return czlonek("Opcje", nazwa); }

bool firmaCzyWVAT()
{
    // The company object answers for itself when it can; otherwise the program's flag.
    const rt::Value v = firma("CzyWVAT");
    if (v.isLogical())
        return v.asLogical();
    return zmiennaLogiczna("WVat");
}

std::string tekst(const rt::Value& v)
{
    return v.isText() ? v.asText() : std::string();
}

bool logiczna(const rt::Value& v)
{
    return v.isLogical() && v.asLogical();
}

bool jestOperacja(std::string_view klasa, std::string_view operacja)
{
    auto& r = rt::NameRegistry::instance();
    if (!r.classExists(klasa))
        return false;
    return r.classObject(klasa)->hasMember(operacja);
}

std::optional<rt::Value> wywolajKlase(std::string_view klasa, std::string_view operacja,
                                      std::initializer_list<rt::Value> args)
{
    if (!jestOperacja(klasa, operacja))
        return std::nullopt;
    const std::vector<rt::Value> a(args);
    return rt::NameRegistry::instance().classObject(klasa)->send(operacja, a);
}

std::string przytnij(const std::string& s) { return rt::przytnij(s); }

bool obcaWaluta(const std::string& kod)
{
    if (const auto o = wywolajKlase("Waluta", "obca", {kod}); o && o->isLogical())
        return o->asLogical();
    const std::string k = przytnij(kod);
    return !k.empty() && k != "PLN";
}

bool miesiacZawieszony(int miesiac, const std::string& zawieszona)
{
    const rt::Value o = rt::Zmienne::instance().get("oFirma");
    if (o.isObject() && o.asObject() && o.asObject()->hasMember("zawieszona")) {
        const rt::Value arg[] = {rt::Value(miesiac)};
        return logiczna(o.asObject()->send("zawieszona", arg));
    }
    if (miesiac < 1 || static_cast<int>(zawieszona.size()) < miesiac)
        return false;
    const char znak = zawieszona[static_cast<std::size_t>(miesiac - 1)];
    return znak != ' ' && znak != '0';
}

bool dataWOkresieZawieszonym(const rt::Date& data)
{
    const rt::Value zaw = firma("ZAWIESZONA");
    const std::string t = tekst(zaw);
    if (zaw.isNil() || (zaw.isText() && przytnij(t).empty()) || (zaw.isLogical() && !zaw.asLogical()))
        return false;
    return !data.empty() && data.year() == rokKsiegowy() && miesiacZawieszony(data.month(), t);
}

} // namespace ksiegi::wpis
