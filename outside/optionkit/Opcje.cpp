// Options object: defaults, store "Opcje" (section "Opcje") of the user, by-name access.
#include "optionkit/Opcje.h"

#include "corekit/Ustawienia.h"
#include "runtime/CodePage.h"
#include "runtime/Zmienne.h"

namespace optionkit {

namespace {

constexpr const char* Magazyn = "Opcje";
constexpr const char* Sekcja = "Opcje";

// Stored form of a value: its type letter, a colon, its text ("N:30", "L:T", "C:MDI",
// "D:20250131"), so that reading gives back the same type.
std::string zapisWartosci(const rt::Value& v)
{
    switch (v.type()) {
    case 'N': return "N:" + v.asNumber().toString();
    case 'L': return std::string("L:") + (v.asLogical() ? "T" : "F");
    case 'D': return "D:" + v.asDate().toDbf();
    case 'C': return "C:" + v.asText();
    default: return "U:";
    }
}

rt::Value odczytWartosci(const std::string& s)
{
    if (s.size() < 2 || s[1] != ':')
        return rt::Value(s);
    const std::string t = s.substr(2);
    switch (s[0]) {
    case 'N': {
        auto d = rt::Decimal::parse(t);
        return d ? rt::Value(*d) : rt::Value();
    }
    case 'L': return rt::Value(t == "T");
    case 'D': {
        auto d = rt::Date::fromDbf(t);
        return d ? rt::Value(*d) : rt::Value(rt::Date());
    }
    case 'C': return rt::Value(t);
    default: return rt::Value();
    }
}

} // namespace

Opcje::Opcje() : sql_(std::make_shared<OpcjeSql>())
{
    // Defaults of a new workstation.
    set("interfejs", "MDI");
    set("darkMode", false);
    set("trybMenu", 1);
    set("separatorDaty", ".");
    set("compoundDBE", "DBFNTX");
    set("maxIloscIkonPaskaNarzedzi", 40);
    set("wielkoscPaskaNarzedzi", 1);
    set("uwzgledniajNiezaksiegowaneDokumenty", false);
    set("Nowosci", "");
    set("ArchiwumOstatnie", rt::Date());
}

std::shared_ptr<Opcje> Opcje::biezace()
{
    auto& z = rt::Zmienne::instance();
    if (auto o = z.object<Opcje>("Opcje"))
        return o;
    auto o = std::make_shared<Opcje>();
    z.set("Opcje", rt::Value(std::static_pointer_cast<rt::Object>(o)));
    return o;
}

bool Opcje::wczytaj()
{
    auto store = corekit::Ustawienia::ini(Magazyn, false);
    store->odswiez();
    for (const auto& k : store->keys(Sekcja)) {
        const std::string text = store->get(Sekcja, k);
        if (!text.empty())
            set(k, odczytWartosci(text));
    }
    return true;
}

bool Opcje::zapisz()
{
    try {
        auto store = corekit::Ustawienia::ini(Magazyn, false);
        for (const auto& [key, v] : values_)
            store->update(Sekcja, names_[key], zapisWartosci(v));
        store->save();
        return true;
    } catch (const rt::Error&) {
        return false;
    }
}

rt::Value Opcje::get(std::string_view name) const
{
    auto it = values_.find(rt::upper(name));
    return it == values_.end() ? rt::Value() : it->second;
}

void Opcje::set(std::string_view name, rt::Value v)
{
    const std::string key = rt::upper(name);
    names_.try_emplace(key, std::string(name));
    values_[key] = std::move(v);
}

namespace {
std::string tekst(const rt::Value& v) { return v.isText() ? v.asText() : std::string(); }
int liczba(const rt::Value& v) { return v.isNumber() ? static_cast<int>(v.asNumber().toInt64()) : 0; }
bool logiczna(const rt::Value& v) { return v.isLogical() && v.asLogical(); }
} // namespace

std::string Opcje::interfejs() const { return tekst(get("interfejs")) == "TDI" ? "TDI" : "MDI"; }
bool Opcje::darkMode() const { return logiczna(get("darkMode")); }
int Opcje::trybMenu() const { return liczba(get("trybMenu")); }
std::string Opcje::separatorDaty() const
{
    const std::string s = tekst(get("separatorDaty"));
    return s.empty() ? "." : s;
}
std::string Opcje::compoundDBE() const { return tekst(get("compoundDBE")); }
int Opcje::maxIloscIkonPaskaNarzedzi() const { return liczba(get("maxIloscIkonPaskaNarzedzi")); }
int Opcje::wielkoscPaskaNarzedzi() const { return liczba(get("wielkoscPaskaNarzedzi")); }
bool Opcje::uwzgledniajNiezaksiegowaneDokumenty() const { return logiczna(get("uwzgledniajNiezaksiegowaneDokumenty")); }
std::string Opcje::Nowosci() const { return tekst(get("Nowosci")); }
rt::Date Opcje::ArchiwumOstatnie() const
{
    const rt::Value v = get("ArchiwumOstatnie");
    return v.isDate() ? v.asDate() : rt::Date();
}

rt::Value Opcje::send(std::string_view message, std::span<const rt::Value> args)
{
    const std::string m = rt::upper(message);
    if (m == "WCZYTAJ")
        return wczytaj();
    if (m == "ZAPISZ")
        return zapisz();
    if (m == "SQL")
        return rt::Value(std::static_pointer_cast<rt::Object>(sql_));
    if (m.starts_with("_") && args.size() == 1) {     // assignment: Opcje:_name := value
        set(message.substr(1), args[0]);
        return args[0];
    }
    if (values_.count(m)) {
        if (args.size() == 1)
            set(message, args[0]);
        return get(message);
    }
    return rt::Object::send(message, args);
}

bool Opcje::hasMember(std::string_view message) const
{
    const std::string m = rt::upper(message);
    return m == "WCZYTAJ" || m == "ZAPISZ" || m == "SQL" || values_.count(m) != 0;
}

bool OpcjeSql::wczytaj()
{
    auto store = corekit::Ustawienia::ini(Magazyn, false);
    serwer = store->get("SQL", "Serwer");
    baza = store->get("SQL", "Baza");
    uzytkownik = store->get("SQL", "Uzytkownik");
    return true;
}

rt::Value OpcjeSql::send(std::string_view message, std::span<const rt::Value> args)
{
    const std::string m = rt::upper(message);
    if (m == "WCZYTAJ")
        return wczytaj();
    if (m == "SERWER")
        return serwer;
    if (m == "SKONFIGUROWANY" || m == "ISSQLCONFIGURED")
        return skonfigurowany();
    return rt::Object::send(message, args);
}

bool OpcjeSql::hasMember(std::string_view message) const
{
    const std::string m = rt::upper(message);
    return m == "WCZYTAJ" || m == "SERWER" || m == "SKONFIGUROWANY" || m == "ISSQLCONFIGURED";
}

} // namespace optionkit
