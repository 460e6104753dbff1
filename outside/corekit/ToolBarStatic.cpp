// Tool-bar label on a QLabel, centred vertically in the bar.
#include "corekit/ToolBarStatic.h"

#include "corekit/ToolBar.h"
#include "gui/DpiScale.h"

#include <QLabel>

namespace corekit {

ToolBarStatic::ToolBarStatic(gui::Kontrolka* pasek, gui::Pos pos, gui::Size size) : Kontrolka(pasek, pos, size)
{
    etykieta_ = new QLabel;
    etykieta_->setAlignment(Qt::AlignCenter);
    zainstaluj(etykieta_);
}

gui::Size ToolBarStatic::efektywnyRozmiar() const
{
    const gui::Size s = podanyRozmiar();
    const int h = s.dany ? s.h : ToolBar::buttonSize();
    if (autoSize_ && !etykieta_->text().isEmpty()) {
        const int w = etykieta_->fontMetrics().horizontalAdvance(etykieta_->text()) + 8;
        return gui::Size(gui::DpiScale::DeScale(w), h);
    }
    return gui::Size(s.dany ? s.w : 30, h);
}

void ToolBarStatic::setCaption(const std::string& tekst)
{
    etykieta_->setText(gui::qs(tekst));
    zastosujGeometrie();
}

std::string ToolBarStatic::caption() const { return gui::ss(etykieta_->text()); }

void ToolBarStatic::ustawDana(const rt::Value& v) { setCaption(v.isText() ? v.asText() : v.toDisplay()); }

void ToolBarStatic::setFont(const QFont& f)
{
    etykieta_->setFont(f);
    zastosujGeometrie();
}

void ToolBarStatic::setColorFG(const QColor& c)
{
    QPalette p = etykieta_->palette();
    p.setColor(QPalette::WindowText, c);
    etykieta_->setPalette(p);
}

QColor ToolBarStatic::colorFG() const { return etykieta_->palette().color(QPalette::WindowText); }

void ToolBarStatic::setAutoSize(bool a)
{
    autoSize_ = a;
    zastosujGeometrie();
}

} // namespace corekit
