// The main window: menus per interface, the tool bar built from FUNKCJE and the stored
// list, running a button's macro, the indicators and title, the child-window rules, and
// the tool-bar editor with its class operations.
#include "basekit/Ewidencje.h"
#include "corekit/BitmapaIkony.h"
#include "companykit/tests/support/FirmaProgramu.h"
#include "corekit/Logowanie.h"
#include "corekit/OknoEdycjiNotatek.h"
#include "corekit/OknoNormalne.h"
#include "corekit/ProstaPrzegladarka.h"
#include "corekit/Siec.h"
#include "corekit/Ustawienia.h"
#include "gui/OpenWeb.h"
#include "gui/Pilot.h"
#include "kalvero/shell/Okno.h"
#include "kalvero/shell/OknoEdycjiPaskaNarzedzi.h"
#include "kalvero/shell/PasekNarzedzi.h"
#include "kalvero/shell/TabelaFunkcje.h"
#include "optionkit/OknoEdycjiOpcji.h"
#include "optionkit/Opcje.h"
#include "runtime/Guard.h"
#include "runtime/Macro.h"
#include "runtime/Messages.h"
#include "runtime/NameRegistry.h"
#include "runtime/Zmienne.h"
#include "tables/Tables.h"

#include <gtest/gtest.h>

#include <QMdiArea>

#include <QApplication>
#include <QPalette>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace {

using kalvero::Okno;
using kalvero::OknoEdycjiPaskaNarzedzi;
using kalvero::PasekNarzedzi;

// What the test functions of the catalogue saw.
std::vector<std::string>& wywolania()
{
    static std::vector<std::string> w;
    return w;
}

class TestoweOkno : public corekit::OknoNormalne {
public:
    explicit TestoweOkno(const std::string& t) : OknoNormalne(gui::Size(300, 200), t) {}
};
class WprowadzanieDokumentowMagazynu : public corekit::OknoNormalne {
public:
    WprowadzanieDokumentowMagazynu() : OknoNormalne(gui::Size(300, 200), "Dokument magazynowy") {}
};
class InneOkno : public corekit::OknoNormalne {
public:
    explicit InneOkno(const std::string& t) : OknoNormalne(gui::Size(300, 200), t) {}
};

class OknoTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        static std::atomic<int> licznik{0};
        folder_ = std::filesystem::temp_directory_path() /
                  ("okno-" + std::to_string(::getpid()) + "-" + std::to_string(licznik++));
        std::filesystem::create_directories(folder_ / "dane");
        ::setenv("XDG_CONFIG_HOME", (folder_ / "config").c_str(), 1);
        corekit::Ustawienia::przywrocDomyslne();
        gui::Pilot::aplikacja();
        komunikaty_ = std::make_shared<rt::ScriptedMessages>();
        rt::setMessageFace(komunikaty_);
        auto& z = rt::Zmienne::instance();
        z.set("KatalogKorzenia", rt::tekstKatalogu(folder_ / "dane"));
        z.set("NazwaProgramu", "Kalvero");
        z.set("FirmaPelna", "  ACME Sp. z o.o.  ");
        z.set("RokKsiegowy", 2025);
        z.set("MiesiacKsiegowy", 8);
        opcje_ = std::make_shared<optionkit::Opcje>();
        z.set("Opcje", rt::Value(std::static_pointer_cast<rt::Object>(opcje_)));
        bledy_.clear();
        poprzedniHandler_ = rt::setErrorHandler([this](const rt::ErrorInfo& e) { bledy_.push_back(e.text); });
        wywolania().clear();
        rt::NameRegistry::instance().registerFunction("TestZapisz", [](std::span<const rt::Value> a) -> rt::Value {
            wywolania().push_back(a.empty() ? std::string("()") : rt::STRTRIM(a[0]));
            return true;
        });
        rt::NameRegistry::instance().registerFunction("TestBlad", [](std::span<const rt::Value>) -> rt::Value {
            throw rt::Error("warunek się nie udał");
        });
        rt::NameRegistry::instance().registerFunction("TestZagniezdzony", [](std::span<const rt::Value>) -> rt::Value {
            wywolania().push_back("zewnetrzny");
            Okno::uruchomZPaskaNarzedzi("TestZapisz(@apo@wewnetrzny@apo@)");
            return true;
        });
        dodajFunkcje({{"Test A", "TestZapisz('a b')", 5, ""},
                      {"Test B", "TestZapisz('ukryty')", 6, ".F."},
                      {"Test C", "TestZapisz(\"c\")", 7, "1 + 1 = 2"},
                      {"Test D", "TestZapisz('d')", 8, "TestBlad()"},
                      {"Test E", "TestZapisz() + NieMaTakiejFunkcji()", 9, ""},
                      {"Test F", "TestZagniezdzony()", 10, ""},
                      {"Test '@apo@'", "TestZapisz(\"x@apo@y\")", 11, ""}});
    }

    void TearDown() override
    {
        // Windows that own themselves are deleted by the event loop after their destroy().
        for (auto* w : gui::OknoBazowe::otwarte())
            w->destroy();
        gui::Pilot::obsluzZdarzenia();
        okno_.reset();
        gui::Pilot::obsluzZdarzenia();
        rt::Zmienne::instance().set("GOkno", rt::Value());
        for (const char* n : {"TestZapisz", "TestBlad", "TestZagniezdzony"})
            rt::NameRegistry::instance().unregister(n);
        rt::setErrorHandler(poprzedniHandler_);
        gui::ustawOtwieranieStron({});
        corekit::Siec::wersjaSieciowa = false;
        corekit::Logowanie::ustawUzytkownika("");
        tbl::WorkAreas::instance().closeAll();
        std::error_code ec;
        std::filesystem::remove_all(folder_, ec);
    }

    struct Funkcja {
        std::string nazwa, makro;
        int image;
        std::string warunek;
    };
    void dodajFunkcje(const std::vector<Funkcja>& f)
    {
        const int a = tbl::OTWORZZBIOR("FUNKCJE");
        ASSERT_GT(a, 0);
        auto& wa = *tbl::WorkAreas::instance().find(a);
        for (const auto& x : f) {
            ASSERT_TRUE(wa.append());
            wa.put("FUNKCJA", x.nazwa);
            wa.put("MAKRO", x.makro);
            wa.put("IMAGE", x.image);
            wa.put("WARUNEK", x.warunek);
            wa.recUnlock();
        }
        tbl::ZAMKNIJZBIOR(a);
    }

    void lista(const std::vector<std::string>& wpisy)
    {
        auto m = corekit::Ustawienia::ini(PasekNarzedzi::Magazyn, false);
        for (std::size_t i = 0; i < wpisy.size(); ++i)
            m->update(PasekNarzedzi::Sekcja, PasekNarzedzi::klucz(static_cast<int>(i) + 1), wpisy[i]);
        m->save();
    }

    Okno& otworz(const std::string& interfejs = "MDI")
    {
        opcje_->set("interfejs", interfejs);
        okno_ = std::make_shared<Okno>(false);
        rt::Zmienne::instance().set("GOkno", rt::Value(std::static_pointer_cast<rt::Object>(okno_)));
        okno_->Create();
        okno_->ustawRozmiarKlienta(gui::Size(1000, 600));
        return *okno_;
    }

    // Hints of the function buttons and "|" for each separator of group 1.
    std::vector<std::string> grupa1() const
    {
        std::vector<std::string> v;
        for (const auto& e : okno_->oToolbar->elementy()) {
            if (e.grupa != 1)
                continue;
            if (e.separator)
                v.push_back("|");
            else if (e.kontrolka == okno_->oToolbarEditButton)
                v.push_back("+");
            else
                v.push_back(static_cast<corekit::ToolBarPushButton*>(e.kontrolka)->podpowiedz());
        }
        return v;
    }

    corekit::ToolBarPushButton* przycisk(const std::string& podpowiedz) const
    {
        for (auto* b : okno_->przyciskiFunkcji())
            if (b->podpowiedz() == podpowiedz)
                return b;
        return nullptr;
    }

    std::filesystem::path folder_;
    std::shared_ptr<rt::ScriptedMessages> komunikaty_;
    std::shared_ptr<optionkit::Opcje> opcje_;
    std::shared_ptr<Okno> okno_;
    std::vector<std::string> bledy_;
    rt::ErrorHandler poprzedniHandler_;
};

// ---------------------------------------------------------------- menus

std::vector<std::string> tytuly(corekit::CustomMenu& pasek)
{
    std::vector<std::string> t;
    for (const auto& p : pasek.pozycje())
        t.push_back(p.caption);
    return t;
}

TEST_F(OknoTest, MenusOfTheMdiInterface)
{
    Okno& o = otworz("MDI");
    EXPECT_EQ(tytuly(o.menuBar()), (std::vector<std::string>{"~Program", "~Okna", "Pomo~c"}));
    EXPECT_EQ(tytuly(*o.oMenuProgram),
              (std::vector<std::string>{"~Opcje\tCTRL+SHIFT+O", "~Notatki\tCTRL+N", "", "~Zakończ"}));
    ASSERT_TRUE(o.MenuOkno);
    EXPECT_EQ(tytuly(*o.MenuOkno), (std::vector<std::string>{"~Kaskaduj", "~Ułóż obok siebie",
                                                             "~Minimalizuj wszystkie okna", "~Zamknij wszystkie okna", ""}));
    for (int n = 1; n <= 4; ++n)
        EXPECT_FALSE(o.MenuOkno->isItemEnabled(n)) << n;
    EXPECT_EQ(o.oMenuPomoc->numItems(), 12);
    EXPECT_EQ(o.oMenuPomoc->pozycje()[0].caption, "~Instrukcja programu\tF1");
    EXPECT_EQ(o.oMenuPomoc->pozycje()[11].caption, "~O programie");
    EXPECT_TRUE(o.oMenuPomoc->isItemEnabled(o.oMenuPomoc->znajdz("Internetowa aktualizacja aplikacji")));
    for (const auto& p : o.menuBar().pozycje())
        EXPECT_EQ(p.atrybut, 0);

    // A child window enables the arrangement entries.
    auto* w = gui::OknoBazowe::samodzielne(std::make_unique<TestoweOkno>("Praca"));
    w->show();
    EXPECT_TRUE(o.MenuOkno->isItemEnabled(1));
    EXPECT_TRUE(o.MenuOkno->wybierz(o.MenuOkno->znajdz("Zamknij wszystkie okna")));
    EXPECT_EQ(o.IloscOkien(), 0);
    EXPECT_FALSE(o.MenuOkno->isItemEnabled(1));
}

TEST_F(OknoTest, OtherInterfacesHaveNoWindowsMenu)
{
    for (const char* tryb : {"TDI", "mdi", ""}) {
        Okno& o = otworz(tryb);
        EXPECT_EQ(tytuly(o.menuBar()), (std::vector<std::string>{"~Program", "Pomo~c"})) << tryb;
        EXPECT_FALSE(o.MenuOkno) << tryb;
    }
}

TEST_F(OknoTest, DarkModeNetworkVersionAndMenuActions)
{
    opcje_->set("darkMode", true);
    corekit::Siec::wersjaSieciowa = true;
    Okno& o = otworz();
    EXPECT_TRUE(o.menuBar().ciemny());
    for (const auto& p : o.menuBar().pozycje())
        EXPECT_EQ(p.atrybut, corekit::CustomMenu::AtrybutCiemny);
    const int aktualizacja = o.oMenuPomoc->znajdz("Internetowa aktualizacja aplikacji");
    EXPECT_FALSE(o.oMenuPomoc->isItemEnabled(aktualizacja));
    EXPECT_FALSE(o.oMenuPomoc->wybierz(aktualizacja));
    ASSERT_TRUE(o.kolorTla());
    EXPECT_EQ(*o.kolorTla(), QColor(45, 45, 45));

    std::vector<std::string> otwarte;
    gui::ustawOtwieranieStron([&](const std::string& a) { otwarte.push_back(a); return true; });
    EXPECT_TRUE(o.oMenuPomoc->wybierz(o.oMenuPomoc->znajdz("Kalvero w Internecie")));
    EXPECT_EQ(otwarte, std::vector<std::string>{Okno::adresStrony});

    int zakonczenia = 0;
    auto stare = corekit::GlowneOkno::naZakonczenie();
    corekit::GlowneOkno::naZakonczenie() = [&] { ++zakonczenia; };
    EXPECT_TRUE(o.oMenuProgram->wybierz(o.oMenuProgram->znajdz("Zakończ")));
    corekit::GlowneOkno::naZakonczenie() = stare;
    EXPECT_EQ(zakonczenia, 1);
}

// The fixed group's button with the given hint.
corekit::ToolBarPushButton* przyciskStaly(Okno& o, const std::string& podpowiedz)
{
    for (const auto& e : o.oToolbar->elementy())
        if (auto* b = dynamic_cast<corekit::ToolBarPushButton*>(e.kontrolka); b && e.grupa == 3 && b->podpowiedz() == podpowiedz)
            return b;
    return nullptr;
}

TEST_F(OknoTest, FixedButtonsReachTheirFunctionsOrSayTheyAreNotAvailable)
{
    Okno& o = otworz();
    o.zaladujPasekNarzedzi();
    // The warehouse module is not part of this version: the user is told so in Polish.
    auto* magazyn = przyciskStaly(o, "Naciśnij jeśli chcesz zmienić domyślny magazyn");
    ASSERT_TRUE(magazyn);
    magazyn->nacisnij();
    EXPECT_TRUE(bledy_.empty()) << (bledy_.empty() ? "" : bledy_[0]);
    ASSERT_EQ(komunikaty_->texts().size(), 1u);
    EXPECT_EQ(komunikaty_->texts()[0],
              "Funkcja „Zmiana domyślnego magazynu” nie jest jeszcze dostępna w tej wersji programu.");

    // The register button: without numbered registers there is nothing to choose.
    auto* ewidencja = przyciskStaly(o, "Naciśnij jeśli chcesz zmienić ewidencję");
    ASSERT_TRUE(ewidencja);
    ewidencja->nacisnij();
    EXPECT_TRUE(bledy_.empty()) << (bledy_.empty() ? "" : bledy_[0]);
    ASSERT_EQ(komunikaty_->texts().size(), 2u);
    EXPECT_EQ(komunikaty_->texts()[1], basekit::Ewidencje::BrakEwidencjiDoWyboru);

    // With registers the chooser runs, and the bar's register label follows the choice.
    {
        auto a = tbl::openTable(*tbl::Dictionary::instance().find("EWIDENCJE"));
        for (int n : {1, 2}) {
            ASSERT_TRUE(a->append());
            a->put("NUMER", n);
            a->put("NAZWA", "Sklep " + std::to_string(n));
            a->flush();
            a->recUnlock();
        }
    }
    basekit::Ewidencje::wczytaj();
    auto stareOkno = basekit::Ewidencje::oknoWyboru;
    int wybory = 0;
    basekit::Ewidencje::oknoWyboru = [&] {
        ++wybory;
        basekit::Ewidencje::ustawPokazNumerEwidencji(2);
        return true;
    };
    ewidencja->nacisnij();
    basekit::Ewidencje::oknoWyboru = stareOkno;
    basekit::Ewidencje::ustawPokazNumerEwidencji(basekit::Ewidencje::WSZYSTKIE);
    EXPECT_EQ(wybory, 1);
    EXPECT_EQ(o.oEwidencja->caption(), "2");
    EXPECT_TRUE(bledy_.empty()) << (bledy_.empty() ? "" : bledy_[0]);
    std::filesystem::remove(tbl::Dictionary::instance().pathOf(*tbl::Dictionary::instance().find("EWIDENCJE")));
    basekit::Ewidencje::wczytaj();

    // The core library's notes editor and the period dialog are real windows.
    EXPECT_TRUE(rt::classExists("OknoEdycjiNotatek"));
    EXPECT_TRUE(rt::classExists("ZmienMiesiac"));
}

TEST_F(OknoTest, ToolBarLabelsStayReadableOnDarkPalettesAndInDarkMode)
{
    auto jasnosc = [](const QColor& c) { return c.lightness(); };
    auto kontrast = [&](Okno& o) {
        const QColor tlo = o.oToolbar->widget()->palette().color(QPalette::Window);
        int najmniejszy = 255;
        for (auto* s : {o.oOkres, o.oNotatki, o.oUwzgledniajDokumentyPlus})
            najmniejszy = std::min(najmniejszy, std::abs(jasnosc(s->widget()->palette().color(QPalette::WindowText)) -
                                                         jasnosc(tlo)));
        return najmniejszy;
    };
    // Dark mode on a light system palette: a dark bar with white labels and light icons.
    opcje_->set("darkMode", true);
    {
        Okno& o = otworz();
        o.zaladujPasekNarzedzi();
        EXPECT_LT(jasnosc(o.oToolbar->widget()->palette().color(QPalette::Window)), 80);
        EXPECT_GT(kontrast(o), 150);
        const QImage ikona = przyciskStaly(o, "Naciśnij jeśli chcesz edytować notatki firmy")->bitmapa().obraz().toImage();
        int najjasniejszy = 0;
        for (int y = 0; y < ikona.height(); ++y)
            for (int x = 0; x < ikona.width(); ++x)
                if (qAlpha(ikona.pixel(x, y)) > 128)
                    najjasniejszy = std::max(najjasniejszy, QColor(ikona.pixel(x, y)).lightness());
        EXPECT_GT(najjasniejszy, 180);
    }
    // A dark system palette without dark mode: the bar follows the palette, labels too.
    opcje_->set("darkMode", false);
    const QPalette stara = QApplication::palette();
    QPalette ciemna = stara;
    ciemna.setColor(QPalette::Window, QColor(35, 38, 41));
    ciemna.setColor(QPalette::WindowText, QColor(240, 240, 240));
    ciemna.setColor(QPalette::Button, QColor(49, 54, 59));
    ciemna.setColor(QPalette::ButtonText, QColor(240, 240, 240));
    QApplication::setPalette(ciemna);
    {
        Okno& o = otworz();
        o.zaladujPasekNarzedzi();
        EXPECT_GT(kontrast(o), 150);
        EXPECT_EQ(corekit::BitmapaIkony::motyw(), "breeze-dark");
    }
    QApplication::setPalette(stara);
}

TEST_F(OknoTest, ManualMenuItemSaysWhenNoManualIsInstalled)
{
    Okno& o = otworz();
    const rt::Value katalog = rt::Zmienne::instance().get("KatalogProgramu");
    rt::Zmienne::instance().set("KatalogProgramu", rt::tekstKatalogu(folder_ / "brak"));
    const bool wybrana = o.oMenuPomoc->wybierz(o.oMenuPomoc->znajdz("Instrukcja programu"));
    rt::Zmienne::instance().set("KatalogProgramu", katalog);
    EXPECT_TRUE(wybrana);
    EXPECT_TRUE(bledy_.empty()) << (bledy_.empty() ? "" : bledy_[0]);
    EXPECT_EQ(komunikaty_->texts(), std::vector<std::string>{"Instrukcja programu nie jest dostępna w tej wersji programu."});
}

TEST_F(OknoTest, TdiKeepsTheDefaultBackgroundEvenInDarkMode)
{
    opcje_->set("darkMode", true);
    Okno& o = otworz("TDI");
    EXPECT_FALSE(o.kolorTla());
    EXPECT_FALSE(o.maBitmapeTla());
    opcje_->set("darkMode", false);
    Okno& m = otworz("MDI");
    EXPECT_TRUE(m.maBitmapeTla());
    // The picture covers the whole window area, never repeated in tiles.
    for (const QSize rozmiar : {QSize(1000, 600), QSize(1400, 900)}) {
        m.obszarMdi()->resize(rozmiar);
        const QSize obraz = m.obszarMdi()->background().texture().size();
        EXPECT_EQ(obraz, m.obszarMdi()->viewport()->size());
    }
}

// ---------------------------------------------------------------- tool bar

TEST_F(OknoTest, ToolBarFollowsTheStoredListAndItsInvariant)
{
    lista({"Separator", "Test A", "Separator", "Separator", "Brak takiej", "Test B", "Test D", "Separator",
           "Test C", "", "Test A"});
    Okno& o = otworz();
    o.Aktualizuj();
    ASSERT_TRUE(o.oToolbar);
    // Leading and doubled separators vanish, a missing name, a false condition and a
    // failing condition hide their entries, the empty entry ends the list.
    EXPECT_EQ(grupa1(), (std::vector<std::string>{"Test A", "|", "Test C", "|", "+"}));
}

TEST_F(OknoTest, EmptyListGivesOnlyTheAddButtonAndTheFixedGroup)
{
    lista({"", "Test A"});
    Okno& o = otworz();
    o.zaladujPasekNarzedzi();
    EXPECT_EQ(grupa1(), (std::vector<std::string>{"+"}));
    EXPECT_EQ(o.oToolbarEditButton->podpowiedz(), "Dodaj nową funkcję");
    int grupa3 = 0;
    for (const auto& e : o.oToolbar->elementy())
        grupa3 += e.grupa == 3;
    EXPECT_EQ(grupa3, 16);
    EXPECT_EQ(o.oUwzgledniajDokumentyZaksiegowane->podpowiedz(),
              "Naciśnij jeśli chcesz zmienić, które dokumenty są uwzględniane");
}

TEST_F(OknoTest, EntryLimitBoundsTheListAndKeysAboveNineAreRead)
{
    std::vector<std::string> w;
    for (int i = 0; i < 11; ++i)
        w.push_back(i == 10 ? "Test C" : "Test A");
    lista(w);
    opcje_->set("maxIloscIkonPaskaNarzedzi", 10);
    Okno& o = otworz();
    o.zaladujPasekNarzedzi();
    EXPECT_EQ(o.przyciskiFunkcji().size(), 10u);
    EXPECT_FALSE(przycisk("Test C"));
    opcje_->set("maxIloscIkonPaskaNarzedzi", 11);
    o.zaladujPasekNarzedzi();
    EXPECT_EQ(o.przyciskiFunkcji().size(), 11u);
    EXPECT_TRUE(przycisk("Test C"));
}

TEST_F(OknoTest, PressingAButtonRunsItsMacroWithItsQuotes)
{
    lista({"Test A", "Test C", "Test '@apo@'"});
    Okno& o = otworz();
    o.zaladujPasekNarzedzi();
    ASSERT_TRUE(przycisk("Test A"));
    przycisk("Test A")->nacisnij();
    przycisk("Test C")->nacisnij();
    przycisk("Test '@apo@'")->nacisnij();
    EXPECT_TRUE(bledy_.empty()) << (bledy_.empty() ? "" : bledy_[0]);
    // "@apo@" written in the catalogue itself comes out as a quote.
    EXPECT_EQ(wywolania(), (std::vector<std::string>{"a b", "c", "x'y"}));
}

TEST_F(OknoTest, UnregisteredFunctionIsAClearErrorAndRunsNothing)
{
    lista({"Test E"});
    Okno& o = otworz();
    o.zaladujPasekNarzedzi();
    ASSERT_TRUE(przycisk("Test E"));
    przycisk("Test E")->nacisnij();
    EXPECT_TRUE(wywolania().empty());
    ASSERT_EQ(bledy_.size(), 1u);
    EXPECT_NE(bledy_[0].find("NieMaTakiejFunkcji"), std::string::npos) << bledy_[0];
    // The guard is free again after the error.
    lista({"Test A"});
    o.zaladujPasekNarzedzi();
    przycisk("Test A")->nacisnij();
    EXPECT_EQ(wywolania(), std::vector<std::string>{"a b"});
}

TEST_F(OknoTest, AToolBarRunIsNotReentered)
{
    Okno::uruchomZPaskaNarzedzi("TestZagniezdzony()");
    EXPECT_EQ(wywolania(), std::vector<std::string>{"zewnetrzny"});
    Okno::uruchomZPaskaNarzedzi("  TestZapisz(@apo@po@apo@)  ");
    EXPECT_EQ(wywolania(), (std::vector<std::string>{"zewnetrzny", "po"}));
}

TEST_F(OknoTest, TheClassOperationIsReachedThroughTheMacroLanguage)
{
    rt::evaluateMacro("Okno():uruchomZPaskaNarzedzi('TestZapisz(@apo@m@apo@)')");
    EXPECT_EQ(wywolania(), std::vector<std::string>{"m"});
}

TEST_F(OknoTest, IconLibraryWithoutAPictureSkipsTheFunction)
{
    const auto stary = std::filesystem::current_path();
    std::filesystem::create_directories(folder_ / "Biblioteki" / "Grafika" / "Pasek Narzedzi");
    QPixmap p(8, 8);
    p.fill(Qt::red);
    ASSERT_TRUE(p.save(QString::fromStdString((folder_ / "Biblioteki" / "Grafika" / "Pasek Narzedzi" / "5.png").string())));
    std::filesystem::current_path(folder_);
    lista({"Test A", "Test C"});
    Okno& o = otworz();
    o.zaladujPasekNarzedzi();
    std::filesystem::current_path(stary);
    EXPECT_EQ(grupa1(), (std::vector<std::string>{"Test A", "|", "+"}));
    EXPECT_FALSE(przycisk("Test A")->bitmapa().pusta());
}

TEST_F(OknoTest, RebuildKeepsTheDrawingAreaAndAChangedButtonSizeGivesTheDifference)
{
    Okno& o = otworz();
    const int przed = o.drawingAreaCurrentSize().h;
    o.zaladujPasekNarzedzi();
    const int b = corekit::ToolBar::buttonSize();
    EXPECT_EQ(o.drawingAreaCurrentSize().h, przed - b);
    o.zaladujPasekNarzedzi();
    EXPECT_EQ(o.drawingAreaCurrentSize().h, przed - b);
    corekit::ToolBar::nButtonSize = b + 10;
    o.zaladujPasekNarzedzi();
    corekit::ToolBar::nButtonSize = b;
    EXPECT_EQ(o.drawingAreaCurrentSize().h, przed - b - 10);
}

// ---------------------------------------------------------------- indicators and title

TEST_F(OknoTest, TitleAndIndicators)
{
    Okno& o = otworz();
    o.Aktualizuj();
    EXPECT_EQ(o.title(), "Kalvero dla firmy ACME Sp. z o.o.");
    EXPECT_EQ(o.oOkres->caption(), "Sie '25");
    EXPECT_EQ(o.oMagazyn->caption(), "");
    EXPECT_EQ(o.oMagazyn->currentSize().w, 0);

    corekit::Logowanie::ustawUzytkownika("  jan  ");
    rt::Zmienne::instance().set("MiesiacKsiegowy", 10);
    rt::Zmienne::instance().set("RokKsiegowy", 2026);
    o.Aktualizuj();
    EXPECT_EQ(o.title(), "Kalvero użytkownik jan dla firmy ACME Sp. z o.o.");
    EXPECT_EQ(o.oOkres->caption(), "Paź '26");
    EXPECT_EQ(rt::Value("Kalvero użytkownik jan dla firmy ACME Sp. z o.o."), okno_->send("title", {}));
}

TEST_F(OknoTest, NotesIndicator)
{
    struct Przypadek {
        std::optional<std::string> plik;
        std::string pokazane;
    };
    const Przypadek przypadki[] = {
        {std::nullopt, "Brak"},
        {std::string("123456789012345"), "123456789012345"},
        {std::string("1234567890123456"), "123456789012345..."},
        {std::string(" \t\r\n   \r\n"), "Brak"},
        {std::string(15, ' ') + "dalej", std::string(15, ' ') + "..."},
        {std::string("Zażółć gęślą jaźń!"), "Zażółć gęślą ja..."},
    };
    Okno& o = otworz();
    o.zaladujPasekNarzedzi();
    const auto plik = folder_ / "dane" / "Notatki.txt";
    for (const auto& p : przypadki) {
        std::filesystem::remove(plik);
        if (p.plik)
            std::ofstream(plik, std::ios::binary) << *p.plik;
        o.ustawNotatki();
        EXPECT_EQ(o.oNotatki->caption(), p.pokazane);
    }
}

TEST_F(OknoTest, SwitchingUnpostedDocuments)
{
    Okno& o = otworz();
    o.zaladujPasekNarzedzi();
    EXPECT_TRUE(o.oUwzgledniajDokumentyZaksiegowane->isVisible());
    for (gui::Kontrolka* k : std::initializer_list<gui::Kontrolka*>{o.oUwzgledniajDokumentyPlus,
                                                                     o.oUwzgledniajDokumentyNiezaksiegowane,
                                                                     o.oUwzgledniajDokumentyWykrzyknik}) {
        EXPECT_FALSE(k->isVisible());
        EXPECT_EQ(k->cargo, rt::Value(true));
    }
    o.zmienUwzglednienieDokumentow();
    EXPECT_TRUE(opcje_->uwzgledniajNiezaksiegowaneDokumenty());
    EXPECT_TRUE(o.oUwzgledniajDokumentyWykrzyknik->isVisible());
    EXPECT_EQ(o.oUwzgledniajDokumentyPlus->cargo, rt::Value(false));
    ASSERT_EQ(komunikaty_->recorded().size(), 1u);
    EXPECT_EQ(komunikaty_->recorded()[0].kind, rt::MessageKind::PowiadomienieZMozliwosciaUkrycia);
    EXPECT_EQ(komunikaty_->recorded()[0].text.substr(0, 10), "Uwaga!\r\n\r\n");
    o.zmienUwzglednienieDokumentow();
    EXPECT_FALSE(opcje_->uwzgledniajNiezaksiegowaneDokumenty());
    EXPECT_FALSE(o.oUwzgledniajDokumentyNiezaksiegowane->isVisible());
    o.oUwzgledniajDokumentyZaksiegowane->nacisnij();
    EXPECT_TRUE(opcje_->uwzgledniajNiezaksiegowaneDokumenty());
    EXPECT_EQ(komunikaty_->recorded().size(), 1u);
    // A rebuild keeps the marks shown while the switch is on.
    o.zaladujPasekNarzedzi();
    EXPECT_TRUE(o.oUwzgledniajDokumentyPlus->isVisible());
}

// ---------------------------------------------------------------- child windows

TEST_F(OknoTest, CountOfWorkingWindowsLeavesTheNoticesOut)
{
    Okno& o = otworz();
    for (const char* t : {"Powiadomienie o aktualizacjach", "Historia zmian", "O nowościach", "Kopia bezpieczeństwa"})
        gui::OknoBazowe::samodzielne(std::make_unique<TestoweOkno>(t))->show();
    EXPECT_EQ(o.IloscOkien(), 0);
    EXPECT_EQ(o.childList().size(), 4u);
    gui::OknoBazowe::samodzielne(std::make_unique<InneOkno>("Praca"))->show();
    EXPECT_EQ(o.IloscOkien(), 1);
    EXPECT_EQ(okno_->send("IloscOkien", {}), rt::Value(1));
    okno_->send("ZamknijOkna", {});
    EXPECT_EQ(o.childList().size(), 0u);
}

TEST_F(OknoTest, ZamknijClosesEveryWindowOfTheClass)
{
    Okno& o = otworz();
    auto* a = gui::OknoBazowe::samodzielne(std::make_unique<TestoweOkno>("A"));
    a->show();
    gui::OknoBazowe::samodzielne(std::make_unique<TestoweOkno>("B"))->show();
    gui::OknoBazowe::samodzielne(std::make_unique<InneOkno>("C"))->show();
    o.Zamknij(*a);
    ASSERT_EQ(o.childList().size(), 1u);
    EXPECT_EQ(o.childList()[0]->title(), "C");
    const rt::Value klasy[] = {rt::Value(rt::Array{rt::Value("InneOkno")})};
    okno_->send("Zamknij", klasy);
    EXPECT_TRUE(o.childList().empty());
}

TEST_F(OknoTest, PrzelaczBringsTheTwinForward)
{
    Okno& o = otworz();
    auto* pierwszy = gui::OknoBazowe::samodzielne(std::make_unique<TestoweOkno>("Pierwszy"));
    pierwszy->show();
    EXPECT_TRUE(o.Przelacz(*pierwszy));
    o.ustawStanRamki(*pierwszy, corekit::GlowneOkno::StanZminimalizowane);
    auto* drugi = gui::OknoBazowe::samodzielne(std::make_unique<TestoweOkno>("Drugi"));
    drugi->show();
    EXPECT_FALSE(o.Przelacz(*drugi));
    EXPECT_EQ(o.stanRamki(*pierwszy), corekit::GlowneOkno::StanNormalne);
    drugi->destroy();

    // A twin with its own default state comes back in it.
    o.ustawStanRamki(*pierwszy, corekit::GlowneOkno::StanZminimalizowane);
    pierwszy->widget()->setProperty("defaultFrameState", 2);
    auto* trzeci = gui::OknoBazowe::samodzielne(std::make_unique<TestoweOkno>("Trzeci"));
    trzeci->show();
    EXPECT_FALSE(o.Przelacz(*trzeci));
    EXPECT_EQ(o.stanRamki(*pierwszy), corekit::GlowneOkno::StanZmaksymalizowane);
    trzeci->destroy();

    auto* inne = gui::OknoBazowe::samodzielne(std::make_unique<InneOkno>("Inne"));
    inne->show();
    EXPECT_TRUE(o.Przelacz(*inne));

    // Any number of warehouse document entries may be open.
    for (int i = 0; i < 2; ++i) {
        auto* d = gui::OknoBazowe::samodzielne(std::make_unique<WprowadzanieDokumentowMagazynu>());
        d->show();
        EXPECT_TRUE(o.Przelacz(*d));
    }
    EXPECT_EQ(o.IloscOkien(), 4);
}

TEST_F(OknoTest, PrzelaczInTabsMakesTheTwinTheFrontTab)
{
    Okno& o = otworz("TDI");
    auto* a = gui::OknoBazowe::samodzielne(std::make_unique<TestoweOkno>("A"));
    a->show();
    auto* b = gui::OknoBazowe::samodzielne(std::make_unique<InneOkno>("B"));
    b->show();
    EXPECT_EQ(o.stanRamki(*b), corekit::GlowneOkno::StanZmaksymalizowane);
    auto* c = gui::OknoBazowe::samodzielne(std::make_unique<TestoweOkno>("C"));
    c->show();
    EXPECT_FALSE(o.Przelacz(*c));
    c->destroy();
    EXPECT_EQ(o.stanRamki(*a), corekit::GlowneOkno::StanZmaksymalizowane);
    EXPECT_EQ(o.stanRamki(*b), corekit::GlowneOkno::StanZminimalizowane);
    // Tabs count through the base.
    EXPECT_EQ(o.IloscOkien(), 2);
}

TEST_F(OknoTest, DrawingAreaResizeBelowSixtyDoesNothing)
{
    Okno& o = otworz();
    o.zaladujPasekNarzedzi();
    const int h = o.drawingAreaCurrentSize().h;
    EXPECT_EQ(o.oToolbar->currentPos().y, h);
    o.oToolbar->setPosAndSize(gui::Pos(0, 5), o.oToolbar->currentSize());
    o.drawingAreaResize(gui::Size(500, 500), gui::Size(500, 60));
    EXPECT_EQ(o.oToolbar->currentPos().y, 5);
    EXPECT_EQ(o.drawingAreaCurrentSize().h, h);
    o.drawingAreaResize(gui::Size(500, 500), gui::Size(500, 61));
    EXPECT_EQ(o.oToolbar->currentPos().y, h);
    EXPECT_EQ(o.drawingAreaCurrentSize(), gui::Size(500, 61));
}

TEST_F(OknoTest, SidePanelShowsAndHides)
{
    Okno& o = otworz();
    ASSERT_TRUE(o.oPanel);
    EXPECT_FALSE(o.oPanel->isVisible());
    o.nSzerokoscPanelu = 150;
    okno_->send("ShowMenu", {});
    EXPECT_TRUE(o.oPanel->isVisible());
    EXPECT_EQ(o.drawingAreaCurrentPos().x, 158);
    EXPECT_EQ(o.drawingAreaCurrentSize().w, 1000 - 158);
    okno_->send("HideMenu", {});
    EXPECT_FALSE(o.oPanel->isVisible());
    EXPECT_EQ(o.nSzerokoscPanelu, 150);
    EXPECT_EQ(o.drawingAreaCurrentPos().x, 0);
    EXPECT_EQ(o.drawingAreaCurrentSize().w, 1000);
}

TEST_F(OknoTest, CreatedAndDrivenByName)
{
    const rt::Value a[] = {rt::Value(false), rt::Value()};
    const rt::Value g = rt::createByClassName("Okno", a);
    ASSERT_TRUE(g.isObject());
    rt::Zmienne::instance().set("GOkno", g);
    auto o = g.asObject();
    o->send("create", {});
    o->send("show", {});
    o->send("Aktualizuj", {});
    auto* okno = dynamic_cast<Okno*>(o.get());
    ASSERT_TRUE(okno);
    EXPECT_TRUE(okno->oToolbar);
    EXPECT_EQ(o->send("title", {}), rt::Value("Kalvero dla firmy ACME Sp. z o.o."));
    EXPECT_EQ(o->send("IloscOkien", {}), rt::Value(0));
    int zakonczenia = 0;
    auto stare = corekit::GlowneOkno::naZakonczenie();
    corekit::GlowneOkno::naZakonczenie() = [&] { ++zakonczenia; };
    o->send("zakoncz", {});
    corekit::GlowneOkno::naZakonczenie() = stare;
    EXPECT_EQ(zakonczenia, 1);
    o->send("destroy", {});
    EXPECT_EQ(okno->status(), 0);
    rt::Zmienne::instance().set("GOkno", rt::Value());
}

// ---------------------------------------------------------------- the editor

std::vector<std::string> drzewo(const OknoEdycjiPaskaNarzedzi& e)
{
    std::vector<std::string> v;
    for (int i = 0; i < e.oTree->ilosc(); ++i)
        v.push_back(e.oTree->element(i).caption);
    return v;
}

TEST_F(OknoTest, EditorLoadsMovesDeletesAndSavesTheList)
{
    lista({"Test A", "Brak takiej", "Separator", "Test C"});
    Okno& o = otworz();
    o.zaladujPasekNarzedzi();
    OknoEdycjiPaskaNarzedzi e;
    // A name without a row is left out.
    EXPECT_EQ(drzewo(e), (std::vector<std::string>{"Test A", "Separator", "Test C"}));
    EXPECT_EQ(e.oTree->element(0).cargo, rt::Value("TestZapisz('a b')"));
    EXPECT_EQ(e.oTree->element(1).cargo, rt::Value(""));

    e.oTree->zaznacz(0);
    EXPECT_TRUE(e.przesunWGore());
    EXPECT_EQ(drzewo(e)[0], "Test A");
    EXPECT_TRUE(e.przesunWDol());
    EXPECT_EQ(drzewo(e), (std::vector<std::string>{"Separator", "Test A", "Test C"}));
    EXPECT_EQ(e.oTree->zaznaczony(), 1);
    e.oTree->zaznacz(2);
    EXPECT_TRUE(e.przesunWDol());
    EXPECT_EQ(e.oTree->zaznaczony(), 2);
    EXPECT_TRUE(e.przesunWGore());
    EXPECT_EQ(drzewo(e), (std::vector<std::string>{"Separator", "Test C", "Test A"}));
    EXPECT_EQ(e.oTree->element(1).cargo, rt::Value("TestZapisz(\"c\")"));

    // New entries go to the end and become selected, whatever was selected.
    e.oTree->zaznacz(0);
    EXPECT_TRUE(e.wstaw("Test A", "TestZapisz('a b')", 5));
    EXPECT_EQ(e.oTree->zaznaczony(), 3);
    e.oTree->zaznacz(0);
    EXPECT_TRUE(e.usun());

    // The stored list is untouched until OK.
    EXPECT_EQ(PasekNarzedzi::odczytaj(), (std::vector<std::string>{"Test A", "Brak takiej", "Separator", "Test C"}));
    gui::Pilot::nacisnij(e, "OK");
    EXPECT_EQ(e.status(), 0);
    EXPECT_EQ(PasekNarzedzi::odczytaj(), (std::vector<std::string>{"Test C", "Test A", "Test A"}));
    // The main window rebuilt its bar from the new list.
    EXPECT_EQ(grupa1(), (std::vector<std::string>{"Test C", "Test A", "Test A", "|", "+"}));
}

TEST_F(OknoTest, EditorLimitAndCancel)
{
    opcje_->set("maxIloscIkonPaskaNarzedzi", 3);
    lista({"Test A", "Separator", "Test C", "Test A"});
    Okno& o = otworz();
    o.zaladujPasekNarzedzi();
    OknoEdycjiPaskaNarzedzi e;
    EXPECT_EQ(e.ilosc(), 3);
    EXPECT_TRUE(komunikaty_->recorded().empty());
    EXPECT_FALSE(e.dodaj());
    gui::Pilot::nacisnij(e, "Separator");
    EXPECT_EQ(komunikaty_->texts(), (std::vector<std::string>{OknoEdycjiPaskaNarzedzi::KomunikatLimitu,
                                                              OknoEdycjiPaskaNarzedzi::KomunikatLimitu}));
    EXPECT_EQ(e.ilosc(), 3);
    e.oTree->zaznacz(1);
    gui::Pilot::nacisnij(e, "Usuń");
    EXPECT_TRUE(e.wstaw("Separator", "", 0));
    gui::Pilot::nacisnij(e, "Anuluj");
    EXPECT_EQ(e.status(), 0);
    EXPECT_EQ(PasekNarzedzi::odczytaj(), (std::vector<std::string>{"Test A", "Separator", "Test C"}));
}

TEST_F(OknoTest, EditorPickerAddsTheChosenFunction)
{
    Okno& o = otworz();
    o.zaladujPasekNarzedzi();
    const int przed = tbl::WorkAreas::instance().selected();
    OknoEdycjiPaskaNarzedzi e;
    EXPECT_EQ(e.ilosc(), 0);
    ASSERT_TRUE(e.dodaj());
    ASSERT_TRUE(e.wybor());
    auto* p = e.przegladarkaWyboru();
    ASSERT_TRUE(p);
    // Every row of the catalogue is offered.
    ASSERT_GE(p->iloscWierszy(), static_cast<int>(kalvero::TabelaFunkcje::wiersze().size()) + 7);
    int wiersz = 0;
    for (int r = 1; r <= p->iloscWierszy(); ++r)
        if (p->tekstKomorki(r, 2) == "Test C")
            wiersz = r;
    ASSERT_GT(wiersz, 0);
    // Each function is offered with its icon.
    EXPECT_FALSE(p->obrazKomorki(wiersz, 1).isNull());
    p->wybierzWiersz(wiersz);
    p->zatwierdz();
    EXPECT_EQ(e.wybor()->status(), 0);
    EXPECT_EQ(drzewo(e), std::vector<std::string>{"Test C"});
    EXPECT_EQ(tbl::WorkAreas::instance().selected(), przed);

    ASSERT_TRUE(e.dodaj());
    gui::Pilot::nacisnij(*e.wybor(), "Anuluj");
    EXPECT_EQ(drzewo(e), std::vector<std::string>{"Test C"});
    e.zapisz();
    EXPECT_EQ(PasekNarzedzi::odczytaj(), std::vector<std::string>{"Test C"});
}

TEST_F(OknoTest, ClassOperationsAppendAndRemoveByName)
{
    opcje_->set("maxIloscIkonPaskaNarzedzi", 4);
    Okno& o = otworz();
    o.zaladujPasekNarzedzi();
    auto klasa = rt::NameRegistry::instance().classObject("OknoEdycjiPaskaNarzedzi");
    auto wyslij = [&](const char* m, const char* n) {
        const rt::Value a[] = {rt::Value(n)};
        klasa->send(m, a);
    };
    wyslij("dodajElement", "Test A");
    wyslij("dodajElement", "Test C");
    wyslij("dodajElement", "Test A");
    EXPECT_EQ(grupa1(), (std::vector<std::string>{"Test A", "Test C", "Test A", "|", "+"}));
    wyslij("dodajElement", "Test C");
    wyslij("dodajElement", "Test A");   // full: no change, no message
    EXPECT_EQ(PasekNarzedzi::odczytaj(), (std::vector<std::string>{"Test A", "Test C", "Test A", "Test C"}));
    EXPECT_TRUE(komunikaty_->recorded().empty());
    wyslij("usunElement", "Test A");
    EXPECT_EQ(PasekNarzedzi::odczytaj(), (std::vector<std::string>{"Test C", "Test A", "Test C"}));
    wyslij("usunElement", "Nie ma");
    EXPECT_EQ(PasekNarzedzi::odczytaj().size(), 3u);
    EXPECT_EQ(grupa1(), (std::vector<std::string>{"Test C", "Test A", "Test C", "|", "+"}));
    // Keys beyond the limit are left alone by a whole-list write.
    corekit::Ustawienia::ini(PasekNarzedzi::Magazyn, false)->update(PasekNarzedzi::Sekcja, "Przycisk 9", "Test A");
    PasekNarzedzi::zapisz({});
    EXPECT_EQ(corekit::Ustawienia::ini(PasekNarzedzi::Magazyn, false)->get(PasekNarzedzi::Sekcja, "Przycisk 9"), "Test A");
    EXPECT_TRUE(PasekNarzedzi::odczytaj().empty());
}

TEST_F(OknoTest, AddButtonOffersTheEditor)
{
    Okno& o = otworz();
    o.zaladujPasekNarzedzi();
    o.oToolbarEditButton->nacisnij();
    auto* m = OknoEdycjiPaskaNarzedzi::menuDodajUsun();
    ASSERT_TRUE(m);
    ASSERT_EQ(m->numItems(), 1);
    EXPECT_EQ(m->pozycje()[0].caption, "~Edytuj");
    m->menu()->hide();
    EXPECT_TRUE(m->wybierz(1));
    bool jest = false;
    for (auto* w : gui::OknoBazowe::otwarte())
        if (auto* e = dynamic_cast<OknoEdycjiPaskaNarzedzi*>(w)) {
            jest = true;
            e->destroy();
        }
    EXPECT_TRUE(jest);
}

TEST_F(OknoTest, CatalogueMacrosNameRegisteredFunctions)
{
    for (const auto& w : kalvero::TabelaFunkcje::wiersze()) {
        const std::string makro = w[1].second.asText();
        for (const auto& n : rt::Macro::compile(makro).calledNames())
            EXPECT_TRUE(rt::functionExists(n)) << n << " in " << makro;
    }
}


TEST_F(OknoTest, ProgramMenuOpensOptionsAndNotes)
{
    Okno& o = otworz();
    o.zaladujPasekNarzedzi();
    std::string tytul;
    gui::Pilot::gdyModalne([&](gui::OknoBazowe& w) {
        tytul = w.title();
        auto* opcje = dynamic_cast<optionkit::OknoEdycjiOpcji*>(&w);
        ASSERT_TRUE(opcje);
        EXPECT_EQ(opcje->strona(), "");
        gui::Pilot::wpisz(*opcje->oInterfejs, rt::Value("TDI"));
        gui::Pilot::nacisnij(w, "OK");
    });
    EXPECT_TRUE(o.oMenuProgram->wybierz(1));
    EXPECT_EQ(tytul, "Opcje");
    EXPECT_EQ(opcje_->interfejs(), "TDI");

    EXPECT_TRUE(o.oMenuProgram->wybierz(o.oMenuProgram->znajdz("Notatki")));
    ASSERT_EQ(o.childList().size(), 1u);
    auto* notatki = dynamic_cast<corekit::OknoEdycjiNotatek*>(o.childList()[0]);
    ASSERT_TRUE(notatki);
    notatki->ustawTekst("Spotkanie z klientem w piątek");
    gui::Pilot::nacisnij(*notatki, "Zapisz");
    EXPECT_TRUE(o.childList().empty());
    std::ifstream in(folder_ / "dane" / "Notatki.txt");
    std::string zapisane;
    std::getline(in, zapisane);
    EXPECT_EQ(zapisane, "Spotkanie z klientem w piątek");
    EXPECT_EQ(o.oNotatki->caption(), "Spotkanie z kli...");
}

TEST_F(OknoTest, WarehouseIndicatorFollowsTheCompany)
{
    // The program's company object, selected from its row; the warehouse module, which no
    // column of the row holds, sets gospodarkaMagazynowa on it.
    std::filesystem::create_directories(folder_ / "dane" / "2025");
    tbl::Dictionary::instance().setYear(2025);
    auto firma = firmaprogramu::wybierz();
    auto& z = rt::Zmienne::instance();
    z.set("cDomyslnyMagazyn", "MAGAZYN GŁÓWNY");
    Okno& o = otworz();
    o.Aktualizuj();
    EXPECT_EQ(o.oMagazyn->caption(), "");
    EXPECT_EQ(o.oMagazyn->currentSize().w, 0);
    firma->set("gospodarkaMagazynowa", false);
    o.Aktualizuj();
    EXPECT_EQ(o.oMagazyn->caption(), "MAGAZYN GŁÓWNY");
    EXPECT_GT(o.oMagazyn->currentSize().w, 0);
    // A shorter name that is the beginning of the old one replaces it.
    z.set("cDomyslnyMagazyn", "MAGAZYN");
    o.Aktualizuj();
    EXPECT_EQ(o.oMagazyn->caption(), "MAGAZYN");
    firma->set("gospodarkaMagazynowa", "T");
    o.Aktualizuj();
    EXPECT_EQ(o.oMagazyn->caption(), "");
    EXPECT_EQ(o.oMagazyn->currentSize().w, 0);
    z.set("oFirma", rt::Value());
}

TEST_F(OknoTest, BarcodeOpensAWarehouseReceiptOnlyForStatusOne)
{
    struct Dokument : rt::Object {
        std::string className() const override { return "NOWYDOKUMENTMAGAZYNU"; }
        rt::Value send(std::string_view m, std::span<const rt::Value> a) override
        {
            const std::string k = rt::foldName(m);
            if (k == "STATUS")
                return status;
            kroki.push_back(std::string(m) + "(" + (a.empty() ? std::string() : rt::STRTRIM(a[0])) + ")");
            return {};
        }
        int status = 1;
        std::vector<std::string> kroki;
    };
    std::shared_ptr<Dokument> ostatni;
    int status = 1;
    rt::NameRegistry::instance().registerClass("NOWYDOKUMENTMAGAZYNU", [&](std::span<const rt::Value>) -> rt::Value {
        ostatni = std::make_shared<Dokument>();
        ostatni->status = status;
        return rt::Value(std::static_pointer_cast<rt::Object>(ostatni));
    });
    Okno& o = otworz();
    const rt::Value kod[] = {rt::Value("5901234123457")};
    okno_->send("barcode", kod);
    ASSERT_TRUE(ostatni);
    EXPECT_EQ(ostatni->kroki, (std::vector<std::string>{"ustawSymbol(WZ)", "ustawRodzaj(Paragon)", "barcode(5901234123457)"}));
    status = 0;
    o.barcode("123");
    EXPECT_TRUE(ostatni->kroki.empty());
    rt::NameRegistry::instance().unregister("NOWYDOKUMENTMAGAZYNU");
}

TEST_F(OknoTest, ToolBarSizeChoosesIconsAndStyle)
{
    lista({"Test A"});
    EXPECT_EQ(Okno::bibliotekaIkon(false).filename(), "Pasek Narzedzi.dll");
    EXPECT_EQ(Okno::bibliotekaIkon(true).filename(), "Pasek Narzedzi Duze Ikony.dll");
    struct Przypadek {
        const char* wielkosc;
        int options;
    };
    for (const Przypadek& p : {Przypadek{"1", 0}, Przypadek{"1.5", 64}, Przypadek{"2", 0}, Przypadek{"3", 0}}) {
        opcje_->set("wielkoscPaskaNarzedzi", rt::Value(*rt::Decimal::parse(p.wielkosc)));
        Okno& o = otworz();
        o.zaladujPasekNarzedzi();
        ASSERT_TRUE(przycisk("Test A"));
        EXPECT_EQ(przycisk("Test A")->options, p.options) << p.wielkosc;
    }
}

} // namespace
