// The Help-menu windows: each opens by its registered name with its text, the about
// window names the program and its version, remote help goes to the browser hook only.
#include "appkit/Aplikacja.h"
#include "appkit/OknaPomocy.h"
#include "appkit/OknoInformacji.h"
#include "gui/OpenWeb.h"
#include "gui/Pilot.h"
#include "runtime/Messages.h"
#include "runtime/NameRegistry.h"
#include "runtime/Zmienne.h"

#include <gtest/gtest.h>

namespace {

TEST(OknaPomocyTest, WindowsOpenByNameWithTheirTexts)
{
    gui::Pilot::aplikacja();
    rt::setMessageFace(std::make_shared<rt::ScriptedMessages>());
    auto& z = rt::Zmienne::instance();
    z.set("NazwaProgramu", "Kalvero");
    z.set("oApp", rt::Value(std::shared_ptr<rt::Object>(std::make_shared<appkit::Aplikacja>("2026.2.4.4886"))));

    struct Przypadek {
        const char* nazwa;
        bool klasa;
        const char* tytul;
        const char* fragment;
    };
    const Przypadek przypadki[] = {
        {"OProgramie", false, "O programie", "Wersja 2026.2.4.4886"},
        {"PomocTechniczna", true, "Kontakt z autorami", "pomoc@kalvero.pl"},
        {"LicencjeOpenSource", true, "Licencje open source", "Qt 6"},
        {"PolitykaPrywatnosci", true, "Polityka prywatności", "nie są przesyłane"},
    };
    for (const auto& p : przypadki) {
        std::string tytul, tekst;
        gui::Pilot::gdyModalne([&](gui::OknoBazowe& o) {
            tytul = o.title();
            if (auto* i = dynamic_cast<appkit::OknoInformacji*>(&o))
                tekst = i->tekst();
            gui::Pilot::nacisnij(o, "OK");
        });
        if (p.klasa)
            rt::createByClassName(p.nazwa);
        else
            rt::callByName(p.nazwa);
        EXPECT_EQ(tytul, p.tytul);
        EXPECT_NE(tekst.find(p.fragment), std::string::npos) << p.nazwa << ": " << tekst;
    }
    EXPECT_EQ(gui::OknoBazowe::oczekujaceModalne(), 0u);
}

TEST(OknaPomocyTest, RemoteHelpOpensItsAddressThroughTheHook)
{
    std::vector<std::string> adresy;
    gui::ustawOtwieranieStron([&](const std::string& a) { adresy.push_back(a); return true; });
    EXPECT_EQ(rt::callByName("PomocZdalna"), rt::Value(true));
    gui::ustawOtwieranieStron({});
    EXPECT_EQ(adresy, std::vector<std::string>{appkit::OknaPomocy::adresPomocyZdalnej});
}

} // namespace
