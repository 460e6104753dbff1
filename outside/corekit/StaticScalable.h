// Panel: a container of controls with its own form coordinates (children count from its
// lower-left corner). The owner argument is kept for the callers that pass one.
#pragma once

#include "gui/Kontrolka.h"

#include <string>

class QFrame;

namespace corekit {

class StaticScalable : public gui::Kontrolka {
public:
    StaticScalable(gui::Kontrolka* parent, gui::Pos pos, gui::Size size);
    StaticScalable(gui::Kontrolka* parent, const void* owner, gui::Pos pos, gui::Size size);

    void setCaption(const std::string& tekst) override { caption_ = tekst; }
    std::string caption() const override { return caption_; }
    // Stops repainting while many children change; false resumes it.
    void lockUpdate(bool l);
    void clipChildren(bool) {}

    gui::Zdarzenie lbClick;   // left click on the panel

private:
    void zbuduj();
    std::string caption_;
};

} // namespace corekit
