// Wait window: a frameless box with one line of text, painted before the long step starts.
#include "corekit/OknoOczekiwania.h"

#include <QApplication>
#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>

namespace corekit {

OknoOczekiwania::OknoOczekiwania(const std::string& tekst)
{
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        return;
    okno_ = new QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    okno_->setAttribute(Qt::WA_DeleteOnClose);
    auto* uklad = new QVBoxLayout(okno_);
    napis_ = new QLabel(QString::fromStdString(tekst), okno_);
    napis_->setAlignment(Qt::AlignCenter);
    uklad->addWidget(napis_);
    okno_->setMinimumSize(260, 60);
    okno_->show();
    // The step that follows keeps the loop busy: paint the window now.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

OknoOczekiwania::~OknoOczekiwania() { destroy(); }

void OknoOczekiwania::ustawOpis(const std::string& tekst)
{
    if (napis_) {
        napis_->setText(QString::fromStdString(tekst));
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
}

void OknoOczekiwania::destroy()
{
    if (okno_) {
        okno_->close();
        okno_ = nullptr;
    }
}

std::string OknoOczekiwania::tekst() const { return napis_ && okno_ ? napis_->text().toStdString() : std::string(); }

bool OknoOczekiwania::widoczne() const { return okno_ && okno_->isVisible(); }

} // namespace corekit
