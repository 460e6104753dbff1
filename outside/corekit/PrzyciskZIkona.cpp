// Button on a QPushButton; icons by number come from the style's standard pixmaps, the
// shortcut from the one key-code adapter.
#include "corekit/PrzyciskZIkona.h"

#include "gui/ObslugaBledow.h"

#include "gui/Klawisze.h"
#include "gui/OknoBazowe.h"

#include <QApplication>
#include <QPushButton>
#include <QShortcut>
#include <QStyle>

namespace corekit {

namespace {

QIcon ikonaNumer(int n)
{
    QStyle::StandardPixmap p;
    switch (n) {
    case 9: p = QStyle::SP_DialogOkButton; break;
    case 24: p = QStyle::SP_DialogCancelButton; break;
    case 4: p = QStyle::SP_FileDialogDetailedView; break;
    case 6: p = QStyle::SP_FileIcon; break;
    case 8: p = QStyle::SP_FileDialogContentsView; break;
    case 10: p = QStyle::SP_DialogApplyButton; break;
    case 12: p = QStyle::SP_TrashIcon; break;
    default: return {};
    }
    return QApplication::style() ? QApplication::style()->standardIcon(p) : QIcon();
}

} // namespace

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
    przycisk_->setIcon(ikonaNumer(ikona));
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
