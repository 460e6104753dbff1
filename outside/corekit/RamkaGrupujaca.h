// Group frame: a captioned box; the controls inside stand relative to the frame.
#pragma once

#include "gui/Kontrolka.h"

#include <string>

class QGroupBox;

namespace corekit {

class RamkaGrupujaca : public gui::Kontrolka {
public:
    RamkaGrupujaca(gui::Kontrolka* parent, gui::Pos pos, gui::Size size, const std::string& napis = {});
    void setCaption(const std::string& tekst) override;
    std::string caption() const override;

private:
    QGroupBox* ramka_;
};

} // namespace corekit
