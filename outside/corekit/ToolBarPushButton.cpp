// Tool-bar button on a flat QToolButton.
#include "corekit/ToolBarPushButton.h"

#include "corekit/ToolBar.h"

#include <QToolButton>

namespace corekit {

ToolBarPushButton::ToolBarPushButton(gui::Kontrolka* pasek) : Kontrolka(pasek)
{
    przycisk_ = new QToolButton;
    przycisk_->setAutoRaise(true);
    przycisk_->setIconSize(QSize(24, 24));
    QObject::connect(przycisk_, &QToolButton::clicked, przycisk_, [this] {
        zSygnalu("Przycisk paska narzędzi", [this] { activate(); });
    });
    zainstaluj(przycisk_);
}

gui::Size ToolBarPushButton::efektywnyRozmiar() const
{
    const int b = ToolBar::buttonSize();
    return gui::Size(nWidth > 0 ? nWidth : b, podanyRozmiar().dany ? podanyRozmiar().h : b);
}

void ToolBarPushButton::ustawBitmape(const Bitmapa& b)
{
    bitmapa_ = b;
    przycisk_->setIcon(QIcon(b.obraz()));
    przycisk_->setText({});
}

void ToolBarPushButton::setCaption(const std::string& tekst) { przycisk_->setText(gui::qs(tekst)); }

std::string ToolBarPushButton::caption() const { return gui::ss(przycisk_->text()); }

void ToolBarPushButton::ustawPodpowiedz(const std::string& tekst)
{
    helpLink = rt::Value(tekst);
    przycisk_->setToolTip(gui::qs(tekst));
    // A button showing only its icon is known by its hint to screen readers and the roads.
    przycisk_->setAccessibleName(gui::qs(tekst));
}

std::string ToolBarPushButton::podpowiedz() const { return helpLink.isText() ? helpLink.asText() : std::string(); }

void ToolBarPushButton::nacisnij()
{
    if (!isEnabled() || !isVisible())
        return;
    przycisk_->click();
}

} // namespace corekit
