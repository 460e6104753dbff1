// Modal dialog: new({w, h}, title), create, controls on drawingArea(), then show() and the
// caller waits with petlaZdarzen() (EVENTLOOP on uchwyt()), or showModal() for both,
// answering 1 when the default button ended it. destroy() ends the wait.
#pragma once

#include "gui/OknoBazowe.h"

namespace corekit {

class OknoModalne : public gui::OknoBazowe {
public:
    OknoModalne(gui::Size rozmiar, const std::string& tytul, QWidget* rodzic = nullptr);
    bool lPokazPomoc = false;   // a help button in the frame
};

} // namespace corekit
