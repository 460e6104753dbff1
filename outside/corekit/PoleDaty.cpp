// Date field: three edit lines with dots between them; a change by the user in any part
// that changes the date runs dataZmieniona and bZmiana.
#include "corekit/PoleDaty.h"

#include "gui/ObslugaBledow.h"

#include "gui/DpiScale.h"

#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>

namespace corekit {

CzescDaty::CzescDaty(gui::Kontrolka* parent, gui::Pos pos, gui::Size size, int cyfry)
    : Kontrolka(parent, pos, size), cyfry_(cyfry)
{
    edycja_ = new QLineEdit;
    edycja_->setMaxLength(cyfry);
    edycja_->setValidator(new QIntValidator(0, cyfry == 4 ? 9999 : 99, edycja_));
    edycja_->setAlignment(Qt::AlignCenter);
    zainstaluj(edycja_);
}

QWidget* CzescDaty::widgetFokusu() const { return edycja_; }

void CzescDaty::ustawDana(const rt::Value& v)
{
    int n = 0;
    if (v.isNumber())
        n = static_cast<int>(v.asNumber().toInt64());
    else if (v.isText())
        n = QString::fromStdString(v.asText()).trimmed().toInt();
    if (n <= 0)
        edycja_->clear();
    else
        edycja_->setText(QStringLiteral("%1").arg(n, cyfry_, 10, QLatin1Char('0')));
}

rt::Value CzescDaty::pobierzDana() const
{
    const QString t = edycja_->text().trimmed();
    if (t.isEmpty())
        return {};
    return rt::Value(t.toInt());
}

int CzescDaty::liczba() const { return edycja_->text().trimmed().toInt(); }

PoleDaty::PoleDaty(gui::Kontrolka* parent, gui::Pos pos, gui::Size size) : Kontrolka(parent, pos, size)
{
    auto* ramka = new QWidget;
    zainstaluj(ramka);
    Pole.nowa(3);
    Pole[1] = new CzescDaty(this, gui::Pos(0, 0), gui::Size(22, 20), 2);
    Pole[2] = new CzescDaty(this, gui::Pos(27, 0), gui::Size(22, 20), 2);
    Pole[3] = new CzescDaty(this, gui::Pos(54, 0), gui::Size(42, 20), 4);
    for (int i = 1; i <= 2; ++i) {
        auto* kropka = new QLabel(QStringLiteral("."), ramka);
        kropka->setObjectName(QStringLiteral("kropka%1").arg(i));
    }
    rozmiescCzesci();
    for (int i = 1; i <= 3; ++i)
        QObject::connect(Pole[i]->edycja(), &QLineEdit::editingFinished, ramka, [this] {
            zSygnalu("Pole daty", [this] {
                if (!(pobierzDana() == ostatnia_))
                    poZmianieUzytkownika(ostatnia_);
            });
        });
    ostatnia_ = pobierzDana();
}

void PoleDaty::poZmianieRozmiaru() { rozmiescCzesci(); }

// Parts share the field's width 22 : 22 : 42 with 5 for each dot, at any height.
void PoleDaty::rozmiescCzesci()
{
    if (Pole.size() != 3)
        return;
    const gui::Size s = currentSize();
    if (bezDnia_) {
        const int w = std::max(s.w, 40);
        const int wm = (w - 5) * 22 / 64;
        Pole[2]->setPosAndSize(gui::Pos(0, 0), gui::Size(wm, s.h));
        Pole[3]->setPosAndSize(gui::Pos(wm + 5, 0), gui::Size(w - 5 - wm, s.h));
        const int h = gui::DpiScale::Scale(s.h);
        if (auto* k = widget()->findChild<QLabel*>(QStringLiteral("kropka1")))
            k->hide();
        if (auto* k = widget()->findChild<QLabel*>(QStringLiteral("kropka2")))
            k->setGeometry(gui::DpiScale::Scale(wm), 0, gui::DpiScale::Scale(5), h);
        return;
    }
    const int w = std::max(s.w, 60);
    const int jednostka = std::max(1, (w - 10) * 100 / 86);
    const int wd = 22 * jednostka / 100;
    const int wr = w - 10 - 2 * wd;
    Pole[1]->setPosAndSize(gui::Pos(0, 0), gui::Size(wd, s.h));
    Pole[2]->setPosAndSize(gui::Pos(wd + 5, 0), gui::Size(wd, s.h));
    Pole[3]->setPosAndSize(gui::Pos(2 * wd + 10, 0), gui::Size(wr, s.h));
    const int h = gui::DpiScale::Scale(s.h);
    if (auto* k = widget()->findChild<QLabel*>(QStringLiteral("kropka1")))
        k->setGeometry(gui::DpiScale::Scale(wd), 0, gui::DpiScale::Scale(5), h);
    if (auto* k = widget()->findChild<QLabel*>(QStringLiteral("kropka2")))
        k->setGeometry(gui::DpiScale::Scale(2 * wd + 5), 0, gui::DpiScale::Scale(5), h);
}

void PoleDaty::tylkoMiesiacIRok()
{
    bezDnia_ = true;
    if (Pole.size() == 3)
        Pole[1]->hide();
    rozmiescCzesci();
}

QWidget* PoleDaty::widgetFokusu() const { return Pole.size() == 3 ? Pole[bezDnia_ ? 2 : 1]->widgetFokusu() : widget(); }

void PoleDaty::ustawDana(const rt::Value& v)
{
    rt::Date d;
    if (v.isDate())
        d = v.asDate();
    else if (v.isText())
        d = rt::PARSUJDATE(v.asText());
    if (d.empty()) {
        for (int i = 1; i <= 3; ++i)
            Pole[i]->ustawDana({});
    } else {
        Pole[1]->ustawDana(d.day());
        Pole[2]->ustawDana(d.month());
        Pole[3]->ustawDana(d.year());
    }
    ostatnia_ = pobierzDana();
}

bool PoleDaty::czyPusta() const
{
    return Pole[1]->pobierzDana().isNil() && Pole[2]->pobierzDana().isNil() && Pole[3]->pobierzDana().isNil();
}

rt::Date PoleDaty::data() const
{
    if (czyPusta())
        return {};
    return rt::Date::make(Pole[3]->liczba(), Pole[2]->liczba(), Pole[1]->liczba()).value_or(rt::Date());
}

rt::Value PoleDaty::pobierzDana() const { return data(); }

bool PoleDaty::czyPoprawna() const
{
    if (czyPusta())
        return mozeBycPuste_;
    return !data().empty();
}

void PoleDaty::poZmianieUzytkownika(const rt::Value& poprzedniaRef)
{
    // The reference may be ostatnia_ itself, which changes below.
    const rt::Value poprzednia = poprzedniaRef;
    ostatnia_ = pobierzDana();
    Kontrolka::poZmianieUzytkownika(poprzednia);
    dataZmieniona(ostatnia_, poprzednia);
}

} // namespace corekit
