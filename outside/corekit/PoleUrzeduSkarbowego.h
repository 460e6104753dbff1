// Tax-office chooser: the office as its name is typed or chosen from the offices already known to the form.
#pragma once

#include "corekit/PoleZwijane.h"

namespace corekit {

class PoleUrzeduSkarbowego : public PoleZwijane {
public:
    PoleUrzeduSkarbowego(gui::Kontrolka* parent, gui::Pos pos, gui::Size size = {});
    rt::Value pobierzDana() const override;   // the text in the box, trimmed
};

} // namespace corekit
