// Main window on QMainWindow: native menu bar, a client area laid out in form coordinates,
// and the QMdiArea that hosts every non-modal window while the main window exists.
#include "corekit/GlowneOkno.h"

#include "gui/DpiScale.h"
#include "gui/ObslugaBledow.h"
#include "runtime/CodePage.h"
#include "runtime/NameRegistry.h"
#include "runtime/UserEvents.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QMouseEvent>
#include <QResizeEvent>

#include <algorithm>
#include <cxxabi.h>
#include <typeinfo>

namespace corekit {

namespace {
GlowneOkno*& biezaceOkno()
{
    static GlowneOkno* o = nullptr;
    return o;
}
} // namespace

// The Qt frame: its close box quits the program.
class RamkaGlowna : public QMainWindow {
public:
    explicit RamkaGlowna(GlowneOkno* o) : o_(o) {}
protected:
    void closeEvent(QCloseEvent* e) override
    {
        e->ignore();
        gui::zSygnalu("Zamknięcie programu", [this] { o_->poZamknieciuRamki(); });
    }
private:
    GlowneOkno* o_;
};

// The client area: its children are placed in form coordinates.
class KorzenGlownego : public gui::Kontrolka {
public:
    KorzenGlownego(QWidget* w, GlowneOkno* o) : Kontrolka(w, nullptr), o_(o) {}
protected:
    void poZmianieRozmiaru() override { o_->rozmiescKlienta(); }
private:
    GlowneOkno* o_;
};

namespace {

// The window area; a background picture covers it whole at every size instead of
// repeating in tiles.
class ObszarMdi : public QMdiArea {
public:
    void ustawObraz(const QPixmap& p)
    {
        obraz_ = p;
        dopasujObraz();
    }
    void ustawKolor(const QColor& c)
    {
        obraz_ = QPixmap();
        setBackground(QBrush(c));
    }
protected:
    void resizeEvent(QResizeEvent* e) override
    {
        QMdiArea::resizeEvent(e);
        dopasujObraz();
    }
private:
    void dopasujObraz()
    {
        if (obraz_.isNull())
            return;
        const QSize s = viewport()->size();
        setBackground(QBrush(s.isEmpty() ? obraz_ : obraz_.scaled(s, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
    }
    QPixmap obraz_;
};

class ObszarOkien : public gui::Kontrolka {
public:
    explicit ObszarOkien(gui::Kontrolka* parent) : Kontrolka(parent, gui::Pos(0, 0), gui::Size(100, 100))
    {
        mdi_ = new ObszarMdi;
        mdi_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        mdi_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        mdi_->setTabsClosable(true);
        mdi_->setTabsMovable(true);
        zainstaluj(mdi_);
    }
    ObszarMdi* mdi() const { return mdi_; }
private:
    ObszarMdi* mdi_;
};

class PanelBoczny : public gui::Kontrolka {
public:
    explicit PanelBoczny(gui::Kontrolka* parent) : Kontrolka(parent, gui::Pos(0, 0), gui::Size(200, 100))
    {
        auto* f = new QFrame;
        f->setFrameShape(QFrame::StyledPanel);
        zainstaluj(f);
    }
};

} // namespace

// The splitter: dragging it changes the panel's width.
class PodzialkaPanelu : public gui::Kontrolka {
public:
    PodzialkaPanelu(gui::Kontrolka* parent, GlowneOkno* o)
        : Kontrolka(parent, gui::Pos(0, 0), gui::Size(GlowneOkno::SzerokoscSplitBar, 100)), o_(o)
    {
        auto* f = new Uchwyt(this);
        f->setCursor(Qt::SplitHCursor);
        zainstaluj(f);
    }
private:
    class Uchwyt : public QFrame {
    public:
        explicit Uchwyt(PodzialkaPanelu* p) : p_(p) {}
    protected:
        void mouseMoveEvent(QMouseEvent* e) override
        {
            if (!(e->buttons() & Qt::LeftButton) || !p_->o_->oPanel)
                return;
            const int x = mapToParent(e->position().toPoint()).x();
            p_->o_->nSzerokoscPanelu = std::max(50, gui::DpiScale::DeScale(x));
            p_->o_->rozmiescKlienta();
        }
    private:
        PodzialkaPanelu* p_;
    };
    GlowneOkno* o_;
};

GlowneOkno::GlowneOkno()
{
    ramka_ = std::make_unique<RamkaGlowna>(this);
    auto* w = new QWidget;
    ramka_->setCentralWidget(w);
    klient_ = std::make_unique<KorzenGlownego>(w, this);
    auto* obszar = new ObszarOkien(klient_.get());
    obszar_ = obszar;
    pasekMenu_ = std::make_unique<CustomMenu>(ramka_->menuBar());
    QObject::connect(obszar->mdi(), &QMdiArea::subWindowActivated, ramka_.get(), [this](QMdiSubWindow* s) {
        gui::zSygnalu("Okno główne", [this, s] {
            for (const Dziecko& d : dzieci_)
                if (s && d.podokno == s && d.uchwyt)
                    d.okno->oznaczJakoAktywne();
            OdswiezMenu();
        });
    });
    ramka_->resize(1024, 700);
    biezaceOkno() = this;
}

GlowneOkno::~GlowneOkno()
{
    if (biezaceOkno() == this) {
        biezaceOkno() = nullptr;
        gui::OknoBazowe::ustawGospodarza({});
    }
    for (auto& d : dzieci_)
        if (d.podokno && d.okno && d.uchwyt)
            d.podokno->setWidget(nullptr);
    dzieci_.clear();
    MenuOkno.reset();
    pasekMenu_.reset();
    klient_.reset();
    ramka_.reset();
}

GlowneOkno* GlowneOkno::biezace() { return biezaceOkno(); }

QMainWindow* GlowneOkno::widget() const { return ramka_.get(); }
QMdiArea* GlowneOkno::obszarMdi() const { return static_cast<ObszarOkien*>(obszar_)->mdi(); }
gui::Kontrolka* GlowneOkno::klient() const { return klient_.get(); }
gui::Kontrolka* GlowneOkno::drawingArea() const { return obszar_; }

void GlowneOkno::init()
{
    utworzone_ = false;
    zniszczone_ = false;
}

void GlowneOkno::create(bool pokaz)
{
    if (utworzone_ && !zniszczone_)
        return;
    utworzone_ = true;
    zniszczone_ = false;
    biezaceOkno() = this;
    gui::OknoBazowe::ustawGospodarza([this](gui::OknoBazowe& o) { przyjmij(o); });
    StworzMenu();
    rozmiescKlienta();
    if (pokaz)
        show();
}

void GlowneOkno::show()
{
    if (!utworzone_)
        create();
    ramka_->show();
    rozmiescKlienta();
}

void GlowneOkno::Destroy()
{
    if (zniszczone_ || !utworzone_)
        return;
    for (gui::OknoBazowe* o : childList())
        o->destroy();
    zniszczone_ = true;
    ramka_->hide();
    if (biezaceOkno() == this) {
        biezaceOkno() = nullptr;
        gui::OknoBazowe::ustawGospodarza({});
    }
}

void GlowneOkno::invalidateRect() { ramka_->update(); }

void GlowneOkno::setTitle(const std::string& t)
{
    tytul_ = t;
    ramka_->setWindowTitle(gui::qs(t));
}

void GlowneOkno::ustawInterfejs(const std::string& interfejs)
{
    obszarMdi()->setViewMode(interfejs == "TDI" ? QMdiArea::TabbedView : QMdiArea::SubWindowView);
}

bool GlowneOkno::zakladki() const { return obszarMdi()->viewMode() == QMdiArea::TabbedView; }

void GlowneOkno::ustawKolorTla(const QColor& c)
{
    kolorTla_ = c;
    bitmapaTla_ = false;
    static_cast<ObszarOkien*>(obszar_)->mdi()->ustawKolor(c);
}

void GlowneOkno::ustawBitmapeTla(const QPixmap& p)
{
    kolorTla_.reset();
    bitmapaTla_ = true;
    static_cast<ObszarOkien*>(obszar_)->mdi()->ustawObraz(p);
}

gui::Size GlowneOkno::drawingAreaCurrentSize() const { return obszar_->currentSize(); }
gui::Pos GlowneOkno::drawingAreaCurrentPos() const { return obszar_->currentPos(); }

void GlowneOkno::drawingAreaSetPosAndSize(gui::Pos p, gui::Size s)
{
    obszar_->setPosAndSize(p, gui::Size(std::max(0, s.w), std::max(0, s.h)));
}

void GlowneOkno::drawingAreaSetSize(gui::Size s)
{
    obszar_->setSize(gui::Size(std::max(0, s.w), std::max(0, s.h)));
}

int GlowneOkno::szerokoscOkna() const { return klient_->currentSize().w; }

void GlowneOkno::ustawRozmiarKlienta(gui::Size s)
{
    // The frame adds the menu bar above the client area.
    const int menu = ramka_->menuBar() ? ramka_->menuBar()->sizeHint().height() : 0;
    ramka_->resize(gui::DpiScale::Scale(s.w), gui::DpiScale::Scale(s.h) + menu);
    klient_->widget()->resize(gui::DpiScale::Scale(s.w), gui::DpiScale::Scale(s.h));
    rozmiescKlienta();
}

void GlowneOkno::initSplitbar(bool teraz)
{
    if (teraz)
        createSplitBar();
}

void GlowneOkno::createSplitBar()
{
    if (oPanel)
        return;
    oPanel = new PanelBoczny(klient_.get());
    oSplitBar = new PodzialkaPanelu(klient_.get(), this);
    // The panel starts hidden: the program's business menus fill it when they exist.
    oPanel->hide();
    oSplitBar->hide();
    rozmiescKlienta();
}

void GlowneOkno::rozmiescKlienta()
{
    if (rozmieszcza_)
        return;
    rozmieszcza_ = true;
    const gui::Size k = klient_->currentSize();
    int x = 0;
    if (oPanel && oPanel->isVisible())
        x = nSzerokoscPanelu + SzerokoscSplitBar;
    const gui::Size stary = drawingAreaCurrentSize();
    const gui::Size nowy(std::max(0, k.w - x), std::max(0, k.h - wysokoscNadObszarem()));
    drawingAreaSetPosAndSize(gui::Pos(x, 0), nowy);
    try {
        drawingAreaResize(stary, nowy);
    } catch (...) {
        rozmieszcza_ = false;
        throw;
    }
    rozmieszcza_ = false;
}

rt::Value GlowneOkno::drawingAreaResize(std::optional<gui::Size> stary, std::optional<gui::Size> nowy)
{
    const gui::Size n = nowy ? *nowy : drawingAreaCurrentSize();
    return drawingAreaResize(stary, n, n);
}

rt::Value GlowneOkno::drawingAreaResize(std::optional<gui::Size>, std::optional<gui::Size> nowy, gui::Size)
{
    const gui::Size n = nowy ? *nowy : drawingAreaCurrentSize();
    int x = 0;
    if (oPanel && oPanel->isVisible()) {
        x = nSzerokoscPanelu + SzerokoscSplitBar;
        oPanel->setPosAndSize(gui::Pos(0, 0), gui::Size(nSzerokoscPanelu, n.h));
        oSplitBar->setPosAndSize(gui::Pos(nSzerokoscPanelu, 0), gui::Size(SzerokoscSplitBar, n.h));
    }
    drawingAreaSetPosAndSize(gui::Pos(x, 0), n);
    return siebie();
}

// ---------------------------------------------------------------- child windows

void GlowneOkno::przyjmij(gui::OknoBazowe& o)
{
    QMdiArea* mdi = obszarMdi();
    QWidget* w = o.widget();
    auto* sub = mdi->addSubWindow(w);
    sub->setAttribute(Qt::WA_DeleteOnClose, false);
    sub->setWindowTitle(gui::qs(o.title()));
    Dziecko d;
    d.okno = &o;
    d.uchwyt = o.uchwyt();
    d.podokno = sub;
    dzieci_.push_back(d);
    if (QObject* u = o.uchwyt())
        QObject::connect(u, &QObject::destroyed, ramka_.get(), [this, u] { usun(u); });
    w->show();
    // The frame opens at the window's own layout size, cut to what the area shows (the
    // window's content then scrolls); it is placed so that it lies inside the area.
    const QSize obszar = mdi->viewport()->size();
    QSize rozmiar = sub->sizeHint();
    if (obszar.width() > 0 && obszar.height() > 0)
        rozmiar = rozmiar.boundedTo(obszar);
    sub->resize(rozmiar.expandedTo(sub->minimumSizeHint()));
    if (zakladki())
        sub->showMaximized();
    else
        sub->show();
    if (!zakladki() && obszar.width() > 0 && obszar.height() > 0) {
        const QRect g = sub->geometry();
        sub->move(std::max(0, std::min(g.x(), obszar.width() - g.width())),
                  std::max(0, std::min(g.y(), obszar.height() - g.height())));
    }
    mdi->setActiveSubWindow(sub);
    OdswiezMenu();
}

void GlowneOkno::usun(QObject* uchwyt)
{
    auto it = std::find_if(dzieci_.begin(), dzieci_.end(), [uchwyt](const Dziecko& d) { return d.uchwyt == uchwyt || !d.uchwyt; });
    while (it != dzieci_.end()) {
        if (QMdiSubWindow* sub = it->podokno) {
            if (sub->widget())
                sub->setWidget(nullptr);
            obszarMdi()->removeSubWindow(sub);
            sub->deleteLater();
        }
        dzieci_.erase(it);
        it = std::find_if(dzieci_.begin(), dzieci_.end(), [](const Dziecko& d) { return !d.uchwyt; });
    }
    if (status())
        OdswiezMenu();
}

std::optional<gui::Size> GlowneOkno::miejsceNaOkno() const
{
    if (!status() || !ramka_->isVisible())
        return std::nullopt;
    QSize s = obszarMdi()->viewport()->size();
    if (!zakladki()) {
        // What a frame takes around its window, measured on a frame of this style (a frame
        // without a parent draws no title bar, so it gets a stand-in one).
        class Staly : public QWidget {
        public:
            QSize sizeHint() const override { return QSize(1000, 1000); }
        };
        QWidget rodzic;
        auto* probna = new QMdiSubWindow(&rodzic);
        probna->setWidget(new Staly);
        s -= probna->sizeHint() - QSize(1000, 1000);
    }
    if (s.width() <= 0 || s.height() <= 0)
        return std::nullopt;
    return gui::Size(gui::DpiScale::DeScale(s.width()), gui::DpiScale::DeScale(s.height()));
}

std::vector<gui::OknoBazowe*> GlowneOkno::childList() const
{
    std::vector<gui::OknoBazowe*> v;
    for (const Dziecko& d : dzieci_)
        if (d.uchwyt && d.okno->status())
            v.push_back(d.okno);
    return v;
}

QMdiSubWindow* GlowneOkno::podokno(const gui::OknoBazowe& o) const
{
    for (const Dziecko& d : dzieci_)
        if (d.okno == &o && d.uchwyt)
            return d.podokno;
    return nullptr;
}

std::string GlowneOkno::nazwaKlasy(const gui::OknoBazowe& o)
{
    const char* nazwa = typeid(o).name();
    int st = 0;
    char* d = abi::__cxa_demangle(nazwa, nullptr, nullptr, &st);
    std::string w = st == 0 && d ? d : nazwa;
    std::free(d);
    if (auto p = w.rfind("::"); p != std::string::npos)
        w = w.substr(p + 2);
    return w;
}

bool GlowneOkno::jestZakladka(const gui::OknoBazowe& o) const { return podokno(o) && zakladki(); }
bool GlowneOkno::jestDialogiem(const gui::OknoBazowe& o) const { return podokno(o) && !zakladki(); }

int GlowneOkno::stanRamki(const gui::OknoBazowe& o) const
{
    QMdiSubWindow* s = podokno(o);
    if (!s)
        return 0;
    if (zakladki())
        return obszarMdi()->activeSubWindow() == s ? StanZmaksymalizowane : StanZminimalizowane;
    if (s->isMinimized())
        return StanZminimalizowane;
    if (s->isMaximized())
        return StanZmaksymalizowane;
    return StanNormalne;
}

void GlowneOkno::ustawStanRamki(gui::OknoBazowe& o, int stan)
{
    QMdiSubWindow* s = podokno(o);
    if (!s)
        return;
    if (zakladki()) {
        // Tab pages: the maximised page is the front tab; the others stay behind it.
        if (stan == StanZmaksymalizowane)
            obszarMdi()->setActiveSubWindow(s);
        return;
    }
    switch (stan) {
    case StanZminimalizowane: s->showMinimized(); break;
    case StanZmaksymalizowane: s->showMaximized(); break;
    default: s->showNormal(); break;
    }
}

void GlowneOkno::ustawFokusAplikacji(gui::OknoBazowe& o)
{
    if (podokno(o))
        o.setFocus();
}

gui::OknoBazowe* GlowneOkno::aktywne() const
{
    QMdiSubWindow* a = obszarMdi()->activeSubWindow();
    for (const Dziecko& d : dzieci_)
        if (d.uchwyt && d.podokno == a)
            return d.okno;
    return nullptr;
}

int GlowneOkno::IloscOkien() { return static_cast<int>(childList().size()); }

rt::Value GlowneOkno::setInputFocus()
{
    if (QMdiSubWindow* a = obszarMdi()->activeSubWindow())
        a->setFocus();
    else
        ramka_->setFocus();
    return siebie();
}

void GlowneOkno::OdswiezMenu()
{
    if (!MenuOkno)
        return;
    const bool sa = !childList().empty();
    for (int n = 1; n <= 4 && n <= MenuOkno->numItems(); ++n)
        sa ? MenuOkno->enableItem(n) : MenuOkno->disableItem(n);
}

void GlowneOkno::Kaskaduj() { obszarMdi()->cascadeSubWindows(); }
void GlowneOkno::ulozObokSiebie() { obszarMdi()->tileSubWindows(); }

void GlowneOkno::MinimalizujOkna()
{
    for (gui::OknoBazowe* o : childList())
        ustawStanRamki(*o, StanZminimalizowane);
}

void GlowneOkno::ZamknijOkna()
{
    for (gui::OknoBazowe* o : childList())
        o->zamknijJakUzytkownik();
    OdswiezMenu();
}

std::function<void()>& GlowneOkno::naZakonczenie()
{
    static std::function<void()> f = [] { rt::postUserEvent(rt::UserEvent::Quit); };
    return f;
}

void GlowneOkno::zakoncz()
{
    if (auto f = naZakonczenie())
        f();
}

// ---------------------------------------------------------------- by name

rt::Value GlowneOkno::send(std::string_view message, std::span<const rt::Value> args)
{
    const std::string m = rt::upper(message);
    auto ja = [this] { return siebie(); };
    if (m == "ILOSCOKIEN") return IloscOkien();
    if (m == "ZAMKNIJOKNA") { ZamknijOkna(); return ja(); }
    if (m == "ODSWIEZMENU") { OdswiezMenu(); return ja(); }
    if (m == "ZAKONCZ") { zakoncz(); return ja(); }
    if (m == "KASKADUJ") { Kaskaduj(); return ja(); }
    if (m == "ULOZOBOKSIEBIE") { ulozObokSiebie(); return ja(); }
    if (m == "MINIMALIZUJOKNA") { MinimalizujOkna(); return ja(); }
    if (m == "TITLE") return title();
    if (m == "SETTITLE") { setTitle(args.empty() ? std::string() : rt::STRTRIM(args[0])); return ja(); }
    if (m == "CREATE") { create(); return ja(); }
    if (m == "SHOW") { show(); return ja(); }
    if (m == "DESTROY") { Destroy(); return ja(); }
    if (m == "INVALIDATERECT") { invalidateRect(); return ja(); }
    if (m == "SETINPUTFOCUS") return setInputFocus();
    if (m == "STATUS") return status();
    return rt::Object::send(message, args);
}

bool GlowneOkno::hasMember(std::string_view message) const
{
    static const char* znane[] = {"ILOSCOKIEN", "ZAMKNIJOKNA", "ODSWIEZMENU", "ZAKONCZ", "KASKADUJ",
                                  "ULOZOBOKSIEBIE", "MINIMALIZUJOKNA", "TITLE", "SETTITLE", "CREATE",
                                  "SHOW", "DESTROY", "INVALIDATERECT", "SETINPUTFOCUS", "STATUS"};
    const std::string m = rt::upper(message);
    for (const char* z : znane)
        if (m == z)
            return true;
    return rt::Object::hasMember(message);
}

} // namespace corekit
