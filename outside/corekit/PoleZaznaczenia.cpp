// Check box on a QCheckBox; only the user's clicks (and wprowadz) run the blocks.
#include "corekit/PoleZaznaczenia.h"

#include "gui/ObslugaBledow.h"

#include <QCheckBox>

namespace corekit {

PoleZaznaczenia::PoleZaznaczenia(gui::Kontrolka* parent, gui::Pos pos, const std::string& napis)
    : Kontrolka(parent, pos)
{
    zbuduj(napis);
}

PoleZaznaczenia::PoleZaznaczenia(gui::Kontrolka* parent, gui::Pos pos, gui::Size size, const std::string& napis)
    : Kontrolka(parent, pos, size)
{
    zbuduj(napis);
}

void PoleZaznaczenia::zbuduj(const std::string& napis)
{
    pole_ = new QCheckBox(gui::qs(napis));
    zainstaluj(pole_);
    QObject::connect(pole_, &QCheckBox::clicked, pole_, [this](bool stan) {
        zSygnalu("Pole zaznaczenia", [&] { poZmianieUzytkownika(rt::Value(!stan)); });
    });
}

void PoleZaznaczenia::ustawDana(const rt::Value& v)
{
    pole_->setChecked(v.isLogical() ? v.asLogical() : !v.isEmpty());
}

rt::Value PoleZaznaczenia::pobierzDana() const { return zaznaczone(); }

bool PoleZaznaczenia::zaznaczone() const { return pole_->isChecked(); }

void PoleZaznaczenia::poZmianieUzytkownika(const rt::Value& poprzednia)
{
    Kontrolka::poZmianieUzytkownika(poprzednia);
    selected(zaznaczone());
}

void PoleZaznaczenia::setCaption(const std::string& tekst)
{
    pole_->setText(gui::qs(tekst));
    if (!podanyRozmiar().dany)
        zastosujGeometrie();
}

std::string PoleZaznaczenia::caption() const { return gui::ss(pole_->text()); }

} // namespace corekit
