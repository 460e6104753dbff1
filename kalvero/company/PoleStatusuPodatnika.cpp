// Taxpayer-status drop-down.
#include "kalvero/company/PoleStatusuPodatnika.h"

namespace kalvero {

namespace {
gui::Pos nizej(gui::Pos p) { return p.dana ? gui::Pos(p.x, p.y - 180) : p; }
gui::Size wyzej(gui::Size s) { return s.dany ? gui::Size(s.w, s.h + 180) : s; }
} // namespace

PoleStatusuPodatnika::PoleStatusuPodatnika(gui::Kontrolka* parent, gui::Pos pos, gui::Size size)
    : PoleZwijane(parent, nizej(pos), wyzej(size))
{
}

void PoleStatusuPodatnika::create(const rt::Value& pomoc)
{
    PoleZwijane::create(pomoc);
    addItem("", std::string(" "));
    addItem("w stanie likwidacji", std::string("L"));
    addItem("w trakcie postępowania restrukturyzacyjnego", std::string("R"));
    addItem("w stanie upadłości", std::string("U"));
    addItem("w spadku", std::string("S"));
    ustawDana(std::string(" "));
}

} // namespace kalvero
