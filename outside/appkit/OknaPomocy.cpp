// Texts and registrations of the Help-menu windows.
#include "appkit/OknaPomocy.h"

#include "appkit/OknoInformacji.h"
#include "gui/OpenWeb.h"
#include "runtime/NameRegistry.h"
#include "runtime/Zmienne.h"

namespace appkit {

std::string OknaPomocy::tekstKontaktu()
{
    return "Kontakt z autorami programu\r\n\r\n"
           "Pomoc techniczna: pomoc@kalvero.pl\r\n"
           "Strona internetowa: https://www.kalvero.pl\r\n\r\n"
           "Opisz problem, podaj wersję programu (menu Pomoc, O programie) i dołącz zrzut ekranu.";
}

std::string OknaPomocy::tekstLicencji()
{
    return "Program korzysta z następujących składników open source:\r\n\r\n"
           "- Qt 6 (biblioteka interfejsu) - licencja GNU LGPL v3\r\n"
           "- SQLite (silnik zapytań) - domena publiczna\r\n"
           "- libcurl (połączenia sieciowe) - licencja curl (MIT/X)\r\n"
           "- GoogleTest (testy programu) - licencja BSD 3-Clause\r\n";
}

std::string OknaPomocy::tekstPolityki()
{
    return "Polityka prywatności\r\n\r\n"
           "Dane firm i dokumentów są przechowywane w folderze danych na tym komputerze (lub na "
           "wskazanym serwerze) i nie są przesyłane autorom programu. Program łączy się z internetem "
           "tylko w celu sprawdzenia aktualizacji, pobrania danych z publicznych rejestrów oraz "
           "wysyłki dokumentów, które wskaże użytkownik.";
}

std::string OknaPomocy::tekstOProgramie()
{
    auto& z = rt::Zmienne::instance();
    std::string wersja;
    const rt::Value app = z.get("oApp");
    if (app.isObject() && app.asObject()->hasMember("cNumerWersji")) {
        const rt::Value v = app.asObject()->send("cNumerWersji", {});
        wersja = v.isText() ? v.asText() : std::string();
    }
    std::string t = z.text("NazwaProgramu");
    if (t.empty())
        t = "Kalvero";
    if (!wersja.empty())
        t += "\r\nWersja " + wersja;
    return t + "\r\n\r\nProgram do prowadzenia księgowości małych firm.";
}

bool OknaPomocy::PomocZdalna() { return gui::OPENWEB(adresPomocyZdalnej); }

void OknaPomocy::PomocTechniczna() { OknoInformacji("Kontakt z autorami", tekstKontaktu()).pokaz(); }
void OknaPomocy::LicencjeOpenSource() { OknoInformacji("Licencje open source", tekstLicencji()).pokaz(); }
void OknaPomocy::PolitykaPrywatnosci() { OknoInformacji("Polityka prywatności", tekstPolityki()).pokaz(); }
void OknaPomocy::OProgramie() { OknoInformacji("O programie", tekstOProgramie()).pokaz(); }

RT_REGISTER_FUNCTION("PomocZdalna", [](std::span<const rt::Value>) -> rt::Value { return OknaPomocy::PomocZdalna(); });
RT_REGISTER_FUNCTION("OProgramie", [](std::span<const rt::Value>) -> rt::Value {
    OknaPomocy::OProgramie();
    return {};
});
RT_REGISTER_CLASS("PomocTechniczna", [](std::span<const rt::Value>) -> rt::Value {
    OknaPomocy::PomocTechniczna();
    return {};
});
RT_REGISTER_CLASS("LicencjeOpenSource", [](std::span<const rt::Value>) -> rt::Value {
    OknaPomocy::LicencjeOpenSource();
    return {};
});
RT_REGISTER_CLASS("PolitykaPrywatnosci", [](std::span<const rt::Value>) -> rt::Value {
    OknaPomocy::PolitykaPrywatnosci();
    return {};
});

} // namespace appkit
