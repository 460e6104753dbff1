// Spin field on a QSpinBox; the direction of a user's change picks `up` or `down`.
#include "corekit/PoleObrotowe.h"

#include <QSignalBlocker>
#include <QSpinBox>

namespace corekit {

PoleObrotowe::PoleObrotowe(gui::Kontrolka* parent, gui::Pos pos, gui::Size size)
    : Kontrolka(parent, pos, size), pole_(new QSpinBox)
{
    zainstaluj(pole_);
    ostatnia_ = pole_->value();
    QObject::connect(pole_, &QSpinBox::valueChanged, pole_, [this](int nowa) {
        zSygnalu("Pole obrotowe", [&] {
            const int poprzednia = ostatnia_;
            if (nowa == poprzednia)
                return;
            ostatnia_ = nowa;
            poZmianieUzytkownika(rt::Value(rt::Decimal(poprzednia)));
        });
    });
}

void PoleObrotowe::Ustaw(int minimum, int maksimum)
{
    const QSignalBlocker blokada(pole_);
    pole_->setRange(minimum, maksimum);
    ostatnia_ = pole_->value();
}

int PoleObrotowe::minimum() const { return pole_->minimum(); }
int PoleObrotowe::maksimum() const { return pole_->maximum(); }

void PoleObrotowe::ustawDana(const rt::Value& v)
{
    const QSignalBlocker blokada(pole_);
    pole_->setValue(v.isNumber() ? static_cast<int>(v.asNumber().round(0).toInt64()) : pole_->minimum());
    ostatnia_ = pole_->value();
}

rt::Value PoleObrotowe::pobierzDana() const { return rt::Decimal(wartosc()); }

void PoleObrotowe::poZmianieUzytkownika(const rt::Value& poprzednia)
{
    Kontrolka::poZmianieUzytkownika(poprzednia);
    const int nowa = wartosc();
    const rt::Decimal byla = poprzednia.isNumber() ? poprzednia.asNumber() : rt::Decimal(nowa);
    if (rt::Decimal(nowa) > byla)
        up(nowa);
    else if (rt::Decimal(nowa) < byla)
        down(nowa);
}

int PoleObrotowe::wartosc() const { return pole_->value(); }

QWidget* PoleObrotowe::widgetFokusu() const { return pole_; }

void PoleObrotowe::krokWGore() { pole_->stepUp(); }
void PoleObrotowe::krokWDol() { pole_->stepDown(); }

} // namespace corekit
