// Numbered registers read from the shared table EWIDENCJE; the registrar of `Ewidencje`.
// The table is only read: a company without the file is not given an empty one.
#include "basekit/Ewidencje.h"

#include "runtime/Messages.h"
#include "runtime/NameRegistry.h"
#include "tables/Tables.h"

#include <algorithm>
#include <filesystem>
#include <mutex>
#include <optional>

namespace basekit {

namespace {

using namespace tbl::pola;

const tbl::Declare ewidencje{tbl::TableDef{
    "EWIDENCJE", "EWIDENCJE.dbf", tbl::Folder::Shared, {N("NUMER", 3), C("NAZWA", 60)}, {}, {}}};

struct Stan {
    std::mutex mutex;
    std::optional<std::filesystem::path> wczytanaZ;   // the file the list came from
    std::vector<Ewidencja> lista;
    std::optional<int> biezaca;
    std::optional<int> pokazywana;
};

Stan& stan()
{
    static Stan s;
    return s;
}

std::filesystem::path plikTabeli()
{
    const tbl::Dictionary& d = tbl::Dictionary::instance();
    return d.pathOf(*d.find("EWIDENCJE"));
}

std::vector<Ewidencja> czytaj(const std::filesystem::path& plik)
{
    std::vector<Ewidencja> l;
    std::error_code ec;
    if (!std::filesystem::exists(plik, ec))
        return l;
    auto a = tbl::openTable(*tbl::Dictionary::instance().find("EWIDENCJE"), false, plik.parent_path());
    for (a->goTop(); !a->eof(); a->skip()) {
        const int n = static_cast<int>(a->getN("NUMER").toInt64());
        // Only positive numbers are registers: 0 and -1 stand for none and all.
        if (n > 0 && std::none_of(l.begin(), l.end(), [n](const Ewidencja& e) { return e.numer == n; }))
            l.push_back({n, a->getC("NAZWA")});
    }
    std::sort(l.begin(), l.end(), [](const Ewidencja& x, const Ewidencja& y) { return x.numer < y.numer; });
    return l;
}

std::optional<Ewidencja> znajdz(int numer)
{
    for (const Ewidencja& e : Ewidencje::lista())
        if (e.numer == numer)
            return e;
    return std::nullopt;
}

} // namespace

std::vector<Ewidencja> Ewidencje::lista()
{
    const std::filesystem::path plik = plikTabeli();
    Stan& s = stan();
    {
        std::lock_guard lock(s.mutex);
        if (s.wczytanaZ == plik)
            return s.lista;
    }
    std::vector<Ewidencja> l = czytaj(plik);
    std::lock_guard lock(s.mutex);
    s.lista = l;
    s.wczytanaZ = plik;
    return l;
}

void Ewidencje::wczytaj()
{
    {
        std::lock_guard lock(stan().mutex);
        stan().wczytanaZ.reset();
    }
    lista();
}

bool Ewidencje::ewidencjeAktywne() { return !lista().empty(); }

bool Ewidencje::CzyEwidencja(int numer) { return znajdz(numer).has_value(); }

int Ewidencje::domyslnaEwidencja()
{
    const auto l = lista();
    return l.empty() ? BRAK : l.front().numer;
}

int Ewidencje::numerEwidencji()
{
    {
        std::lock_guard lock(stan().mutex);
        if (stan().biezaca)
            return *stan().biezaca;
    }
    return domyslnaEwidencja();
}

void Ewidencje::ustawNumerEwidencji(int numer)
{
    std::lock_guard lock(stan().mutex);
    stan().biezaca = numer;
}

int Ewidencje::pokazNumerEwidencji()
{
    std::lock_guard lock(stan().mutex);
    return stan().pokazywana.value_or(WSZYSTKIE);
}

void Ewidencje::ustawPokazNumerEwidencji(int numer)
{
    std::lock_guard lock(stan().mutex);
    stan().pokazywana = numer;
}

std::string Ewidencje::pelenNumer(int numer)
{
    const auto e = znajdz(numer);
    if (!e)
        return {};
    return e->nazwa.empty() ? std::to_string(e->numer) : std::to_string(e->numer) + " - " + e->nazwa;
}

std::string Ewidencje::KrotkiNumer(int numer)
{
    return CzyEwidencja(numer) ? std::to_string(numer) : std::string();
}

bool Ewidencje::ZmienPokazywana()
{
    if (!ewidencjeAktywne()) {
        rt::POWIADOMIENIE(BrakEwidencjiDoWyboru);
        return false;
    }
    if (!oknoWyboru)
        throw rt::Error("Okno wyboru ewidencji nie jest dostępne.");
    return oknoWyboru();
}

namespace {

std::optional<int> liczbaArg(std::span<const rt::Value> a, std::size_t i = 0)
{
    if (i < a.size() && a[i].isNumber())
        return static_cast<int>(a[i].asNumber().toInt64());
    return std::nullopt;
}

// Registry names fold case: "EWIDENCJE" and "Ewidencje", "NumerEwidencji" and
// "numerEwidencji" are one name each.
RT_REGISTER_CLASS("Ewidencje", std::function<std::shared_ptr<rt::Object>()>([] {
    auto k = std::make_shared<rt::ClassObject>("Ewidencje", [](std::span<const rt::Value>) -> rt::Value {
        throw rt::Error("Klasa Ewidencje ma tylko operacje klasy.");
    });
    using A = std::span<const rt::Value>;
    k->addClassMethod("ewidencjeAktywne", [](A) -> rt::Value { return Ewidencje::ewidencjeAktywne(); });
    k->addClassMethod("BrakEwidencji", [](A) -> rt::Value { return Ewidencje::BrakEwidencji(); });
    k->addClassMethod("WszystkieEwidencje", [](A) -> rt::Value { return Ewidencje::WszystkieEwidencje(); });
    k->addClassMethod("CzyBrakEwidencji", [](A a) -> rt::Value {
        return Ewidencje::CzyBrakEwidencji(liczbaArg(a).value_or(Ewidencje::BRAK));
    });
    k->addClassMethod("CzyWszystkieEwidencje", [](A a) -> rt::Value {
        return Ewidencje::CzyWszystkieEwidencje(liczbaArg(a).value_or(Ewidencje::BRAK));
    });
    k->addClassMethod("CzyEwidencja",
                      [](A a) -> rt::Value { return Ewidencje::CzyEwidencja(liczbaArg(a).value_or(Ewidencje::BRAK)); });
    k->addClassMethod("domyslnaEwidencja", [](A) -> rt::Value { return Ewidencje::domyslnaEwidencja(); });
    // A member: read without an argument, set with one.
    k->addClassMethod("numerEwidencji", [](A a) -> rt::Value {
        if (const auto n = liczbaArg(a))
            Ewidencje::ustawNumerEwidencji(*n);
        return Ewidencje::numerEwidencji();
    });
    k->addClassMethod("pokazNumerEwidencji", [](A a) -> rt::Value {
        if (const auto n = liczbaArg(a))
            Ewidencje::ustawPokazNumerEwidencji(*n);
        return Ewidencje::pokazNumerEwidencji();
    });
    // Without an argument: the program's current register.
    k->addClassMethod("pelenNumer", [](A a) -> rt::Value {
        return Ewidencje::pelenNumer(liczbaArg(a).value_or(Ewidencje::numerEwidencji()));
    });
    k->addClassMethod("KrotkiNumer", [](A a) -> rt::Value {
        return Ewidencje::KrotkiNumer(liczbaArg(a).value_or(Ewidencje::numerEwidencji()));
    });
    k->addClassMethod("ZmienPokazywana", [](A) -> rt::Value { return Ewidencje::ZmienPokazywana(); });
    k->addClassMethod("CzyZgadzaSieEwidencja", [](A a) -> rt::Value {
        return Ewidencje::CzyZgadzaSieEwidencja(liczbaArg(a, 0).value_or(Ewidencje::WSZYSTKIE),
                                                liczbaArg(a, 1).value_or(Ewidencje::BRAK));
    });
    return std::static_pointer_cast<rt::Object>(k);
}));

} // namespace

} // namespace basekit
