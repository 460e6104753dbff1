// Window frame, drawing area, close handling and the local event loops of modal windows.
#include "gui/OknoBazowe.h"

#include "gui/ObslugaBledow.h"

#include "gui/DpiScale.h"
#include "runtime/UserEvents.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QGuiApplication>
#include <QScreen>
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
        if (QWidget* a = o_->drawingArea() ? o_->drawingArea()->widget() : nullptr)
            a->setGeometry(rect());
    }
private:
    OknoBazowe* o_;
};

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
    auto* obszar = new QWidget(dialog_.get());
    obszar_ = std::make_unique<ObszarRysowania>(obszar, this);
    if (!rozmiar_.dany)
        rozmiar_ = Size(400, 300);
    setSize(rozmiar_);
    wszystkieOkna().push_back(this);
}

OknoBazowe::~OknoBazowe()
{
    auto& w = wszystkieOkna();
    w.erase(std::remove(w.begin(), w.end(), this), w.end());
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
    dialog_->resize(q);
    // Hidden frames get their resize event only when shown: place the area now so that
    // controls made before the first show stand where their numbers say.
    obszar_->widget()->setGeometry(QRect(QPoint(0, 0), q));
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
    if (modalne_) {
        dialog_->setWindowModality(Qt::ApplicationModal);
        dialog_->show();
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
}

void OknoBazowe::hide() { dialog_->hide(); }

void OknoBazowe::setFocus()
{
    dialog_->activateWindow();
    dialog_->raise();
}

void OknoBazowe::destroy()
{
    if (zniszczone_)
        return;
    if (domyslny_ > 0)
        wynik_ = 1;
    zniszczone_ = true;
    dialog_->hide();
    delete uchwyt_.data();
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
