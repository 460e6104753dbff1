// Tax-office chooser: the office as its name is typed or chosen from the offices already known to the form.
#include "corekit/PoleUrzeduSkarbowego.h"

namespace corekit {

PoleUrzeduSkarbowego::PoleUrzeduSkarbowego(gui::Kontrolka* parent, gui::Pos pos, gui::Size size) : PoleZwijane(parent, pos, size)
{
    ustawTyp(2);

}

rt::Value PoleUrzeduSkarbowego::pobierzDana() const { return rt::STRTRIM(rt::Value(tekst())); }

} // namespace corekit
