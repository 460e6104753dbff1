// The wizard frames and the windows built on them: the first-start dialog's choices, the
// update and backup reminders' due decisions over the store "Ustawienia", the change
// history read from "Poprawki.text" in both modes, the what's-new flag in `Opcje`.
#include "appkit/Aplikacja.h"
#include "appkit/KoniecProgramu.h"
#include "appkit/SprawdzWersje.h"
#include "corekit/Hyperlacze.h"
#include "corekit/Napis.h"
#include "corekit/PoleOpisu.h"
#include "corekit/PoleZaznaczenia.h"
#include "corekit/PrzyciskZIkona.h"
#include "corekit/Rysunek.h"
#include "corekit/StaticScalable.h"
#include "corekit/Ustawienia.h"
#include "gui/OpenWeb.h"
#include "gui/Pilot.h"
#include "kalvero/shell/HistoriaZmian.h"
#include "kalvero/shell/Nowosci.h"
#include "kalvero/shell/OknoKreatora.h"
#include "kalvero/shell/PierwszyStart.h"
#include "kalvero/shell/PowiadomienieOAktualizacjach.h"
#include "kalvero/shell/PowiadomienieOArchiwum.h"
#include "gui/UchwytOkna.h"
#include "optionkit/Opcje.h"
#include "runtime/CodePage.h"
#include "runtime/Messages.h"
#include "runtime/NameRegistry.h"
#include "runtime/Zmienne.h"

#include <gtest/gtest.h>

#include <QPalette>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace {

const std::string Wersja = "2026.2.4.4886";

class PowiadomieniaTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        static std::atomic<int> licznik{0};
        folder_ = std::filesystem::temp_directory_path() /
                  ("powiadomienia-" + std::to_string(::getpid()) + "-" + std::to_string(licznik++));
        std::filesystem::create_directories(folder_ / "program" / "Instrukcja" / "sprzedaz" / "dokumenty");
        // The manual's pages the windows open.
        for (const char* strona : {"index.html", "sprzedaz/dokumenty/ksef.html"})
            std::ofstream(folder_ / "program" / "Instrukcja" / strona) << "<html></html>";
        ::setenv("XDG_CONFIG_HOME", (folder_ / "config").c_str(), 1);
        corekit::Ustawienia::przywrocDomyslne();
        gui::Pilot::aplikacja();
        komunikaty_ = std::make_shared<rt::ScriptedMessages>();
        rt::setMessageFace(komunikaty_);
        auto& z = rt::Zmienne::instance();
        z.set("oApp", rt::Value(std::shared_ptr<rt::Object>(std::make_shared<appkit::Aplikacja>(Wersja))));
        z.set("KatalogProgramu", rt::tekstKatalogu(folder_ / "program"));
        z.set("NazwaProgramu", "Kalvero");
        optionkit::Opcje::biezace()->set("Nowosci", std::string());
        optionkit::Opcje::biezace()->set("darkMode", false);
        optionkit::Opcje::biezace()->set("ArchiwumOstatnie", rt::Date());
        gui::ustawOtwieranieStron([this](const std::string& a) {
            otwarte.push_back(a);
            return true;
        });
    }

    void TearDown() override
    {
        gui::ustawOtwieranieStron({});
        for (gui::OknoBazowe* o : gui::OknoBazowe::otwarte())
            o->destroy();
        gui::Pilot::obsluzZdarzenia();
        rt::Zmienne::instance().set("oInstrukcja", rt::Value());
        rt::setMessageFace(nullptr);
        std::error_code e;
        std::filesystem::remove_all(folder_, e);
    }

    static std::shared_ptr<corekit::MagazynUstawien> ustawienia() { return corekit::Ustawienia::ini("Ustawienia", true); }
    static void ustaw(const std::string& sekcja, const std::string& klucz, const std::string& wartosc)
    {
        auto u = ustawienia();
        u->update(sekcja, klucz, wartosc);
        u->save();
    }
    static std::string dniTemu(int dni) { return rt::Date::today().addDays(-dni).toString('.'); }

    // Poprawki.text as the installation ships it: Windows-1250 with CR LF.
    void zapiszPoprawki(const std::vector<std::string>& linie)
    {
        std::string t;
        for (std::size_t i = 0; i < linie.size(); ++i)
            t += (i ? "\r\n" : "") + linie[i];
        std::ofstream f(folder_ / "program" / "Poprawki.text", std::ios::binary);
        f << rt::fromUtf8(t, rt::CodePage::Cp1250);
    }

    std::filesystem::path folder_;
    std::shared_ptr<rt::ScriptedMessages> komunikaty_;
    std::vector<std::string> otwarte;
};

// A test double under a class name another library may own; the owner's class comes back
// when the double goes out of scope.
class ZastepstwoKlasy {
public:
    ZastepstwoKlasy(std::string nazwa, rt::ClassObject::Constructor c)
        : ZastepstwoKlasy(nazwa, std::make_shared<rt::ClassObject>(nazwa, std::move(c)))
    {
    }
    ZastepstwoKlasy(std::string nazwa, std::shared_ptr<rt::ClassObject> klasa) : nazwa_(std::move(nazwa))
    {
        auto& r = rt::NameRegistry::instance();
        if (r.classExists(nazwa_))
            wlasciwa_ = r.classObject(nazwa_);
        r.unregister(nazwa_);
        r.registerClassObject(nazwa_, [klasa] { return std::shared_ptr<rt::Object>(klasa); });
    }
    ~ZastepstwoKlasy()
    {
        auto& r = rt::NameRegistry::instance();
        r.unregister(nazwa_);
        if (wlasciwa_)
            r.registerClassObject(nazwa_, [k = wlasciwa_] { return k; });
    }
    ZastepstwoKlasy(const ZastepstwoKlasy&) = delete;
    ZastepstwoKlasy& operator=(const ZastepstwoKlasy&) = delete;
private:
    std::string nazwa_;
    std::shared_ptr<rt::Object> wlasciwa_;
};

// A frame with nothing in the middle, to look at the frame itself.
class PustaRamka : public kalvero::OknoKreatora {
public:
    explicit PustaRamka(bool wlasnyPrzycisk = false) : wlasny_(wlasnyPrzycisk) {}
    void content() override
    {
        if (wlasny_) {
            oPrzyciskZamknij = new corekit::PrzyciskZIkona(drawingArea(), gui::Pos(10, 10), gui::Size(100, 25), "Dalej", 9);
            oPrzyciskZamknij->activate = [this] { zamknij(); };
        }
    }
    void zamknij() override
    {
        ++zamkniecia;
        OknoKreatora::zamknij();
    }
    int zamkniecia = 0;
private:
    bool wlasny_;
};

TEST_F(PowiadomieniaTest, FrameLaysItsElementsOutForTheDrawingAreasSize)
{
    PustaRamka r;
    r.init("Historia zmian", 126);
    EXPECT_EQ(r.status(), 1);
    EXPECT_EQ(r.title(), "Historia zmian");
    ASSERT_NE(r.oTytul, nullptr);
    EXPECT_EQ(r.oTytul->caption(), "Historia zmian");
    EXPECT_EQ(r.oRysunek->ikona(), 126);
    EXPECT_EQ(r.oPrzyciskZamknij->caption(), "Zamknij");
    EXPECT_EQ(r.oPrzyciskZamknij->currentPos(), gui::Pos(390, 10));

    r.setSize(gui::Size(700, 400));
    r.dostosuj();
    EXPECT_EQ(r.oPrzyciskZamknij->currentPos(), gui::Pos(590, 10));
    EXPECT_EQ(r.oRysunek->currentPos(), gui::Pos(20, 297));
    EXPECT_EQ(r.oTytul->currentPos(), gui::Pos(80, 347));
    EXPECT_EQ(r.oLinia->currentSize(), gui::Size(700, 2));
    EXPECT_EQ(r.oLewyPanel->currentSize(), gui::Size(70, 400));

    // The close box reaches the subclass's zamknij.
    gui::Pilot::zamknij(r);
    EXPECT_EQ(r.zamkniecia, 1);
    EXPECT_EQ(r.status(), 0);
}

TEST_F(PowiadomieniaTest, FrameWithoutHeadingOrWithItsOwnCloseButton)
{
    PustaRamka r(true);
    r.init("Tytuł", 1, std::string());
    EXPECT_EQ(r.oTytul, nullptr);
    EXPECT_EQ(gui::Pilot::przyciski(r), std::vector<std::string>{"Dalej"});
    r.setSize(gui::Size(600, 300));
    r.dostosuj();
    EXPECT_EQ(r.oPrzyciskZamknij->currentPos(), gui::Pos(490, 10));
    gui::Pilot::nacisnij(r, "Dalej");
    EXPECT_EQ(r.zamkniecia, 1);

    optionkit::Opcje::biezace()->set("darkMode", true);
    PustaRamka ciemna;
    ciemna.init("Ciemna", 1);
    EXPECT_EQ(ciemna.oLewyPanel->widget()->palette().color(QPalette::Window), QColor(45, 45, 45));
}

TEST_F(PowiadomieniaTest, FirstStartDialogReturnsTheChoice)
{
    const struct {
        std::vector<std::string> przyciski;
        int wynik;
    } przypadki[] = {
        {{"Nowa firma"}, 1},
        {{"Mam archiwum"}, 2},
        {{"Instrukcja", "Nowa firma"}, 1},
    };
    for (const auto& p : przypadki) {
        otwarte.clear();
        gui::Pilot::gdyModalne([&](gui::OknoBazowe& o) {
            for (const std::string& b : p.przyciski) {
                gui::Pilot::nacisnij(o, b);
                if (b == "Instrukcja") {
                    EXPECT_EQ(o.status(), 1);
                }
            }
        });
        kalvero::PierwszyStart d;
        EXPECT_EQ(d.title(), "Pierwszy start");
        EXPECT_EQ(gui::Pilot::przyciski(d),
                  (std::vector<std::string>{"Nowa firma", "Mam archiwum", "Instrukcja", "Zamknij"}));
        EXPECT_EQ(d.showDialog(), p.wynik);
        // "Instrukcja" opened the manual's first page and left the dialog waiting.
        EXPECT_EQ(otwarte.size(), p.przyciski.size() - 1);
    }
    ASSERT_EQ(otwarte.size(), 1u);
    EXPECT_NE(otwarte[0].find("Instrukcja/index.html"), std::string::npos);
}

TEST_F(PowiadomieniaTest, FirstStartClosedWithoutAChoiceEndsTheProgram)
{
    for (const bool przyciskiem : {true, false}) {
        gui::Pilot::gdyModalne([&](gui::OknoBazowe& o) {
            if (przyciskiem) {
                gui::Pilot::nacisnij(o, "Zamknij");
            } else {
                gui::Pilot::zamknij(o);
            }
        });
        kalvero::PierwszyStart d;
        try {
            d.showDialog();
            ADD_FAILURE() << "showDialog returned";
        } catch (const appkit::KoniecProgramu& k) {
            EXPECT_EQ(k.kod(), 1);
        }
        EXPECT_EQ(d.dialogResult, 3);
    }
}

TEST_F(PowiadomieniaTest, FirstStartTextHasThreeParagraphsWithTheProgramsTitle)
{
    gui::Pilot::gdyModalne([](gui::OknoBazowe& o) { gui::Pilot::nacisnij(o, "Nowa firma"); });
    const rt::Value uchwyt = rt::createByClassName("PierwszyStart");
    auto* d = dynamic_cast<kalvero::PierwszyStart*>(
        std::dynamic_pointer_cast<gui::UchwytOkna>(uchwyt.asObject())->okno());
    ASSERT_NE(d, nullptr);
    const std::string t = d->oOpis->tekst();
    EXPECT_EQ(t.rfind("Witamy w programie Kalvero!\r\n\r\nJeżeli po raz pierwszy", 0), 0u) << t;
    EXPECT_NE(t.find("przycisk \"Nowa firma\".\r\n\r\nJeżeli zainstalowałeś"), std::string::npos);
    EXPECT_NE(t.find("przycisku \"Mam archiwum\".\r\n\r\nPrzed rozpoczęciem"), std::string::npos);
    EXPECT_TRUE(t.ends_with("naciśnij przycisk \"Instrukcja\"."));
    EXPECT_FALSE(d->oOpis->czyEdytowalne());
    EXPECT_EQ(uchwyt.asObject()->send("showDialog", {}), rt::Value(1));
}

TEST_F(PowiadomieniaTest, UpdateReminderIsDueAfterItsIntervalAtTheSameVersion)
{
    using P = kalvero::PowiadomienieOAktualizacjach;
    const struct {
        const char* wersja;
        int dniTemu;          // -1: no date stored
        const char* interwal;
        bool pokazane;
    } przypadki[] = {
        {"", -1, "", false},                     // fresh installation: recorded, not shown
        {"2026.1.0.1", 400, "", false},          // new version after a long gap
        {Wersja.c_str(), 29, "", false},
        {Wersja.c_str(), 30, "", true},
        {Wersja.c_str(), 30, "0", true},
        {Wersja.c_str(), 30, "abc", true},
        {Wersja.c_str(), 9, "10", false},
        {Wersja.c_str(), 10, "10 dni", true},
        {Wersja.c_str(), -1, "", true},          // same version, date lost: long past
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(std::string(p.wersja) + " / " + std::to_string(p.dniTemu) + " / " + p.interwal);
        auto u = ustawienia();
        u->clear("Aktualizacja");
        if (*p.wersja)
            u->update("Aktualizacja", "Wersja", p.wersja);
        if (p.dniTemu >= 0)
            u->update("Aktualizacja", "Data", dniTemu(p.dniTemu));
        if (*p.interwal)
            u->update("Aktualizacja", "Interwał", p.interwal);
        u->save();

        P okno;
        EXPECT_EQ(okno.status(), p.pokazane ? 1 : 0);
        EXPECT_EQ(ustawienia()->get("Aktualizacja", "Wersja"), Wersja);
        if (std::string(p.wersja) != Wersja) {
            EXPECT_EQ(ustawienia()->get("Aktualizacja", "Data"), rt::Date::today().toString('.'));
        }
        if (okno.status()) {
            EXPECT_EQ(okno.title(), "Powiadomienie o aktualizacjach");
            EXPECT_EQ(gui::Pilot::przyciski(okno),
                      (std::vector<std::string>{"Uaktualnij", "Ustawienia", "Odłóż", "Zamknij"}));
            okno.destroy();
        }
    }
}

TEST_F(PowiadomieniaTest, UpdateReminderTextAndButtons)
{
    ustaw("Aktualizacja", "Wersja", Wersja);
    ustaw("Aktualizacja", "Data", dniTemu(30));
    int sprawdzenia = 0;
    auto& rejestr = rt::NameRegistry::instance();
    rejestr.unregister("SprawdzWersje");
    rejestr.registerFunction("SprawdzWersje", [&](std::span<const rt::Value>) {
        ++sprawdzenia;
        return rt::Value();
    });
    kalvero::PowiadomienieOAktualizacjach okno;
    ASSERT_EQ(okno.status(), 1);
    EXPECT_EQ(okno.oTekst->tekst().rfind("Twój program został ostatnio uaktualniony 30 dni temu. Od tego", 0), 0u);
    EXPECT_NE(okno.oTekst->tekst().find("\r\n\r\nNie zwlekaj! Uaktualnij swój program już dziś!\r\n\r\n"),
              std::string::npos);
    EXPECT_EQ(okno.aPrzycisk[0]->currentPos(), gui::Pos(60, 10));
    EXPECT_EQ(okno.aPrzycisk[2]->currentPos(), gui::Pos(280, 10));
    EXPECT_EQ(okno.oTekst->currentSize(), gui::Size(410, 175));
    gui::Pilot::nacisnij(okno, "Uaktualnij");
    EXPECT_EQ(okno.status(), 0);
    EXPECT_EQ(sprawdzenia, 1);
    rejestr.unregister("SprawdzWersje");
    rejestr.registerFunction("SprawdzWersje", [](std::span<const rt::Value>) {
        appkit::SprawdzWersje::sprawdz();
        return rt::Value();
    });
}

TEST_F(PowiadomieniaTest, BackupReminderIsDueWithoutARecentBackup)
{
    using P = kalvero::PowiadomienieOArchiwum;
    const struct {
        std::string ostatnie;
        const char* interwal;
        bool pokazane;
        const char* stan;
    } przypadki[] = {
        {"", "", true, "nigdy nie została wykonana"},
        {"nie wiem", "", true, "nigdy nie została wykonana"},
        {dniTemu(29), "", false, ""},
        {dniTemu(30), "", true, "została ostatnio wykonana 30 dni temu"},
        {dniTemu(30), "0", true, "została ostatnio wykonana 30 dni temu"},
        {dniTemu(6), "7", false, ""},
        {dniTemu(7), "7", true, "została ostatnio wykonana 7 dni temu"},
        {dniTemu(1000), "", true, "została ostatnio wykonana 1000 dni temu"},
        {dniTemu(1001), "", true, "nigdy nie została wykonana"},
        {rt::Date::today().addDays(-40).toString('-'), "", true, "została ostatnio wykonana 40 dni temu"},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.ostatnie + " / " + p.interwal);
        auto u = ustawienia();
        u->clear("Archiwum");
        u->update("Archiwum", "Ostatnie", p.ostatnie);
        u->update("Archiwum", "Interwał", p.interwal);
        u->save();
        P okno;
        EXPECT_EQ(okno.status(), p.pokazane ? 1 : 0);
        if (okno.status()) {
            EXPECT_EQ(okno.title(), "Kopia bezpieczeństwa");
            EXPECT_EQ(okno.oTekst->tekst().rfind(std::string("Kopia bezpieczeństwa danych ") + p.stan + ".\r\n\r\n", 0),
                      0u)
                << okno.oTekst->tekst();
            EXPECT_EQ(gui::Pilot::przyciski(okno), (std::vector<std::string>{"Ustawienia", "Wykonaj kopię", "Odłóż"}));
            okno.destroy();
        }
        // Nothing is written by the backup reminder.
        EXPECT_EQ(ustawienia()->get("Archiwum", "Ostatnie"), p.ostatnie);
    }
    // A backup made in this run is known to the options object before it saves them.
    ustaw("Archiwum", "Ostatnie", dniTemu(40));
    ustaw("Archiwum", "Interwał", "");
    optionkit::Opcje::biezace()->set("ArchiwumOstatnie", rt::Date::today().addDays(-2));
    EXPECT_FALSE(P::potrzebneArchiwum());
    EXPECT_EQ(P::iloscDniOdArchiwum(), 2);
}

TEST_F(PowiadomieniaTest, BackupButtonClosesTheReminderFirstThenStartsTheBackup)
{
    int kopie = 0;
    int otwarteOknaPrzyKopii = -1;
    kalvero::PowiadomienieOArchiwum* okno = nullptr;
    ZastepstwoKlasy kopia("BackUp", [&](std::span<const rt::Value>) {
        ++kopie;
        otwarteOknaPrzyKopii = okno->status();
        return rt::Value();
    });
    kalvero::PowiadomienieOArchiwum p;
    okno = &p;
    ASSERT_EQ(p.status(), 1);
    EXPECT_EQ(p.aPrzycisk[1]->currentPos(), gui::Pos(240, 10));
    EXPECT_EQ(p.oPrzyciskZamknij->currentPos(), gui::Pos(390, 10));
    gui::Pilot::nacisnij(p, "Wykonaj kopię");
    EXPECT_EQ(kopie, 1);
    EXPECT_EQ(otwarteOknaPrzyKopii, 0);

    kalvero::PowiadomienieOArchiwum drugie;
    gui::Pilot::nacisnij(drugie, "Odłóż");
    EXPECT_EQ(drugie.status(), 0);
    EXPECT_EQ(kopie, 1);
}

TEST_F(PowiadomieniaTest, SettingsButtonsOpenTheirOptionsPagesAndLeaveTheReminderOpen)
{
    std::vector<std::string> strony;
    auto opcjeOkno = std::make_shared<rt::ClassObject>("OknoEdycjiOpcji", [](std::span<const rt::Value>) { return rt::Value(); });
    opcjeOkno->addClassMethod("Stworz", [&](std::span<const rt::Value> a) {
        strony.push_back(a.empty() ? std::string() : a[0].asText());
        return rt::Value();
    });
    ZastepstwoKlasy zastepstwo("OknoEdycjiOpcji", opcjeOkno);
    ustaw("Aktualizacja", "Wersja", Wersja);
    ustaw("Aktualizacja", "Data", dniTemu(31));
    kalvero::PowiadomienieOAktualizacjach aktualizacje;
    kalvero::PowiadomienieOArchiwum archiwum;
    gui::Pilot::nacisnij(aktualizacje, "Ustawienia");
    gui::Pilot::nacisnij(archiwum, "Ustawienia");
    EXPECT_EQ(strony, (std::vector<std::string>{"Uaktualnienie", "Archiwum"}));
    EXPECT_EQ(aktualizacje.status(), 1);
    EXPECT_EQ(archiwum.status(), 1);
    // "Odłóż" only closes: the same reminder is due at the next start.
    gui::Pilot::nacisnij(aktualizacje, "Odłóż");
    EXPECT_EQ(aktualizacje.status(), 0);
    EXPECT_TRUE(kalvero::PowiadomienieOAktualizacjach::potrzebnaAktualizacja());
}

TEST_F(PowiadomieniaTest, ChangeHistoryAtStartUpShowsTheChangesSinceTheVersionSeenLast)
{
    zapiszPoprawki({"Historia zmian programu", "", "   ", "Wersja " + Wersja, "- poprawiono wydruk księgi",
                    "- nowe stawki", "  ", "", "- KSeF 2.0", "", "Wersja 2026.1.0.1", "- starsza zmiana", ""});
    const std::string nowe = "Wersja " + Wersja + "\r\n- poprawiono wydruk księgi\r\n- nowe stawki\r\n\r\n\r\n- KSeF 2.0\r\n";

    // Nothing stored yet: the whole history once, the version stored before the window.
    {
        kalvero::HistoriaZmian h;
        ASSERT_EQ(h.status(), 1);
        EXPECT_EQ(h.title(), "Historia zmian");
        EXPECT_EQ(h.oTekst->tekst(), nowe + "\r\nWersja 2026.1.0.1\r\n- starsza zmiana\r\n");
        EXPECT_EQ(ustawienia()->get("Aktualizacja", "OstatniaWersja"), Wersja);
    }
    // Seen at this version: no window at start-up, the full mode still shows everything.
    {
        kalvero::HistoriaZmian h;
        EXPECT_EQ(h.status(), 0);
        kalvero::HistoriaZmian pelna(true);
        ASSERT_EQ(pelna.status(), 1);
        EXPECT_NE(pelna.oTekst->tekst().find("- starsza zmiana"), std::string::npos);
        EXPECT_EQ(ustawienia()->get("Aktualizacja", "OstatniaWersja"), Wersja);
    }
    // Seen at the older version: only the newer entry, the empty lines before the stop dropped.
    {
        ustaw("Aktualizacja", "OstatniaWersja", "2026.1.0.1");
        kalvero::HistoriaZmian h;
        ASSERT_EQ(h.status(), 1);
        EXPECT_EQ(h.oTekst->tekst(), nowe);
    }
    // A header with a trailing blank does not stop the display.
    {
        zapiszPoprawki({"Tytuł", "", "- zmiana", "Wersja 2026.1.0.1 ", "- dalej"});
        ustaw("Aktualizacja", "OstatniaWersja", "2026.1.0.1");
        kalvero::HistoriaZmian h;
        EXPECT_EQ(h.oTekst->tekst(), "- zmiana\r\nWersja 2026.1.0.1 \r\n- dalej\r\n");
    }
}

TEST_F(PowiadomieniaTest, ChangeHistoryWithNothingToShowOrNoFile)
{
    const std::string brak = kalvero::HistoriaZmian::BrakZmian;
    // The running version has no entry: the no-changes text, the version stored all the same.
    zapiszPoprawki({"Tytuł", "", "Wersja 2026.1.0.1", "- starsza zmiana"});
    ustaw("Aktualizacja", "OstatniaWersja", "2026.1.0.1");
    {
        kalvero::HistoriaZmian h;
        ASSERT_EQ(h.status(), 1);
        EXPECT_EQ(h.oTekst->tekst(), brak);
        EXPECT_EQ(ustawienia()->get("Aktualizacja", "OstatniaWersja"), Wersja);
    }
    zapiszPoprawki({"Tylko dwie linie", ""});
    {
        kalvero::HistoriaZmian h(true);
        EXPECT_EQ(h.oTekst->tekst(), brak);
    }
    // No file: silent at start-up with nothing stored; a failure in full mode.
    std::filesystem::remove(folder_ / "program" / "Poprawki.text");
    ustaw("Aktualizacja", "OstatniaWersja", "2026.1.0.1");
    komunikaty_->clear();
    {
        kalvero::HistoriaZmian h;
        EXPECT_EQ(h.status(), 0);
        EXPECT_TRUE(komunikaty_->recorded().empty());
        EXPECT_EQ(ustawienia()->get("Aktualizacja", "OstatniaWersja"), "2026.1.0.1");
        kalvero::HistoriaZmian pelna(true);
        EXPECT_EQ(pelna.status(), 0);
        EXPECT_EQ(komunikaty_->texts(), std::vector<std::string>{"Nie można odnaleźć pliku historii zmian"});
    }
}

TEST_F(PowiadomieniaTest, WhatsNewCheckBoxWritesTheOptionsFlag)
{
    auto opcje = optionkit::Opcje::biezace();
    const rt::Value pokazac = rt::NameRegistry::instance().classObject("Nowosci")->send("czyPokazac", {});
    EXPECT_EQ(pokazac, rt::Value(true));

    // Ticked and closed with "Zamknij", or with the close box: not shown at the next start.
    for (const bool przyciskiem : {true, false}) {
        kalvero::Nowosci n;
        EXPECT_EQ(n.title(), "O nowościach");
        EXPECT_EQ(n.oTytul->caption(), "KSeF 2.0");
        EXPECT_FALSE(n.oPole->zaznaczone());
        gui::Pilot::wpisz(*n.oPole, true);
        if (przyciskiem)
            gui::Pilot::nacisnij(n, "Zamknij");
        else
            gui::Pilot::zamknij(n);
        EXPECT_EQ(n.status(), 0);
        EXPECT_EQ(opcje->Nowosci(), "ksef-2.0");
        EXPECT_FALSE(kalvero::Nowosci::czyPokazac());
    }
    // Opened from the menu while the flag is set and closed unticked: shown again.
    {
        kalvero::Nowosci n;
        EXPECT_EQ(opcje->Nowosci(), "");
        gui::Pilot::nacisnij(n, "Zamknij");
        EXPECT_EQ(opcje->Nowosci(), "");
        EXPECT_TRUE(kalvero::Nowosci::czyPokazac());
    }
}

TEST_F(PowiadomieniaTest, WhatsNewLinksOpenThePagesAndLeaveTheWindowOpen)
{
    auto opcje = optionkit::Opcje::biezace();
    opcje->set("Nowosci", std::string("ksef-2.0"));
    kalvero::Nowosci n;
    auto* youtube = gui::Pilot::znajdz<corekit::Hyperlacze>(n, [](corekit::Hyperlacze& h) { return h.caption() == "YouTube"; });
    auto* instrukcja =
        gui::Pilot::znajdz<corekit::Hyperlacze>(n, [](corekit::Hyperlacze& h) { return h.caption() == "instrukcją"; });
    ASSERT_NE(youtube, nullptr);
    ASSERT_NE(instrukcja, nullptr);
    youtube->kliknij();
    instrukcja->kliknij();
    ASSERT_EQ(otwarte.size(), 2u);
    EXPECT_EQ(otwarte[0], kalvero::Nowosci::adresFilmu());
    EXPECT_TRUE(otwarte[1].ends_with("/program/Instrukcja/sprzedaz/dokumenty/ksef.html")) << otwarte[1];
    EXPECT_EQ(n.status(), 1);
    EXPECT_EQ(opcje->Nowosci(), "");
    // The link follows the label it stands after; the panel keeps 50 pixels under the top.
    EXPECT_GT(youtube->currentPos().x, 0);
    EXPECT_EQ(youtube->currentPos().y, 20);
    EXPECT_EQ(n.oStatic->currentPos(), gui::Pos(80, 270 - 160 - 50));
}

} // namespace
