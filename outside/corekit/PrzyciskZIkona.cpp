// Button on a QPushButton; icons by number come from the program's icon table, the
// shortcut from the one key-code adapter.
#include "corekit/PrzyciskZIkona.h"

#include "corekit/BitmapaIkony.h"

#include "gui/ObslugaBledow.h"

#include "gui/Klawisze.h"
#include "gui/OknoBazowe.h"

#include <QPushButton>
#include <QShortcut>

namespace corekit {

PrzyciskZIkona::PrzyciskZIkona(gui::Kontrolka* parent, gui::Pos pos, gui::Size size, const std::string& napis, int ikona)
    : Kontrolka(parent, pos, size)
{
    przycisk_ = new QPushButton(gui::qs(napis));
    przycisk_->setAutoDefault(false);
    ustawIkone(ikona);
    zainstaluj(przycisk_);
    QObject::connect(przycisk_, &QPushButton::clicked, przycisk_, [this] {
        zSygnalu("Przycisk", [this] { poKliknieciu(); });
    });
}

void PrzyciskZIkona::ustawIkone(int ikona)
{
    ikona_ = ikona;
    przycisk_->setIcon(BitmapaIkony::ikona(ikona));
}

void PrzyciskZIkona::setCaption(const std::string& tekst) { przycisk_->setText(gui::qs(tekst)); }

std::string PrzyciskZIkona::caption() const { return gui::ss(przycisk_->text()); }

void PrzyciskZIkona::setDefault(bool d)
{
    domyslny_ = d;
    przycisk_->setDefault(d);
}

void PrzyciskZIkona::ustawSkrotKlawiszowy(int kod)
{
    skrot_ = kod;
    delete skrotQt_;
    skrotQt_ = nullptr;
    const QKeySequence k = gui::Klawisze::sekwencja(kod);
    if (k.isEmpty())
        return;
    QWidget* okno = przycisk_->window();
    skrotQt_ = new QShortcut(k, okno ? okno : przycisk_);
    skrotQt_->setContext(Qt::WindowShortcut);
    QObject::connect(skrotQt_, &QShortcut::activated, przycisk_, [this] { nacisnij(); });
}

void PrzyciskZIkona::nacisnij()
{
    if (przycisk_->isEnabled() && isVisible())
        przycisk_->click();
}

void PrzyciskZIkona::poKliknieciu()
{
    if (przedAktywacja && !przedAktywacja(*this))
        return;
    gui::OknoBazowe* o = okno();
    gui::OknoBazowe::ZakresDomyslnego zakres(domyslny_ ? o : nullptr);
    if (activate)
        activate();
    else if (domyslny_ && o)
        o->destroy();
}

} // namespace corekit
