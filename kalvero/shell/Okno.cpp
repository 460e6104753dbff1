// Main window of Kalvero: Init and layout, menus, tool bar and its indicators, and the
// class registered by name as `Okno` for the start-up and for macro texts.
#include "kalvero/shell/Okno.h"

#include "kalvero/shell/OknoEdycjiPaskaNarzedzi.h"
#include "kalvero/shell/PasekNarzedzi.h"

#include "corekit/Bitmapa.h"
#include "corekit/BitmapaIkony.h"
#include "corekit/Logowanie.h"
#include "corekit/OknoEdycjiNotatek.h"
#include "corekit/Plan.h"
#include "corekit/Siec.h"
#include "gui/DpiScale.h"
#include "gui/OpenWeb.h"
#include "optionkit/Opcje.h"
#include "runtime/CodePage.h"
#include "runtime/Guard.h"
#include "runtime/Macro.h"
#include "runtime/Messages.h"
#include "runtime/NameRegistry.h"
#include "runtime/UserEvents.h"
#include "runtime/Value.h"
#include "runtime/Zmienne.h"
#include "tables/Tables.h"

#include <QLinearGradient>
#include <QMainWindow>
#include <QPalette>
#include <QPainter>

#include <fstream>
#include <sstream>

namespace kalvero {

namespace {

std::shared_ptr<optionkit::Opcje> opcje() { return optionkit::Opcje::biezace(); }

// The option as stored: the window compares it exactly.
std::string interfejs()
{
    const rt::Value v = opcje()->get("interfejs");
    return v.isText() ? v.asText() : std::string();
}

// The last n characters (not bytes) of a UTF-8 text.
std::string prawe(const std::string& s, std::size_t n)
{
    const std::size_t d = rt::utf8Length(s);
    if (d <= n)
        return s;
    std::size_t pomin = d - n, znaki = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) {
            if (znaki == pomin)
                return s.substr(i);
            ++znaki;
        }
    }
    return {};
}

const char* const MiesiaceDomyslne[] = {"Styczeń", "Luty", "Marzec", "Kwiecień", "Maj", "Czerwiec", "Lipiec",
                                         "Sierpień", "Wrzesień", "Październik", "Listopad", "Grudzień"};

rt::Value wyslij(const rt::Value& o, std::string_view m, std::span<const rt::Value> a = {})
{
    return o.asObject()->send(m, a);
}

// A class operation of an outside library reached by name; NIL when the class is absent.
rt::Value operacjaKlasy(std::string_view klasa, std::string_view operacja, std::span<const rt::Value> a = {})
{
    if (!rt::classExists(klasa))
        return {};
    return rt::NameRegistry::instance().classObject(klasa)->send(operacja, a);
}

// The desktop's own picture (859 x 486), used when "Pulpit.bmp" is not installed.
QPixmap obrazPulpitu()
{
    QPixmap p(859, 486);
    QPainter g(&p);
    QLinearGradient gr(0, 0, 0, 486);
    gr.setColorAt(0, QColor(214, 226, 240));
    gr.setColorAt(1, QColor(164, 188, 216));
    g.fillRect(p.rect(), gr);
    return p;
}

QColor kolorZLiczby(long long n)
{
    if (n >= 16777216)
        n -= 16777216;
    return QColor(static_cast<int>(n & 0xFF), static_cast<int>((n >> 8) & 0xFF), static_cast<int>((n >> 16) & 0xFF));
}

// Toolbar runs are not re-entered while a macro runs.
bool& blokadaUruchomienia()
{
    static bool b = false;
    return b;
}

const QColor KolorCiemnegoPaska(45, 45, 45);

QFont czcionkaEtykiet(bool pogrubiona = false)
{
    QFont f;
    // A cell height of 22 form pixels holds characters of about 13.
    f.setPixelSize(std::max(8, gui::DpiScale::Scale(22) * 3 / 5));
    f.setBold(pogrubiona);
    return f;
}

} // namespace

const char* Okno::OstrzezenieONiezaksiegowanych =
    "Uwaga!\r\n\r\n"
    "Włączasz uwzględnianie dokumentów niezaksięgowanych we wszystkich zestawieniach podatkowych oraz "
    "wyliczeniach podatku.\r\n\r\n"
    "Od teraz dokumenty **niezaksięgowane** będą uwzględniane w zestawieniach podatkowych, takich jak:\r\n"
    "- PKPiR\r\n"
    "- Ewidencja przychodów\r\n"
    "- Ewidencja VAT\r\n"
    "- PIT-5 / PIT-5L\r\n"
    "- DRA\r\n"
    "- JPK\r\n"
    "- oraz inne zestawienia podatkowe\r\n\r\n"
    "To ustawienie zostanie **automatycznie wyłączone** po ponownym uruchomieniu programu.";

// ---------------------------------------------------------------- Init, Create, Show

Okno::Okno(bool teraz, const rt::Value& kolor) : teraz_(teraz)
{
    init();
    lPokazanoPowiadomienieDotyczaceDokumentowNiezaksiegowanych = false;
    const std::string tryb = interfejs();
    ustawInterfejs(tryb);
    if (tryb != "TDI") {
        if (!kolor.isEmpty() && opcje()->trybMenu() == 2) {
            long long n = 0;
            if (kolor.isNumber())
                n = kolor.asNumber().toInt64();
            else if (kolor.isText())
                n = std::atoll(rt::przytnijBiale(kolor.asText()).c_str());
            ustawKolorTla(kolorZLiczby(n));
        } else if (opcje()->darkMode()) {
            ustawKolorTla(QColor(45, 45, 45));
        } else {
            const auto plik = std::filesystem::current_path() / "Biblioteki" / "Grafika" / "Pulpit.bmp";
            QPixmap p;
            std::error_code ec;
            if (!std::filesystem::exists(plik, ec) || !p.load(QString::fromStdString(plik.string())))
                p = obrazPulpitu();
            ustawBitmapeTla(p);
        }
    }
    setTitle(rt::Zmienne::instance().text("NazwaProgramu"));
    if (teraz)
        create(false);
    initSplitbar(teraz);
}

Okno::~Okno() = default;

void Okno::Create()
{
    create(false);
    createSplitBar();
}

void Okno::Show() { show(); }

void Okno::DestroyOkno() { Destroy(); }

bool Okno::isDerivedFrom(std::string_view cls) const
{
    const std::string c = rt::foldName(cls);
    return c == "OKNO" || c == "GLOWNEOKNO";
}

// ---------------------------------------------------------------- menus

void Okno::StworzMenu()
{
    corekit::CustomMenu& pasek = menuBar();
    int gora = 0;
    if (opcje()->darkMode()) {
        corekit::CustomMenu::UseImmersiveDarkMode(pasek);
        gora = corekit::CustomMenu::AtrybutCiemny;
    }
    QWidget* ramka = widget();

    oMenuProgram = std::make_unique<corekit::CustomMenu>(ramka);
    oMenuProgram->title = "~Program";
    oMenuProgram->create();
    oMenuProgram->addItem("~Opcje\tCTRL+SHIFT+O", [] { operacjaKlasy("OknoEdycjiOpcji", "Stworz"); });
    oMenuProgram->addItem("~Notatki\tCTRL+N", [] { gui::OknoBazowe::samodzielne(std::make_unique<corekit::OknoEdycjiNotatek>()); });
    oMenuProgram->addSeparator();
    oMenuProgram->addItem("~Zakończ", [this] { zakoncz(); });
    pasek.addItem(*oMenuProgram, gora);

    if (interfejs() == "MDI") {
        MenuOkno = std::make_unique<corekit::CustomMenu>(ramka);
        MenuOkno->title = "~Okna";
        MenuOkno->create();
        const int wyl = corekit::CustomMenu::AtrybutWylaczony;
        MenuOkno->addItem("~Kaskaduj", [this] { Kaskaduj(); }, 0, wyl);
        MenuOkno->addItem("~Ułóż obok siebie", [this] { ulozObokSiebie(); }, 0, wyl);
        MenuOkno->addItem("~Minimalizuj wszystkie okna", [this] { MinimalizujOkna(); }, 0, wyl);
        MenuOkno->addItem("~Zamknij wszystkie okna", [this] { ZamknijOkna(); }, 0, wyl);
        MenuOkno->addSeparator();
        pasek.addItem(*MenuOkno, gora);
    }

    oMenuPomoc = std::make_unique<corekit::CustomMenu>(ramka);
    auto& p = *oMenuPomoc;
    p.title = "Pomo~c";
    p.create();
    p.addItem("~Instrukcja programu\tF1", [] {
        rt::Value o = rt::Zmienne::instance().get("oInstrukcja");
        if (!o.isObject())
            o = rt::createByClassName("Instrukcja");
        wyslij(o, o.asObject()->hasMember("open") ? "open" : "show");
    });
    p.addItem("Pomoc ~zdalna\tCTRL+SHIFT+P", [] { rt::callByName("PomocZdalna"); });
    p.addItem("~Kontakt z autorami", [] { rt::createByClassName("PomocTechniczna"); });
    p.addItem("~O nowościach...", [] { rt::createByClassName("Nowosci"); });
    p.addItem("~Historia zmian", [] {
        const rt::Value a[] = {rt::Value(true)};
        rt::createByClassName("HistoriaZmian", a);
    });
    p.addSeparator();
    p.addItem("~Kalvero w Internecie", [] { gui::OPENWEB(adresStrony); });
    p.addItem("Internetowa ~aktualizacja aplikacji", [] { rt::callByName("SprawdzWersje"); }, 0,
              corekit::Siec::wersjaSieciowa ? corekit::CustomMenu::AtrybutWylaczony : 0);
    p.addSeparator();
    p.addItem("Licencje ~open source", [] { rt::createByClassName("LicencjeOpenSource"); });
    p.addItem("~Polityka prywatności", [] { rt::createByClassName("PolitykaPrywatnosci"); });
    p.addItem("~O programie", [] { rt::callByName("OProgramie"); });
    pasek.addItem(p, gora);
}

// ---------------------------------------------------------------- child windows

bool Okno::Przelacz(gui::OknoBazowe& okno)
{
    const std::string klasa = nazwaKlasy(okno);
    if (klasa == "WprowadzanieDokumentowMagazynu")
        return true;
    if (auto* o = dynamic_cast<rt::Object*>(&okno); o && o->isDerivedFrom("WprowadzanieDokumentowMagazynu"))
        return true;
    const auto dzieci = childList();
    for (gui::OknoBazowe* d : dzieci) {
        if (d == &okno || nazwaKlasy(*d) != klasa)
            continue;
        if (jestDialogiem(*d)) {
            if (stanRamki(*d) == StanZminimalizowane) {
                const QVariant v = d->widget()->property("defaultFrameState");
                ustawStanRamki(*d, v.isValid() && v.toInt() > 0 ? v.toInt() : StanNormalne);
            }
            ustawFokusAplikacji(*d);
            return false;
        }
        if (jestZakladka(*d)) {
            for (gui::OknoBazowe* e : dzieci)
                ustawStanRamki(*e, e == d ? StanZmaksymalizowane : StanZminimalizowane);
            return false;
        }
    }
    OdswiezMenu();
    return true;
}

void Okno::Zamknij(const std::vector<std::string>& klasy)
{
    for (gui::OknoBazowe* d : childList()) {
        const std::string k = nazwaKlasy(*d);
        for (const std::string& c : klasy) {
            if (c == k) {
                ustawFokusAplikacji(*d);
                d->zamknijJakUzytkownik();
                break;
            }
        }
    }
    widget()->activateWindow();
}

void Okno::Zamknij(const gui::OknoBazowe& okno) { Zamknij(std::vector<std::string>{nazwaKlasy(okno)}); }

int Okno::IloscOkien()
{
    if (interfejs() != "MDI")
        return GlowneOkno::IloscOkien();
    static const char* const powiadomienia[] = {"Powiadomienie o aktualizacjach", "Historia zmian", "O nowościach",
                                                "Kopia bezpieczeństwa"};
    int n = 0;
    for (gui::OknoBazowe* d : childList()) {
        if (!jestDialogiem(*d))
            continue;
        bool pomin = false;
        for (const char* t : powiadomienia)
            pomin = pomin || d->title() == t;
        if (!pomin)
            ++n;
    }
    return n;
}

rt::Value Okno::setInputFocus()
{
    if (interfejs() == "TDI") {
        for (gui::OknoBazowe* d : childList()) {
            if (!jestZakladka(*d) || stanRamki(*d) == StanZminimalizowane)
                continue;
            auto* plan = dynamic_cast<corekit::Plan*>(d);
            if (plan && plan->Przegladarka)
                plan->Przegladarka->setFocus();
            else
                ustawFokusAplikacji(*d);
            return siebie();
        }
    }
    return GlowneOkno::setInputFocus();
}

int Okno::wysokoscNadObszarem() const { return oToolbar ? oToolbar->currentSize().h : 0; }

rt::Value Okno::drawingAreaResize(std::optional<gui::Size> stary, std::optional<gui::Size> nowy)
{
    if (!stary)
        stary = drawingAreaCurrentSize();
    if (!nowy)
        nowy = drawingAreaCurrentSize();
    gui::Size dalej = *nowy;
    int przesuniecie = 0;
    if (nowy->h <= 60)
        return siebie();
    if (oPanel) {
        const int h = drawingAreaCurrentSize().h;
        oPanel->setSize(gui::Size(oPanel->currentSize().w, h));
        oSplitBar->setSize(gui::Size(oSplitBar->currentSize().w, h));
        if (oPanel->isVisible())
            przesuniecie = oSplitBar->currentSize().w + oPanel->currentSize().w;
        dalej.w += oPanel->currentSize().w;
    }
    if (oToolbar) {
        if (std::abs(corekit::ToolBar::buttonSize() - oToolbar->currentSize().h) > 5)
            zaladujPasekNarzedzi();
        const gui::Size obszar = drawingAreaCurrentSize();
        oToolbar->setPosAndSize(gui::Pos(0, obszar.h), gui::Size(obszar.w + przesuniecie, oToolbar->currentSize().h), false);
        oToolbar->invalidateRect();
        dalej.h += oToolbar->currentSize().h;
    }
    return GlowneOkno::drawingAreaResize(stary, nowy, dalej);
}

void Okno::ShowMenu()
{
    if (!oPanel || oPanel->isVisible())
        return;
    oPanel->show();
    oSplitBar->show();
    const int x = nSzerokoscPanelu + SzerokoscSplitBar;
    const gui::Size obszar = drawingAreaCurrentSize();
    oPanel->setPosAndSize(gui::Pos(0, 0), gui::Size(nSzerokoscPanelu, obszar.h));
    oSplitBar->setPosAndSize(gui::Pos(nSzerokoscPanelu, 0), gui::Size(SzerokoscSplitBar, obszar.h));
    drawingAreaSetPosAndSize(gui::Pos(x, 0), gui::Size(szerokoscOkna() - x - nFrameSize, obszar.h));
}

void Okno::HideMenu()
{
    if (!oPanel)
        return;
    nSzerokoscPanelu = oPanel->currentSize().w;
    oPanel->hide();
    oSplitBar->hide();
    drawingAreaSetPosAndSize(gui::Pos(0, 0), gui::Size(szerokoscOkna() - nFrameSize, drawingAreaCurrentSize().h));
}

// ---------------------------------------------------------------- tool bar

std::filesystem::path Okno::bibliotekaIkon(bool duze)
{
    return std::filesystem::current_path() / "Biblioteki" / "Grafika" /
           (duze ? "Pasek Narzedzi Duze Ikony.dll" : "Pasek Narzedzi.dll");
}

std::vector<corekit::ToolBarPushButton*> Okno::przyciskiFunkcji() const
{
    std::vector<corekit::ToolBarPushButton*> v;
    if (!oToolbar)
        return v;
    for (const auto& e : oToolbar->elementy()) {
        if (e.grupa != 1 || e.separator || e.kontrolka == oToolbarEditButton)
            continue;
        if (auto* b = dynamic_cast<corekit::ToolBarPushButton*>(e.kontrolka))
            v.push_back(b);
    }
    return v;
}

void Okno::zaladujPasekNarzedzi()
{
    tbl::SelectGuard obszarRoboczy;
    const int b = corekit::ToolBar::buttonSize();
    int h = 0;
    if (oToolbar) {
        h = oToolbar->currentSize().h;
        oToolbar->destroy();
        oToolbar = nullptr;
        oToolbarEditButton = nullptr;
        oOkres = oMagazyn = oEwidencja = oNotatki = nullptr;
        oUwzgledniajDokumentyPlus = oUwzgledniajDokumentyWykrzyknik = nullptr;
        oUwzgledniajDokumentyZaksiegowane = oUwzgledniajDokumentyNiezaksiegowane = nullptr;
    }
    const gui::Size obszar = drawingAreaCurrentSize();
    oToolbar = new corekit::ToolBar(klient(), gui::Pos(0, obszar.h),
                                    gui::Size(obszar.w + drawingAreaCurrentPos().x, b));
    oToolbar->create();
    // Dark mode gives the bar a dark face of its own, whatever the system palette, so its
    // labels and icons are drawn light on dark; otherwise the bar, its labels and icons all
    // follow the system palette and stay readable on a dark one too.
    const bool ciemny = opcje()->darkMode();
    const std::optional<bool> ikonyCiemne = ciemny ? std::optional<bool>(true) : std::nullopt;
    if (ciemny && oToolbar->widget()) {
        QPalette p = oToolbar->widget()->palette();
        p.setColor(QPalette::Window, KolorCiemnegoPaska);
        p.setColor(QPalette::WindowText, Qt::white);
        p.setColor(QPalette::ButtonText, Qt::white);
        p.setColor(QPalette::Button, KolorCiemnegoPaska);
        oToolbar->widget()->setPalette(p);
    }
    if (b != h)
        drawingAreaSetSize(gui::Size(obszar.w, obszar.h - (b - h)));
    // The bar stands right above the drawing area.
    oToolbar->setPos(gui::Pos(0, drawingAreaCurrentSize().h));

    const rt::Value wielkosc = opcje()->get("wielkoscPaskaNarzedzi");
    const rt::Decimal w = wielkosc.isNumber() ? wielkosc.asNumber() : rt::Decimal(1);
    const bool styl15 = w == rt::Decimal::parse("1.5").value_or(rt::Decimal(0));
    const bool duze = styl15 || w == rt::Decimal(2);
    const auto biblioteka = bibliotekaIkon(duze);

    int ile = 0;
    const std::vector<std::string> lista = PasekNarzedzi::odczytaj();
    const int obszarFunkcji = tbl::OTWORZZBIOR("FUNKCJE");
    if (obszarFunkcji > 0) {
        tbl::WorkArea& f = *tbl::WorkAreas::instance().find(obszarFunkcji);
        f.setOrder(1);
        for (const std::string& v : lista) {
            if (v == PasekNarzedzi::Separator) {
                if (ile > 0) {
                    oToolbar->createButton(nullptr, 1);
                    ile = 0;
                }
                continue;
            }
            if (!f.seek(v))
                continue;
            const std::string warunek = rt::przytnijBiale(f.getC("WARUNEK"));
            const std::string makro = f.getC("MAKRO");
            const int image = static_cast<int>(f.getN("IMAGE").toInt64());
            rt::guardedQuiet([&] {
                if (!warunek.empty() && rt::evaluateMacro(warunek).isEmpty())
                    return;
                corekit::Bitmapa bm = corekit::Bitmapa::zBiblioteki(biblioteka, corekit::BitmapaIkony::numerFunkcji(image), ikonyCiemne);
                bm.ustawPrzezroczysty(corekit::Bitmapa::kolorKlucza());
                std::string t;
                for (char c : makro)
                    t += c == '\'' ? std::string("@apo@") : std::string(1, c);
                const rt::Value blok =
                    rt::Macro::compile("{||Okno():uruchomZPaskaNarzedzi('" + rt::przytnijBiale(t) + "')}").evaluate();
                auto* p = new corekit::ToolBarPushButton(oToolbar);
                p->ustawBitmape(bm);
                p->ustawPodpowiedz(v);
                p->activate = [blok] { blok.eval(); };
                if (styl15) {
                    p->setColorBG(16777216 + 0xF0F0F0);
                    p->options = 64;
                }
                oToolbar->createButton(p, 1);
                ++ile;
            });
        }
        tbl::ZAMKNIJZBIOR(obszarFunkcji);
    }
    if (ile > 0)
        oToolbar->createButton(nullptr, 1);

    oToolbarEditButton = new corekit::ToolBarPushButton(oToolbar);
    oToolbarEditButton->ustawBitmape(corekit::Bitmapa::wbudowana(2, ikonyCiemne));
    oToolbarEditButton->ustawPodpowiedz("Dodaj nową funkcję");
    oToolbarEditButton->nWidth = b / 2;
    oToolbarEditButton->drawMode = 0;
    oToolbarEditButton->activate = [this] { OknoEdycjiPaskaNarzedzi::dodajUsun(oToolbarEditButton); };
    oToolbar->createButton(oToolbarEditButton, 1);

    auto przycisk = [&](int id, const std::string& podpowiedz, std::function<void()> akcja) {
        auto* p = new corekit::ToolBarPushButton(oToolbar);
        corekit::Bitmapa bm;
        try {
            bm = corekit::Bitmapa::zBiblioteki(biblioteka, id, ikonyCiemne);
        } catch (const rt::Error&) {
            bm = corekit::Bitmapa::wbudowana(id, ikonyCiemne);
        }
        bm.ustawPrzezroczysty(corekit::Bitmapa::kolorKlucza());
        p->ustawBitmape(bm);
        p->ustawPodpowiedz(podpowiedz);
        p->activate = std::move(akcja);
        oToolbar->createButton(p, 3);
        return p;
    };
    auto etykieta = [&](const std::string& tekst, gui::Size rozmiar, bool auto_, bool pozycja = false) {
        auto* s = new corekit::ToolBarStatic(oToolbar, pozycja ? gui::Pos(0, b) : gui::Pos(), rozmiar);
        s->type = 1;
        s->options = 6;
        s->setFont(czcionkaEtykiet());
        s->setCaption(tekst);
        if (auto_)
            s->setAutoSize(true);
        oToolbar->createButton(s, 3);
        return s;
    };

    const auto& stale = przyciskiStale();
    auto staly = [&](std::size_t i) {
        const std::string makro = stale[i].makro;
        return przycisk(stale[i].bitmapa, stale[i].podpowiedz, [this, makro] { uruchomStaly(makro); });
    };
    staly(0);
    oOkres = etykieta(tekstOkresu(), gui::Size(62, b), true);
    oToolbar->createButton(nullptr, 3);
    staly(1);
    const std::string magazyn = tekstMagazynu();
    oMagazyn = etykieta(magazyn, magazyn.empty() ? gui::Size(0, b) : gui::Size(30, b), !magazyn.empty(), true);
    oToolbar->createButton(nullptr, 3);
    staly(2);
    const std::string ewidencja = tekstEwidencji();
    oEwidencja = etykieta(ewidencja, ewidencja.empty() ? gui::Size(0, b) : gui::Size(30, b), !ewidencja.empty(), true);
    oToolbar->createButton(nullptr, 3);
    oUwzgledniajDokumentyZaksiegowane =
        przycisk(stale[3].bitmapa, stale[3].podpowiedz, [this] { zmienUwzglednienieDokumentow(); });
    oUwzgledniajDokumentyPlus = etykieta("+", gui::Size(10, b), true);
    oUwzgledniajDokumentyNiezaksiegowane =
        przycisk(stale[4].bitmapa, stale[4].podpowiedz, [this] { zmienUwzglednienieDokumentow(); });
    oUwzgledniajDokumentyWykrzyknik = etykieta("!", gui::Size(10, b), false);
    oUwzgledniajDokumentyWykrzyknik->setFont(czcionkaEtykiet(true));
    oUwzgledniajDokumentyWykrzyknik->setColorFG(QColor(200, 0, 0));
    oToolbar->createButton(nullptr, 3);
    staly(5);
    oNotatki = etykieta(std::string(20, ' '), gui::Size(30, b), true);

    if (ciemny)
        for (auto* s : {oOkres, oMagazyn, oEwidencja, oNotatki})
            s->setColorFG(QColor(255, 255, 255));
    if (!opcje()->uwzgledniajNiezaksiegowaneDokumenty()) {
        for (gui::Kontrolka* k : std::initializer_list<gui::Kontrolka*>{
                 oUwzgledniajDokumentyPlus, oUwzgledniajDokumentyNiezaksiegowane, oUwzgledniajDokumentyWykrzyknik}) {
            k->hide();
            k->cargo = rt::Value(true);
        }
    }
    oToolbar->show();
    oToolbar->rozmiesc();
    ustawNotatki();
}

const std::vector<Okno::PrzyciskStaly>& Okno::przyciskiStale()
{
    static const char* const dokumenty = "Naciśnij jeśli chcesz zmienić, które dokumenty są uwzględniane";
    static const std::vector<PrzyciskStaly> p = {
        {185, "Naciśnij jeśli chcesz zmienić okres księgowy", "ZmienMiesiac():new()"},
        {198, "Naciśnij jeśli chcesz zmienić domyślny magazyn", "ZmienMagazyn()"},
        {197, "Naciśnij jeśli chcesz zmienić ewidencję", "Ewidencje():ZmienPokazywana()"},
        {9, dokumenty, ""},
        {8, dokumenty, ""},
        {287, "Naciśnij jeśli chcesz edytować notatki firmy", "OknoEdycjiNotatek():new()"},
    };
    return p;
}

void Okno::uruchomStaly(const std::string& makro)
{
    // The fixed buttons do not take the run guard of the function buttons.
    rt::macroBlock(makro)({});
    if (oToolbar)
        Aktualizuj();
}

void Okno::uruchomZPaskaNarzedzi(const std::string& makro)
{
    bool& blokada = blokadaUruchomienia();
    if (blokada)
        return;
    blokada = true;
    struct Zwolnij {
        bool& b;
        ~Zwolnij() { b = false; }
    } zwolnij{blokada};
    std::string t;
    for (std::size_t i = 0; i < makro.size();) {
        if (makro.compare(i, 5, "@apo@") == 0) {
            t += '\'';
            i += 5;
        } else {
            t += makro[i++];
        }
    }
    rt::macroBlock(rt::przytnijBiale(t))({});
}

// ---------------------------------------------------------------- indicators

std::string Okno::tekstOkresu()
{
    auto& z = rt::Zmienne::instance();
    const int m = z.integer("MiesiacKsiegowy");
    std::string nazwa;
    const rt::Value me = z.get("MiesiacE");
    if (me.isArray() && m >= 1 && m <= static_cast<int>(me.asArray().size()))
        nazwa = rt::STRTRIM(me.asArray()[static_cast<std::size_t>(m - 1)]);
    else if (m >= 1 && m <= 12)
        nazwa = MiesiaceDomyslne[m - 1];
    const std::string rok = rt::STRTRIM(z.get("RokKsiegowy"));
    return rt::utf8Left(rt::przytnijBiale(nazwa), 3) + " '" + prawe(rok, 2);
}

std::string Okno::tekstMagazynu()
{
    const rt::Value firma = rt::Zmienne::instance().get("oFirma");
    if (!firma.isObject() || !firma.asObject()->hasMember("gospodarkaMagazynowa"))
        return {};
    if (!wyslij(firma, "gospodarkaMagazynowa").isLogical())
        return {};
    return rt::Zmienne::instance().text("cDomyslnyMagazyn");
}

std::string Okno::tekstEwidencji()
{
    std::string t;
    rt::guardedQuiet([&] {
        if (operacjaKlasy("Ewidencje", "ewidencjeAktywne") == rt::Value(true)) {
            const rt::Value a[] = {operacjaKlasy("Ewidencje", "pokazNumerEwidencji")};
            t = rt::STRTRIM(operacjaKlasy("Ewidencje", "KrotkiNumer", a));
        }
    });
    return t;
}

std::string Okno::tekstNotatek()
{
    std::string t;
    std::ifstream in(rt::katalog("KatalogKorzenia") / "Notatki.txt", std::ios::binary);
    if (in) {
        std::ostringstream s;
        s << in.rdbuf();
        t = s.str();
    }
    if (rt::utf8Length(t) > 15)
        t = rt::utf8Left(t, 15) + "...";
    if (t.find_first_not_of(" \t\r\n") == std::string::npos)
        t = "Brak";
    return t;
}

std::string Okno::tytul()
{
    auto& z = rt::Zmienne::instance();
    const std::string program = z.text("NazwaProgramu");
    const std::string firma = rt::przytnijBiale(z.text("FirmaPelna"));
    const std::string uzytkownik = corekit::Logowanie::uzytkownik();
    if (!uzytkownik.empty())
        return program + " użytkownik " + rt::przytnijBiale(uzytkownik) + " dla firmy " + firma;
    return program + " dla firmy " + firma;
}

void Okno::Aktualizuj()
{
    setTitle(tytul());
    if (!oToolbar) {
        zaladujPasekNarzedzi();
        return;
    }
    const int b = corekit::ToolBar::buttonSize();
    bool zmiana = false;
    const std::pair<corekit::ToolBarStatic*, std::string> pary[] = {
        {oOkres, tekstOkresu()}, {oMagazyn, tekstMagazynu()}, {oEwidencja, tekstEwidencji()}};
    for (const auto& [k, tekst] : pary) {
        if (!k || k->caption() == tekst)
            continue;
        k->setCaption(tekst);
        k->setAutoSize(true);
        if (tekst.empty())
            k->setSize(gui::Size(0, b));
        zmiana = true;
    }
    if (zmiana)
        oToolbar->rozmiesc();
}

void Okno::zmienUwzglednienieDokumentow()
{
    auto o = opcje();
    const std::initializer_list<gui::Kontrolka*> znaczniki = {
        oUwzgledniajDokumentyWykrzyknik, oUwzgledniajDokumentyNiezaksiegowane, oUwzgledniajDokumentyPlus};
    if (!o->get("uwzgledniajNiezaksiegowaneDokumenty").isEmpty()) {
        for (gui::Kontrolka* k : znaczniki)
            if (k)
                k->cargo = rt::Value(true);
        for (gui::Kontrolka* k : znaczniki)
            if (k)
                k->hide();
        o->set("uwzgledniajNiezaksiegowaneDokumenty", false);
    } else {
        if (!lPokazanoPowiadomienieDotyczaceDokumentowNiezaksiegowanych) {
            rt::POWIADOMIENIEZMOZLIWOSCIAUKRYCIA(OstrzezenieONiezaksiegowanych);
            lPokazanoPowiadomienieDotyczaceDokumentowNiezaksiegowanych = true;
        }
        for (gui::Kontrolka* k : znaczniki)
            if (k)
                k->cargo = rt::Value(false);
        for (gui::Kontrolka* k : znaczniki)
            if (k)
                k->show();
        o->set("uwzgledniajNiezaksiegowaneDokumenty", true);
    }
    operacjaKlasy("FunkcjeKsiegowe", "zmianaWDokumentachKsiegowych");
    if (oToolbar)
        oToolbar->rozmiesc();
}

void Okno::ustawNotatki()
{
    if (oNotatki)
        oNotatki->setCaption(tekstNotatek());
}

void Okno::barcode(const std::string& kod)
{
    const rt::Value d = rt::createByClassName("NOWYDOKUMENTMAGAZYNU");
    if (!d.isObject() || wyslij(d, "status") != rt::Value(1))
        return;
    rt::STABLEEVENTS();
    const rt::Value wz[] = {rt::Value("WZ")};
    wyslij(d, "ustawSymbol", wz);
    rt::STABLEEVENTS();
    const rt::Value paragon[] = {rt::Value("Paragon")};
    wyslij(d, "ustawRodzaj", paragon);
    rt::STABLEEVENTS();
    const rt::Value k[] = {rt::Value(kod)};
    wyslij(d, "barcode", k);
}

// ---------------------------------------------------------------- by name

rt::Value Okno::send(std::string_view message, std::span<const rt::Value> args)
{
    const std::string m = rt::upper(message);
    auto ja = [this] { return siebie(); };
    auto arg = [&](std::size_t i) { return i < args.size() ? args[i] : rt::Value(); };
    if (m == "CREATE") { Create(); return {}; }
    if (m == "SHOW") { Show(); return ja(); }
    if (m == "DESTROY") { DestroyOkno(); return ja(); }
    if (m == "AKTUALIZUJ") { Aktualizuj(); return {}; }
    if (m == "ZALADUJPASEKNARZEDZI") { zaladujPasekNarzedzi(); return {}; }
    if (m == "USTAWNOTATKI") { ustawNotatki(); return ja(); }
    if (m == "ZMIENUWZGLEDNIENIEDOKUMENTOW") { zmienUwzglednienieDokumentow(); return {}; }
    if (m == "BARCODE") { barcode(rt::STRTRIM(arg(0))); return {}; }
    if (m == "SHOWMENU") { ShowMenu(); return {}; }
    if (m == "HIDEMENU") { HideMenu(); return {}; }
    if (m == "STWORZMENU") { return ja(); }
    if (m == "ZAMKNIJ") {
        std::vector<std::string> klasy;
        auto dodaj = [&](const rt::Value& v) {
            if (v.isText())
                klasy.push_back(v.asText());
            else if (v.isObject())
                klasy.push_back(v.asObject()->className());
        };
        if (arg(0).isArray())
            for (const rt::Value& v : arg(0).asArray())
                dodaj(v);
        else
            dodaj(arg(0));
        Zamknij(klasy);
        return ja();
    }
    if (m == "URUCHOMZPASKANARZEDZI") { uruchomZPaskaNarzedzi(rt::STRTRIM(arg(0))); return {}; }
    if (m == "LPOKAZANOPOWIADOMIENIEDOTYCZACEDOKUMENTOWNIEZAKSIEGOWANYCH")
        return lPokazanoPowiadomienieDotyczaceDokumentowNiezaksiegowanych;
    return GlowneOkno::send(message, args);
}

bool Okno::hasMember(std::string_view message) const
{
    static const char* znane[] = {"CREATE", "SHOW", "DESTROY", "AKTUALIZUJ", "ZALADUJPASEKNARZEDZI", "USTAWNOTATKI",
                                  "ZMIENUWZGLEDNIENIEDOKUMENTOW", "BARCODE", "SHOWMENU", "HIDEMENU", "ZAMKNIJ",
                                  "URUCHOMZPASKANARZEDZI", "STWORZMENU"};
    const std::string m = rt::upper(message);
    for (const char* z : znane)
        if (m == z)
            return true;
    return GlowneOkno::hasMember(message);
}

namespace {

std::shared_ptr<rt::Object> klasaOkno()
{
    auto k = std::make_shared<rt::ClassObject>("Okno", [](std::span<const rt::Value> a) -> rt::Value {
        const bool teraz = a.empty() || a[0].isNil() ? true : a[0].isLogical() && a[0].asLogical();
        const rt::Value kolor = a.size() > 1 ? a[1] : rt::Value();
        return rt::Value(std::static_pointer_cast<rt::Object>(std::make_shared<Okno>(teraz, kolor)));
    });
    k->addClassMethod("uruchomZPaskaNarzedzi", [](std::span<const rt::Value> a) -> rt::Value {
        Okno::uruchomZPaskaNarzedzi(a.empty() ? std::string() : rt::STRTRIM(a[0]));
        return rt::NameRegistry::instance().classObject("Okno");
    });
    k->addClassMethod("initClass", [](std::span<const rt::Value>) -> rt::Value {
        return rt::NameRegistry::instance().classObject("Okno");
    });
    return k;
}

} // namespace

RT_REGISTER_CLASS("Okno", std::function<std::shared_ptr<rt::Object>()>(klasaOkno));

} // namespace kalvero
