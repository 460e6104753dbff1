// User rights kept in the program's settings store, reachable by name as
// KontrolaUzytkownikow():dostep(description).
#include "corekit/KontrolaUzytkownikow.h"

#include "corekit/Logowanie.h"
#include "corekit/Siec.h"
#include "corekit/Ustawienia.h"
#include "runtime/NameRegistry.h"

namespace corekit {

namespace {

// Descriptions hold quotes and may hold "=": they are escaped as message keys are.
std::string klucz(const std::string& opis) { return UkryteKomunikaty::kluczWPliku(opis); }
std::string sekcja(const std::string& uzytkownik) { return UkryteKomunikaty::kluczWPliku(uzytkownik); }

const char* const Zabronione = "nie";

} // namespace

std::shared_ptr<MagazynUstawien> KontrolaUzytkownikow::magazyn() { return Ustawienia::ini("Uprawnienia", true); }

bool KontrolaUzytkownikow::dostep(const std::string& opis)
{
    if (!Siec::wersjaSieciowa)
        return true;
    const std::string uzytkownik = Logowanie::uzytkownik();
    if (uzytkownik.empty())
        return false;
    auto m = magazyn();
    // The administrator may have changed the rights from another workstation.
    m->odswiez();
    return m->get(sekcja(uzytkownik), klucz(opis)) != Zabronione;
}

void KontrolaUzytkownikow::zabron(const std::string& uzytkownik, const std::string& opis)
{
    auto m = magazyn();
    m->update(sekcja(uzytkownik), klucz(opis), Zabronione);
    m->save();
}

void KontrolaUzytkownikow::zezwol(const std::string& uzytkownik, const std::string& opis)
{
    auto m = magazyn();
    if (m->deleteKey(sekcja(uzytkownik), klucz(opis)))
        m->save();
}

namespace {

RT_REGISTER_CLASS("KontrolaUzytkownikow", []() -> std::shared_ptr<rt::Object> {
    auto k = std::make_shared<rt::ClassObject>("KontrolaUzytkownikow",
                                               [](std::span<const rt::Value>) -> rt::Value { return {}; });
    k->addClassMethod("dostep", [](std::span<const rt::Value> a) -> rt::Value {
        return KontrolaUzytkownikow::dostep(!a.empty() && a[0].isText() ? a[0].asText() : std::string());
    });
    // The exit's log-out ends the session here too: the rights live in the store, not in
    // the session, so there is nothing to let go.
    k->addClassMethod("zakoncz", [](std::span<const rt::Value>) -> rt::Value { return {}; });
    return k;
});

} // namespace

} // namespace corekit
