// Recording of print requests until the print engine exists; the printout is also
// reachable by name with the values the caller hands over.
#include "formprint/Wydruki.h"

#include "runtime/Messages.h"
#include "runtime/NameRegistry.h"

namespace formprint {
namespace {

std::vector<ZlecenieWydruku>& lista()
{
    static std::vector<ZlecenieWydruku> l;
    return l;
}

rt::Value wartosc(const gui::Kontrolka* k) { return k ? k->pobierzDana() : rt::Value(); }

const char* const DOKUMENT = "DRUKUJDOKUMENTWEWNETRZNY";
const char* const OPIS_DOKUMENTU = "Dokument księgowy";
const char* const WSPOLNIKA = "DRUKUJWSPOLNIKA";
const char* const OPIS_WSPOLNIKA = "Dane wspólnika";
const char* const WSPOLNIKOW = "DRUKUJWSPOLNIKOW";
const char* const OPIS_WSPOLNIKOW = "Zestawienie wspólników";

rt::Value tytul(const gui::OknoBazowe* o) { return o ? rt::Value(o->title()) : rt::Value(); }

} // namespace

bool Wydruki::zglos(const std::string& nazwa, const std::string& opis, rt::Array dane)
{
    lista().push_back({nazwa, opis, std::move(dane)});
    rt::POWIADOMIENIE(std::string(NIEDOSTEPNE) + " Wydruk \"" + opis + "\" nie został wykonany.");
    return false;
}

bool Wydruki::DRUKUJDOKUMENTWEWNETRZNY(bool lRyczalt, const gui::Tablica<gui::Kontrolka*>& pole,
                                       const gui::Kontrolka* stawkiVat, const gui::Kontrolka* kolumny)
{
    rt::Array pola;
    for (const gui::Kontrolka* k : pole)
        pola.push_back(wartosc(k));
    return zglos(DOKUMENT, OPIS_DOKUMENTU, rt::Array{lRyczalt, pola, wartosc(stawkiVat), wartosc(kolumny)});
}

bool Wydruki::DRUKUJWSPOLNIKA(const gui::OknoBazowe* okno, const rt::Value& skladki, const rt::Value& zdrowotne,
                              const rt::Value& spoleczne, const rt::Value& funduszPracy)
{
    return zglos(WSPOLNIKA, OPIS_WSPOLNIKA, rt::Array{tytul(okno), skladki, zdrowotne, spoleczne, funduszPracy});
}

bool Wydruki::DRUKUJWSPOLNIKOW(const gui::OknoBazowe* okno)
{
    return zglos(WSPOLNIKOW, OPIS_WSPOLNIKOW, rt::Array{tytul(okno)});
}

const std::vector<ZlecenieWydruku>& Wydruki::zlecenia() { return lista(); }
void Wydruki::wyczysc() { lista().clear(); }

namespace {

RT_REGISTER_FUNCTION(DOKUMENT, [](std::span<const rt::Value> a) -> rt::Value {
    return Wydruki::zglos(DOKUMENT, OPIS_DOKUMENTU, rt::Array(a.begin(), a.end()));
});
RT_REGISTER_FUNCTION(WSPOLNIKA, [](std::span<const rt::Value> a) -> rt::Value {
    return Wydruki::zglos(WSPOLNIKA, OPIS_WSPOLNIKA, rt::Array(a.begin(), a.end()));
});
RT_REGISTER_FUNCTION(WSPOLNIKOW, [](std::span<const rt::Value> a) -> rt::Value {
    return Wydruki::zglos(WSPOLNIKOW, OPIS_WSPOLNIKOW, rt::Array(a.begin(), a.end()));
});

} // namespace

} // namespace formprint
