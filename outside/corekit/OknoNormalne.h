// Non-modal child window of the program: shown beside the others (in the main window's
// area when the program has one); show() returns at once.
#pragma once

#include "gui/OknoBazowe.h"

namespace corekit {

class OknoNormalne : public gui::OknoBazowe {
public:
    OknoNormalne(gui::Size rozmiar, const std::string& tytul, QWidget* rodzic = nullptr);
};

} // namespace corekit
