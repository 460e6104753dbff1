// The preview editor of a posted document and its class function by name.
#include "ksiegi/journal/EdycjaDziennika.h"

#include "ksiegi/journal/ObiektPodgladu.h"

namespace ksiegi {

bool EdycjaDziennika::Init()
{
    lPodglad = true;
    return EdycjaWpisu::Init();
}

RT_REGISTER_CLASS("EdycjaDziennika", [](std::span<const rt::Value> a) -> rt::Value {
    const podglad::Argumenty g(a);
    return podglad::utworz(std::make_unique<EdycjaDziennika>(g.tytul, g.obszar, g.rekord, nullptr, g.data),
                           "EdycjaDziennika");
});

} // namespace ksiegi
