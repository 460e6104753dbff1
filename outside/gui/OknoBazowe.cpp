// Window frame, drawing area, close handling and the local event loops of modal windows.
#include "gui/OknoBazowe.h"

#include "gui/ObslugaBledow.h"

#include "gui/DpiScale.h"
#include "runtime/UserEvents.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEvent>
#include <QDialog>
#include <QGuiApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>
#include <QScrollArea>
#include <QTimer>

#include <algorithm>

namespace gui {

namespace {

std::function<void(OknoBazowe&)>& gospodarz()
{
    static std::function<void(OknoBazowe&)> g;
    return g;
}

std::deque<std::function<void(OknoBazowe&)>>& kolejkaModalnych()
{
    static std::deque<std::function<void(OknoBazowe&)>> k;
    return k;
}

// Never destroyed: a window still owning itself when the process ends must not be torn
// down by static destructors after Qt's own statics are gone.
std::vector<std::unique_ptr<OknoBazowe>>& samodzielneOkna()
{
    static auto* v = new std::vector<std::unique_ptr<OknoBazowe>>;
    return *v;
}

std::vector<OknoBazowe*>& wszystkieOkna()
{
    static std::vector<OknoBazowe*> v;
    return v;
}

// Windows in the order the user met them: shown or focused last at the back.
std::vector<OknoBazowe*>& historia()
{
    static std::vector<OknoBazowe*> v;
    return v;
}

void zHistorii(OknoBazowe* o)
{
    auto& h = historia();
    h.erase(std::remove(h.begin(), h.end(), o), h.end());
}

void doHistorii(OknoBazowe* o)
{
    zHistorii(o);
    historia().push_back(o);
}

QMdiSubWindow* podoknoMdi(QWidget* w)
{
    for (QWidget* p = w ? w->parentWidget() : nullptr; p; p = p->parentWidget())
        if (auto* s = qobject_cast<QMdiSubWindow*>(p))
            return s;
    return nullptr;
}

// A modal window (or message box) other than the one holding w is up: the front stays
// with it.
bool innyModalny(QWidget* w)
{
    QWidget* m = QApplication::activeModalWidget();
    return m && m != w->window() && !m->isAncestorOf(w);
}

void sledzFokusAplikacji();

} // namespace

// The Qt frame: the close box and Esc go to the window's close handling.
class OknoQt : public QDialog {
public:
    OknoQt(OknoBazowe* o, QWidget* rodzic) : QDialog(rodzic, Qt::Window), o_(o) {}
    void reject() override
    {
        if (o_->status())
            zSygnalu("Zamknięcie okna", [this] { o_->zamknijJakUzytkownik(); });
        else
            QDialog::reject();
    }
protected:
    void closeEvent(QCloseEvent* e) override
    {
        if (o_->status()) {
            e->ignore();
            zSygnalu("Zamknięcie okna", [this] { o_->zamknijJakUzytkownik(); });
        } else {
            e->accept();
        }
    }
    void resizeEvent(QResizeEvent* e) override
    {
        QDialog::resizeEvent(e);
        if (o_->przewijanie_)
            o_->przewijanie_->setGeometry(rect());
    }
public:
    QSize sizeHint() const override { return o_->rozmiarUkladu(); }
    OknoBazowe* okno() const { return o_; }
private:
    OknoBazowe* o_;
};

namespace {

void sledzFokusAplikacji()
{
    static QPointer<QCoreApplication> polaczona;
    QCoreApplication* app = QCoreApplication::instance();
    if (!qobject_cast<QApplication*>(app) || polaczona == app)
        return;
    polaczona = app;
    QObject::connect(qApp, &QApplication::focusChanged, app, [](QWidget*, QWidget* teraz) {
        for (QWidget* w = teraz; w; w = w->parentWidget())
            if (auto* r = dynamic_cast<OknoQt*>(w)) {
                OknoBazowe* o = r->okno();
                const auto& v = wszystkieOkna();
                if (std::find(v.begin(), v.end(), o) != v.end() && o->status())
                    doHistorii(o);
                return;
            }
    });
}

} // namespace

// The root of the window's control tree; its size follows the frame.
class ObszarRysowania : public Kontrolka {
public:
    ObszarRysowania(QWidget* w, OknoBazowe* o) : Kontrolka(w, o), o_(o) {}
protected:
    void poZmianieRozmiaru() override { o_->poZmianieObszaru(); }
private:
    OknoBazowe* o_;
};

OknoBazowe::OknoBazowe(Size rozmiar, std::string tytul, QWidget* rodzic, bool modalne)
    : tytul_(std::move(tytul)), rozmiar_(rozmiar), modalne_(modalne)
{
    dialog_ = std::make_unique<OknoQt>(this, rodzic);
    dialog_->setWindowTitle(qs(tytul_));
    dialog_->setAttribute(Qt::WA_DeleteOnClose, false);
    // The drawing area keeps its layout size as its least size; a smaller frame (an MDI
    // area smaller than the window, a tab page) scrolls it instead of cutting controls off.
    przewijanie_ = new QScrollArea(dialog_.get());
    przewijanie_->setObjectName(QStringLiteral("przewijanieOkna"));
    przewijanie_->setFrameShape(QFrame::NoFrame);
    przewijanie_->setWidgetResizable(true);
    auto* obszar = new QWidget;
    przewijanie_->setWidget(obszar);
    przewijanie_->viewport()->setAutoFillBackground(false);
    obszar_ = std::make_unique<ObszarRysowania>(obszar, this);
    sledzFokusAplikacji();
    if (!rozmiar_.dany)
        rozmiar_ = Size(400, 300);
    setSize(rozmiar_);
    wszystkieOkna().push_back(this);
}

OknoBazowe::~OknoBazowe()
{
    auto& w = wszystkieOkna();
    w.erase(std::remove(w.begin(), w.end(), this), w.end());
    zHistorii(this);
    delete uchwyt_.data();
    obszar_.reset();
    dialog_.reset();
}

QWidget* OknoBazowe::widget() const { return dialog_.get(); }

void OknoBazowe::create()
{
    setSize(rozmiar_);
    utworzone_ = true;
    zniszczone_ = false;
    if (!uchwyt_)
        uchwyt_ = new QObject(dialog_.get());
}

void OknoBazowe::setSize(Size rozmiar)
{
    if (!rozmiar.dany)
        return;
    rozmiar_ = rozmiar;
    const QSize q(DpiScale::Scale(rozmiar.w), DpiScale::Scale(rozmiar.h));
    obszar_->widget()->setMinimumSize(q);
    dialog_->updateGeometry();
    if (QMdiSubWindow* sub = podoknoMdi(dialog_.get())) {
        // Hosted: the sub-window takes the new size (as far as the area shows it).
        if (!sub->isMaximized() && !sub->isMinimized()) {
            QSize s = sub->sizeHint();
            if (QMdiArea* a = sub->mdiArea())
                s = s.boundedTo(a->viewport()->size()).expandedTo(sub->minimumSizeHint());
            sub->resize(s);
        }
    } else {
        dialog_->resize(q);
    }
    // Hidden frames get their resize event only when shown: place the area now so that
    // controls made before the first show stand where their numbers say.
    if (!dialog_->isVisible()) {
        przewijanie_->setGeometry(QRect(QPoint(0, 0), q));
        obszar_->widget()->setGeometry(QRect(QPoint(0, 0), q));
    }
}

QSize OknoBazowe::rozmiarUkladu() const
{
    return QSize(DpiScale::Scale(rozmiar_.w), DpiScale::Scale(rozmiar_.h));
}

OknoBazowe* OknoBazowe::otwierajacy() const
{
    if (!otwierajacy_ || !otwierajacyOkno_)
        return nullptr;
    const auto& v = wszystkieOkna();
    if (std::find(v.begin(), v.end(), otwierajacyOkno_) == v.end() || !otwierajacyOkno_->status())
        return nullptr;
    return otwierajacyOkno_;
}

void OknoBazowe::ustawOtwierajacy(OknoBazowe* o)
{
    if (o == this)
        return;
    otwierajacyOkno_ = o;
    otwierajacy_ = o ? o->uchwyt() : nullptr;
}

void OknoBazowe::oznaczJakoAktywne()
{
    // While a modal window is up the user cannot have chosen it: Qt moved the activation.
    if (status() && !innyModalny(dialog_.get()))
        doHistorii(this);
}

OknoBazowe* OknoBazowe::naWierzchu()
{
    const auto& h = historia();
    for (auto it = h.rbegin(); it != h.rend(); ++it)
        if ((*it)->status() && !(*it)->dialog_->isHidden())
            return *it;
    return nullptr;
}

namespace {

// After a modal window closes, the window system gives the activation back to the frame
// only later; the frame's window area then activates a window of its own choice. Focus is
// set once more when the frame is active again, so the window the user worked in keeps it.
class PoAktywacji : public QObject {
public:
    PoAktywacji(QWidget* ramka, std::function<void()> f) : QObject(ramka), f_(std::move(f))
    {
        ramka->installEventFilter(this);
        // Never waits for good: a frame that stays inactive lets the filter go.
        QTimer::singleShot(3000, this, [this] { deleteLater(); });
    }
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::WindowActivate && f_) {
            auto f = std::move(f_);
            f_ = nullptr;
            QTimer::singleShot(0, QCoreApplication::instance(), f);
            deleteLater();
        }
        return false;
    }
private:
    std::function<void()> f_;
};

} // namespace

void OknoBazowe::przywrocFront()
{
    OknoBazowe* o = naWierzchu();
    if (!o)
        return;
    o->setFocus();
    QPointer<QObject> u = o->uchwyt();
    const auto jeszczeRaz = [o, u] {
        if (u && o->status())
            o->setFocus();
    };
    QTimer::singleShot(0, QCoreApplication::instance(), jeszczeRaz);
    if (QWidget* ramka = o->dialog_->window(); ramka && !ramka->isActiveWindow())
        new PoAktywacji(ramka, jeszczeRaz);
}

Size OknoBazowe::drawingAreaCurrentSize() const
{
    const QWidget* a = obszar_->widget();
    return Size(DpiScale::DeScale(a->width()), DpiScale::DeScale(a->height()));
}

void OknoBazowe::setPosAndSize(Pos p, Size rozmiar)
{
    setSize(rozmiar);
    if (!p.dana)
        return;
    int wysokoscEkranu = 0;
    if (QScreen* s = QGuiApplication::primaryScreen())
        wysokoscEkranu = s->availableGeometry().height();
    const int h = dialog_->frameGeometry().height();
    dialog_->move(DpiScale::Scale(p.x), std::max(0, wysokoscEkranu - DpiScale::Scale(p.y) - h));
}

void OknoBazowe::setTitle(const std::string& tytul)
{
    tytul_ = tytul;
    dialog_->setWindowTitle(qs(tytul));
}

void OknoBazowe::show()
{
    if (!utworzone_)
        create();
    if (zniszczone_)
        return;
    if (!otwierajacy())
        ustawOtwierajacy(naWierzchu());
    if (modalne_) {
        dialog_->setWindowModality(Qt::ApplicationModal);
        dialog_->show();
        doHistorii(this);
        dialog_->raise();
        dialog_->activateWindow();
        auto& k = kolejkaModalnych();
        if (!k.empty()) {
            auto f = std::move(k.front());
            k.pop_front();
            QTimer::singleShot(0, dialog_.get(), [this, f = std::move(f)] {
                zSygnalu("Okno modalne", [&] {
                    if (!status())
                        return;
                    f(*this);
                    if (status())
                        destroy();
                });
            });
        }
        return;
    }
    if (gospodarz())
        gospodarz()(*this);
    else
        dialog_->show();
    // A window just opened is the one the user works in: in front, with the focus; once
    // more after the pending events, which may still activate another window.
    setFocus();
    QPointer<QObject> u = uchwyt_;
    QTimer::singleShot(0, dialog_.get(), [this, u] {
        if (u && status() && naWierzchu() == this)
            setFocus();
    });
}

void OknoBazowe::hide() { dialog_->hide(); }

void OknoBazowe::setFocus()
{
    if (!status() || dialog_->isHidden())
        return;
    doHistorii(this);
    QWidget* d = dialog_.get();
    if (QMdiSubWindow* sub = podoknoMdi(d)) {
        if (sub->isMinimized())
            sub->showNormal();
        if (QMdiArea* a = sub->mdiArea(); a && a->activeSubWindow() != sub)
            a->setActiveSubWindow(sub);
        sub->raise();
    }
    if (!innyModalny(d)) {
        QWidget* ramka = d->window();
        ramka->raise();
        ramka->activateWindow();
    }
    QWidget* f = d->focusWidget();
    if (!f || !f->isVisibleTo(d) || !f->isEnabled()) {
        f = nullptr;
        for (QWidget* w = d->nextInFocusChain(); w && w != d; w = w->nextInFocusChain())
            if (d->isAncestorOf(w) && (w->focusPolicy() & Qt::TabFocus) && w->isEnabled() && w->isVisibleTo(d)) {
                f = w;
                break;
            }
    }
    if (f)
        f->setFocus(Qt::ActiveWindowFocusReason);
}

void OknoBazowe::destroy()
{
    if (zniszczone_)
        return;
    if (domyslny_ > 0)
        wynik_ = 1;
    const bool zPrzodu = naWierzchu() == this;
    zniszczone_ = true;
    zHistorii(this);
    dialog_->hide();
    delete uchwyt_.data();
    // The front goes back to the window this one was opened from; after a modal window
    // to whatever the user worked in (a window opened from it included).
    if (OknoBazowe* o = otwierajacy(); o && zPrzodu && !modalne_) {
        doHistorii(o);
        przywrocFront();
    } else if (modalne_ || zPrzodu) {
        przywrocFront();
    }
    auto& s = samodzielneOkna();
    auto it = std::find_if(s.begin(), s.end(), [this](const auto& p) { return p.get() == this; });
    if (it != s.end()) {
        OknoBazowe* ja = this;
        QTimer::singleShot(0, QCoreApplication::instance(), [ja] {
            auto& v = samodzielneOkna();
            auto j = std::find_if(v.begin(), v.end(), [ja](const auto& p) { return p.get() == ja; });
            if (j != v.end())
                v.erase(j);
        });
    }
}

int OknoBazowe::showModal()
{
    const bool bylo = modalne_;
    modalne_ = true;
    wynik_ = 0;
    show();
    const int w = petlaZdarzen();
    modalne_ = bylo;
    return w;
}

int OknoBazowe::petlaZdarzen()
{
    if (!status())
        return wynik_;
    rt::EVENTLOOP(uchwyt_.data());
    return wynik_;
}

void OknoBazowe::zamknijJakUzytkownik()
{
    if (!status())
        return;
    if (close)
        close();
    else
        zamknij();
}

void OknoBazowe::poZmianieObszaru()
{
    drawingAreaResize();
    resize();
}

OknoBazowe::ZakresDomyslnego::ZakresDomyslnego(OknoBazowe* o)
    : o_(o ? o->dialog_.get() : nullptr), okno_(o)
{
    if (okno_)
        ++okno_->domyslny_;
}

OknoBazowe::ZakresDomyslnego::~ZakresDomyslnego()
{
    if (okno_ && o_)
        --okno_->domyslny_;
}

void OknoBazowe::ustawGospodarza(std::function<void(OknoBazowe&)> g) { gospodarz() = std::move(g); }
std::function<void(OknoBazowe&)> OknoBazowe::gospodarzOkien() { return gospodarz(); }

OknoBazowe* OknoBazowe::samodzielne(std::unique_ptr<OknoBazowe> okno)
{
    OknoBazowe* p = okno.get();
    samodzielneOkna().push_back(std::move(okno));
    return p;
}

void OknoBazowe::poPokazaniuModalnego(std::function<void(OknoBazowe&)> f)
{
    kolejkaModalnych().push_back(std::move(f));
}

std::size_t OknoBazowe::oczekujaceModalne() { return kolejkaModalnych().size(); }

std::vector<OknoBazowe*> OknoBazowe::otwarte()
{
    std::vector<OknoBazowe*> v;
    for (OknoBazowe* o : wszystkieOkna())
        if (o->status())
            v.push_back(o);
    return v;
}

} // namespace gui
