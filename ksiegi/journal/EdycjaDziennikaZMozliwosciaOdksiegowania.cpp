// The un-posting preview editor and its class function by name.
#include "ksiegi/journal/EdycjaDziennikaZMozliwosciaOdksiegowania.h"

#include "ksiegi/journal/ObiektPodgladu.h"

namespace ksiegi {

EdycjaDziennikaZMozliwosciaOdksiegowania::EdycjaDziennikaZMozliwosciaOdksiegowania(const std::string& cTitle,
                                                                                   int nWorkSpace, long nRecno,
                                                                                   corekit::Odswiezalny* oBrowser)
    : EdycjaDziennika(cTitle, nWorkSpace, nRecno, oBrowser)
{
}

bool EdycjaDziennikaZMozliwosciaOdksiegowania::Init()
{
    lMozliwoscOdksiegowania = true;
    return EdycjaDziennika::Init();
}

RT_REGISTER_CLASS("EdycjaDziennikaZMozliwosciaOdksiegowania", [](std::span<const rt::Value> a) -> rt::Value {
    const podglad::Argumenty g(a);
    return podglad::utworz(std::make_unique<EdycjaDziennikaZMozliwosciaOdksiegowania>(g.tytul, g.obszar, g.rekord),
                           "EdycjaDziennikaZMozliwosciaOdksiegowania");
});

} // namespace ksiegi
