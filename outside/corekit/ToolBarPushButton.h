// Button of a tool bar: a bitmap (or a text), a hint shown as its tool tip and its
// `activate` block.
#pragma once

#include "corekit/Bitmapa.h"
#include "gui/Kontrolka.h"

#include <string>

class QToolButton;

namespace corekit {

class ToolBarPushButton : public gui::Kontrolka {
public:
    // Made on a tool bar; its width is nWidth, or the bar's button size when 0.
    ToolBarPushButton(gui::Kontrolka* pasek);

    void ustawBitmape(const Bitmapa& b);
    const Bitmapa& bitmapa() const { return bitmapa_; }
    void setCaption(const std::string& tekst) override;
    std::string caption() const override;
    // The hint (helpLink) shown to the user.
    void ustawPodpowiedz(const std::string& tekst);
    std::string podpowiedz() const;

    // Presses the button as a click does (nothing when disabled or hidden).
    void nacisnij();

    gui::Zdarzenie activate;
    int nWidth = 0;
    int drawMode = 1;
    int options = 0;

protected:
    gui::Size efektywnyRozmiar() const override;

private:
    QToolButton* przycisk_;
    Bitmapa bitmapa_;
};

} // namespace corekit
