// Label on a QLabel; without a given size it is as wide as its text.
#include "corekit/Napis.h"

#include "gui/DpiScale.h"

#include <QLabel>

namespace corekit {

Napis::Napis(gui::Kontrolka* parent, gui::Pos pos, const std::string& tekst) : Kontrolka(parent, pos)
{
    etykieta_ = new QLabel(gui::qs(tekst));
    etykieta_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    zainstaluj(etykieta_);
}

Napis::Napis(gui::Kontrolka* parent, gui::Pos pos, gui::Size size, const std::string& tekst)
    : Kontrolka(parent, pos, size)
{
    etykieta_ = new QLabel(gui::qs(tekst));
    etykieta_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    zainstaluj(etykieta_);
}

gui::Size Napis::domyslnyRozmiar() const
{
    const QSize h = etykieta_->sizeHint();
    return gui::Size(gui::DpiScale::DeScale(h.width()), std::max(20, gui::DpiScale::DeScale(h.height())));
}

void Napis::ustawDana(const rt::Value& v)
{
    setCaption(v.isText() ? v.asText() : (v.isNil() ? std::string() : v.toDisplay()));
}

rt::Value Napis::pobierzDana() const { return caption(); }

void Napis::setCaption(const std::string& tekst)
{
    etykieta_->setText(gui::qs(tekst));
    if (!podanyRozmiar().dany)
        zastosujGeometrie();
}

std::string Napis::caption() const { return gui::ss(etykieta_->text()); }

void Napis::centruj(bool c)
{
    etykieta_->setAlignment((c ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignVCenter);
}

void Napis::wyroznij(bool w)
{
    QFont f = etykieta_->font();
    f.setBold(w);
    etykieta_->setFont(f);
    if (!podanyRozmiar().dany)
        zastosujGeometrie();
}

void Napis::prawo(bool p)
{
    etykieta_->setAlignment((p ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
}

} // namespace corekit
