// Link on a rich-text QLabel; the click goes to the action, never to a browser directly.
#include "corekit/Hyperlacze.h"

#include "gui/DpiScale.h"
#include "gui/ObslugaBledow.h"

#include <QLabel>

namespace corekit {

Hyperlacze::Hyperlacze(gui::Kontrolka* parent, gui::Pos pos, const std::string& napis, gui::Zdarzenie akcja)
    : Kontrolka(parent, pos), activate(std::move(akcja)), napis_(napis)
{
    etykieta_ = new QLabel(QStringLiteral("<a href=\"#\">%1</a>").arg(gui::qs(napis).toHtmlEscaped()));
    etykieta_->setTextFormat(Qt::RichText);
    etykieta_->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    etykieta_->setOpenExternalLinks(false);
    etykieta_->setCursor(Qt::PointingHandCursor);
    zainstaluj(etykieta_);
    QObject::connect(etykieta_, &QLabel::linkActivated, etykieta_, [this](const QString&) {
        zSygnalu("Hiperłącze", [this] { kliknij(); });
    });
}

gui::Size Hyperlacze::domyslnyRozmiar() const
{
    const QSize h = etykieta_->sizeHint();
    return gui::Size(gui::DpiScale::DeScale(h.width()), std::max(20, gui::DpiScale::DeScale(h.height())));
}

void Hyperlacze::kliknij()
{
    if (isEnabled())
        activate();
}

} // namespace corekit
