// The control protocol: ownership tree, placement through Pozycja, values and blocks.
#include "gui/Kontrolka.h"

#include "gui/DpiScale.h"
#include "gui/Klawisze.h"
#include "gui/ObslugaBledow.h"
#include "gui/OknoBazowe.h"

#include <QAbstractButton>
#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPalette>

#include <QRegularExpression>

#include <algorithm>
#include <cstdlib>

namespace gui {

QString qs(const std::string& s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }
std::string ss(const QString& s) { return s.toUtf8().toStdString(); }

// Watches the control's widgets: children follow the container's height (their y counts
// from its bottom edge), focus loss and keys reach the blocks.
class StrazKontrolki : public QObject {
public:
    explicit StrazKontrolki(Kontrolka* k) : k_(k) {}
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (k_->niszczona_)
            return false;
        switch (e->type()) {
        case QEvent::Resize:
            if (o == k_->kontenerDzieci()) {
                zSygnalu("Zmiana rozmiaru", [this] {
                    k_->rozmiescDzieci();
                    k_->poZmianieRozmiaru();
                    k_->resize();
                });
            }
            break;
        case QEvent::FocusOut:
            if (o == k_->widgetFokusu())
                zSygnalu("Utrata fokusu", [this] { k_->naZdarzenieFokusu(); });
            break;
        case QEvent::KeyPress:
            if (o == k_->widgetFokusu() && k_->keyBoard) {
                const int kod = Klawisze::kod(*static_cast<QKeyEvent*>(e));
                if (kod != 0)
                    zSygnalu("Klawisz", [&] { k_->keyBoard(kod); });
            }
            break;
        default:
            break;
        }
        return false;
    }
private:
    Kontrolka* k_;
};

Kontrolka::Kontrolka(Kontrolka* parent, Pos pos, Size size)
    : parent_(parent), pos_(pos.dana ? pos : Pos(0, 0)), size_(size)
{
    if (!parent_)
        throw rt::Error("Kontrolka bez rodzica");
    okno_ = parent_->okno_;
    parent_->dzieci_.emplace_back(this);
    straz_ = std::make_unique<StrazKontrolki>(this);
}

Kontrolka::Kontrolka(QWidget* gotowy, OknoBazowe* okno) : okno_(okno), widget_(gotowy)
{
    zarzadzanaGeometria_ = true;
    straz_ = std::make_unique<StrazKontrolki>(this);
    gotowy->installEventFilter(straz_.get());
}

Kontrolka::Kontrolka(Kontrolka* parent, QWidget* zarzadzany) : parent_(parent), widget_(zarzadzany)
{
    if (!parent_)
        throw rt::Error("Kontrolka bez rodzica");
    okno_ = parent_->okno_;
    parent_->dzieci_.emplace_back(this);
    zarzadzanaGeometria_ = true;
    straz_ = std::make_unique<StrazKontrolki>(this);
    zarzadzany->installEventFilter(straz_.get());
}

Kontrolka::~Kontrolka()
{
    niszczona_ = true;
    // Children first, newest first, so that each takes its widget out of ours.
    while (!dzieci_.empty()) {
        std::unique_ptr<Kontrolka> d = std::move(dzieci_.back());
        dzieci_.pop_back();
        d.reset();
    }
    straz_.reset();
    delete widget_.data();
}

QWidget* Kontrolka::rodzicWidget() const
{
    return parent_ ? parent_->kontenerDzieci() : nullptr;
}

namespace {

// A field takes its name from the label before it on its row (or just above it), as a
// screen reader announces it: the label becomes its buddy and its text the field's
// accessible name. Buttons and check boxes carry their own text.
bool nazywalne(const QWidget* w)
{
    return w && !qobject_cast<const QLabel*>(w) && !qobject_cast<const QAbstractButton*>(w) &&
           w->accessibleName().isEmpty();
}

QString tekstEtykiety(const QLabel* l)
{
    QString t = l->text();
    t.remove(QLatin1Char('&'));
    t = t.trimmed();
    if (t.endsWith(QLatin1Char(':')))
        t.chop(1);
    return t.trimmed();
}

// How well a label at `e` labels a field at `p` (siblings' geometries): lower is better,
// negative when it does not.
int odlegloscEtykiety(const QRect& e, const QRect& p)
{
    const int srodek = e.center().y();
    if (srodek >= p.top() - 2 && srodek <= p.bottom() + 2 && e.right() <= p.left() + 2 && p.left() - e.right() < 200)
        return p.left() - e.right();   // on the row, to the left
    if (e.bottom() <= p.top() + 2 && p.top() - e.bottom() < 24 && std::abs(e.left() - p.left()) <= 10)
        return 1000 + p.top() - e.bottom();   // just above, aligned
    return -1;
}

void nazwij(QLabel* etykieta, QWidget* pole, QWidget* fokus)
{
    const QString nazwa = tekstEtykiety(etykieta);
    if (nazwa.isEmpty())
        return;
    etykieta->setBuddy(fokus ? fokus : pole);
    pole->setAccessibleName(nazwa);
    if (fokus && fokus != pole)
        fokus->setAccessibleName(nazwa);
}

} // namespace

void Kontrolka::zainstaluj(QWidget* w)
{
    widget_ = w;
    if (QWidget* pw = rodzicWidget(); pw && w->parentWidget() != pw)
        w->setParent(pw);
    w->installEventFilter(straz_.get());
    if (widgetFokusu() && widgetFokusu() != w)
        widgetFokusu()->installEventFilter(straz_.get());
    zastosujGeometrie();
    w->setVisible(!ukryta_);
    // The labels made just before a field name it (the nearest becomes its buddy), else
    // its caption or its group frame's; a label made after its field names it from the
    // label's side.
    nadajNazweDostepna();
    nazwijZEtykiety();
}

void Kontrolka::nazwijZEtykiety()
{
    if (!parent_ || !widget_)
        return;
    auto* etykieta = qobject_cast<QLabel*>(widget_.data());
    if (!etykieta && !nazywalne(widget_))
        return;
    // The best partner among the siblings made so far: a free label for a field, an
    // unnamed field for a label.
    int najlepsza = -1;
    Kontrolka* partner = nullptr;
    for (const auto& d : parent_->dzieci_) {
        Kontrolka* k = d.get();
        if (k == this || !k->widget_)
            continue;
        auto* l = qobject_cast<QLabel*>(k->widget_.data());
        int o = -1;
        if (etykieta && !l && nazywalne(k->widget_))
            o = odlegloscEtykiety(etykieta->geometry(), k->widget_->geometry());
        else if (!etykieta && l && !l->buddy())
            o = odlegloscEtykiety(l->geometry(), widget_->geometry());
        if (o >= 0 && (najlepsza < 0 || o < najlepsza)) {
            najlepsza = o;
            partner = k;
        }
    }
    if (!partner)
        return;
    if (etykieta)
        nazwij(etykieta, partner->widget_, partner->widgetFokusu());
    else
        nazwij(qobject_cast<QLabel*>(partner->widget_.data()), widget_, widgetFokusu());
}

namespace {

QString bezSkrotu(QString t)
{
    t.remove(QRegularExpression(QStringLiteral("&(?!&)")));
    t = t.simplified();
    while (t.endsWith(QLatin1Char(':')))
        t.chop(1);
    return t.trimmed();
}

} // namespace

void Kontrolka::nadajNazweDostepna()
{
    QWidget* w = widget_;
    if (!w || qobject_cast<QLabel*>(w) || qobject_cast<QGroupBox*>(w))
        return;
    // A name the form gave itself stays.
    if (!w->accessibleName().isEmpty() && !nazwaWlasna_)
        return;
    QString n;
    QWidget* f = widgetFokusu();
    if (auto* b = qobject_cast<QAbstractButton*>(f ? f : w))
        n = bezSkrotu(b->text());
    if (n.isEmpty() && parent_) {
        // The labels made just before this control, top one first.
        const auto& rodzenstwo = parent_->dzieci_;
        auto it = std::find_if(rodzenstwo.begin(), rodzenstwo.end(), [this](const auto& p) { return p.get() == this; });
        QStringList czesci;
        const Kontrolka* nizsza = nullptr;
        while (it != rodzenstwo.begin() && czesci.size() < 2) {
            --it;
            auto* l = qobject_cast<QLabel*>((*it)->widget_.data());
            if (!l || l->text().trimmed().isEmpty())
                break;
            if (nizsza && (std::abs((*it)->pos_.x - nizsza->pos_.x) > 2 || std::abs((*it)->pos_.y - nizsza->pos_.y) > 25))
                break;
            // Made just before is not enough: a field made before its own label would take
            // the previous row's; the label must stand beside it or just above.
            if (!nizsza && odlegloscEtykiety(l->geometry(), w->geometry()) < 0)
                break;
            // The label nearest the field is its buddy: readers and the keyboard find the
            // field through it.
            if (!nizsza && !l->buddy())
                l->setBuddy(f ? f : w);
            czesci.prepend(l->text());
            nizsza = it->get();
        }
        n = bezSkrotu(czesci.join(QLatin1Char(' ')));
    }
    if (n.isEmpty() && w->toolTip().size() > 0 && qobject_cast<QAbstractButton*>(w))
        n = bezSkrotu(w->toolTip());
    if (n.isEmpty()) {
        for (const Kontrolka* p = parent_; p && n.isEmpty(); p = p->parent_)
            if (auto* g = qobject_cast<const QGroupBox*>(p->widget_.data()))
                n = bezSkrotu(g->title());
    }
    if (n.isEmpty())
        return;
    nazwaWlasna_ = true;
    w->setAccessibleName(n);
    if (f && f != w)
        f->setAccessibleName(n);
}

std::string Kontrolka::nazwaDostepna() const
{
    return widget_ ? ss(widget_->accessibleName()) : std::string();
}

void Kontrolka::zSygnalu(std::string_view gdzie, const std::function<void()>& fn) const
{
    if (!niszczona_)
        gui::zSygnalu(gdzie, fn);
}

void Kontrolka::sledzFokus(QWidget* w)
{
    if (w)
        w->installEventFilter(straz_.get());
}

Size Kontrolka::domyslnyRozmiar() const
{
    if (!widget_)
        return Size(100, 20);
    const QSize h = widget_->sizeHint();
    if (!h.isValid())
        return Size(100, 20);
    return Size(DpiScale::DeScale(h.width()), DpiScale::DeScale(h.height()));
}

void Kontrolka::zastosujGeometrie()
{
    if (zarzadzanaGeometria_ || !widget_ || !parent_)
        return;
    QWidget* pw = rodzicWidget();
    if (!pw)
        return;
    const Size s = efektywnyRozmiar();
    widget_->setGeometry(dopasuj(Pozycja::naQt(pos_, s, pw->height())));
}

void Kontrolka::rozmiescDzieci()
{
    for (auto& d : dzieci_)
        d->zastosujGeometrie();
}

void Kontrolka::create(const rt::Value& pomoc)
{
    if (pomoc.isNumber())
        helpLink = pomoc;
    else if (pomoc.isText() && widget_)
        widget_->setToolTip(qs(pomoc.asText()));
    ustawTabStop(tabStop);
    utworzona_ = true;
    nadajNazweDostepna();
}

void Kontrolka::ustawDana(const rt::Value& v) { dana_ = v; }
rt::Value Kontrolka::pobierzDana() const { return dana_; }

void Kontrolka::wprowadz(const rt::Value& v)
{
    const rt::Value poprzednia = pobierzDana();
    ustawDana(v);
    if (!(pobierzDana() == poprzednia))
        poZmianieUzytkownika(poprzednia);
}

void Kontrolka::poZmianieUzytkownika(const rt::Value& poprzednia)
{
    bZmiana(poprzednia, pobierzDana());
}

void Kontrolka::naZdarzenieFokusu()
{
    killInputFocus();
}

void Kontrolka::enable()
{
    wlaczona_ = true;
    if (widget_)
        widget_->setEnabled(true);
}

void Kontrolka::disable()
{
    wlaczona_ = false;
    if (widget_)
        widget_->setEnabled(false);
}

void Kontrolka::show()
{
    ukryta_ = false;
    if (widget_)
        widget_->setVisible(true);
    if (oNapis && oNapis != this)
        oNapis->show();
}

void Kontrolka::hide()
{
    ukryta_ = true;
    if (widget_)
        widget_->setVisible(false);
    if (oNapis && oNapis != this)
        oNapis->hide();
}

void Kontrolka::setPos(Pos p, bool odswiez)
{
    pos_ = p.dana ? p : Pos(0, 0);
    zastosujGeometrie();
    if (odswiez && widget_)
        widget_->update();
}

void Kontrolka::setSize(Size s, bool odswiez)
{
    size_ = s;
    zastosujGeometrie();
    if (odswiez && widget_)
        widget_->update();
}

void Kontrolka::setPosAndSize(Pos p, Size s, bool odswiez)
{
    pos_ = p.dana ? p : Pos(0, 0);
    setSize(s, odswiez);
}

Size Kontrolka::currentSize() const
{
    if (zarzadzanaGeometria_ && widget_)
        return Size(DpiScale::DeScale(widget_->width()), DpiScale::DeScale(widget_->height()));
    return efektywnyRozmiar();
}

Size Kontrolka::efektywnyRozmiar() const
{
    return size_.dany ? size_ : domyslnyRozmiar();
}

void Kontrolka::setCaption(const std::string& tekst)
{
    if (widget_)
        widget_->setWindowTitle(qs(tekst));
}

std::string Kontrolka::caption() const
{
    return widget_ ? ss(widget_->windowTitle()) : std::string();
}

void Kontrolka::setFocus()
{
    if (QWidget* w = widgetFokusu())
        w->setFocus(Qt::OtherFocusReason);
}

bool Kontrolka::hasFocus() const
{
    QWidget* w = widgetFokusu();
    return w && w->hasFocus();
}

void Kontrolka::ustawTabStop(bool t)
{
    tabStop = t;
    if (QWidget* w = widgetFokusu()) {
        if (!t)
            w->setFocusPolicy(w->focusPolicy() == Qt::NoFocus ? Qt::NoFocus : Qt::ClickFocus);
        else if (w->focusPolicy() == Qt::ClickFocus)
            w->setFocusPolicy(Qt::StrongFocus);
    }
}

void Kontrolka::wymagane(bool w)
{
    wymagane_ = w;
    if (widget_)
        widget_->setProperty("wymagane", w);
}

void Kontrolka::invalidateRect()
{
    if (widget_)
        widget_->update();
}

void Kontrolka::setColorBG(int kolor)
{
    if (!widget_)
        return;
    QColor c;
    if (kolor >= 16777216) {
        const int rgb = kolor - 16777216;
        c = QColor(rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF);
    } else {
        c = kolor == 0 ? QColor(Qt::white) : QColor(Qt::black);
    }
    QPalette p = widget_->palette();
    p.setColor(QPalette::Window, c);
    widget_->setPalette(p);
    widget_->setAutoFillBackground(true);
}

void Kontrolka::destroy()
{
    if (!parent_)
        throw rt::Error("Obszaru okna nie niszczy się osobno");
    parent_->odlacz(this);   // deletes this
}

void Kontrolka::odlacz(Kontrolka* k)
{
    if (niszczona_)
        return;
    auto it = std::find_if(dzieci_.begin(), dzieci_.end(), [k](const auto& p) { return p.get() == k; });
    if (it == dzieci_.end())
        return;
    std::unique_ptr<Kontrolka> d = std::move(*it);
    dzieci_.erase(it);
    d.reset();
}

OknoBazowe* Kontrolka::okno() const { return okno_; }

std::vector<Kontrolka*> Kontrolka::childList() const
{
    std::vector<Kontrolka*> v;
    v.reserve(dzieci_.size());
    for (const auto& d : dzieci_)
        v.push_back(d.get());
    return v;
}

} // namespace gui
