// Link: an underlined caption whose action runs on a click; the window stays as it is.
#pragma once

#include "gui/Kontrolka.h"

#include <string>

class QLabel;

namespace corekit {

class Hyperlacze : public gui::Kontrolka {
public:
    Hyperlacze(gui::Kontrolka* parent, gui::Pos pos, const std::string& napis, gui::Zdarzenie akcja);

    std::string caption() const override { return napis_; }
    // Clicks the link as the user does.
    void kliknij();

    gui::Zdarzenie activate;

protected:
    gui::Size domyslnyRozmiar() const override;

private:
    QLabel* etykieta_;
    std::string napis_;
};

} // namespace corekit
