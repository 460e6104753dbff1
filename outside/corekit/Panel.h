// Panel: a container whose content may be taller than itself; arrange() fits the inner
// area to the content and scrolls it.
#pragma once

#include "gui/Kontrolka.h"

class QScrollArea;

namespace corekit {

class Panel : public gui::Kontrolka {
public:
    Panel(gui::Kontrolka* parent, gui::Pos pos, gui::Size size);
    // Makes the inner area as high as the highest control (never lower than the panel),
    // so that form rows keep their y from the bottom, and shows a scroll bar when needed.
    void arrange();

protected:
    QWidget* kontenerDzieci() const override { return wnetrze_; }
    void poZmianieRozmiaru() override;

private:
    QScrollArea* przewijanie_;
    QWidget* wnetrze_;
    int wysokoscTresci_ = 0;
};

} // namespace corekit
