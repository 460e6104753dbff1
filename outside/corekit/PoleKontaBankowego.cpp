// Bank-account field: a line for the number and a drop-down of currencies side by side.
#include "corekit/PoleKontaBankowego.h"

#include "basekit/Identyfikatory.h"
#include "runtime/Messages.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLineEdit>

namespace corekit {

PoleKontaBankowego::PoleKontaBankowego(gui::Kontrolka* parent, gui::Pos pos, gui::Size size)
    : Kontrolka(parent, pos, size)
{
    auto* w = new QWidget;
    auto* uklad = new QHBoxLayout(w);
    uklad->setContentsMargins(0, 0, 0, 0);
    uklad->setSpacing(4);
    numer_ = new QLineEdit;
    numer_->setMaxLength(40);
    waluta_ = new QComboBox;
    for (const char* k : {"PLN", "EUR", "USD", "GBP", "CHF", "CZK", "SEK", "NOK", "DKK", "HUF", "UAH"})
        waluta_->addItem(QString::fromLatin1(k));
    uklad->addWidget(numer_, 1);
    uklad->addWidget(waluta_, 0);
    zainstaluj(w);
    QObject::connect(numer_, &QLineEdit::editingFinished, numer_, [this] {
        zSygnalu("Pole konta", [this] {
            if (cKonto() != ostatnia_) {
                const rt::Value poprzednia(ostatnia_);
                ostatnia_ = cKonto();
                poZmianieUzytkownika(poprzednia);
            }
        });
    });
}

QWidget* PoleKontaBankowego::widgetFokusu() const { return numer_; }

void PoleKontaBankowego::poZmianieRozmiaru() {}

void PoleKontaBankowego::ustawDana(const rt::Value& v)
{
    numer_->setText(gui::qs(v.isText() ? v.asText() : std::string()));
    ostatnia_ = cKonto();
}

void PoleKontaBankowego::ustawDana(const rt::Value& konto, const std::string& waluta)
{
    ustawDana(konto);
    const int i = waluta_->findText(gui::qs(waluta));
    if (i >= 0)
        waluta_->setCurrentIndex(i);
    else if (!waluta.empty()) {
        waluta_->addItem(gui::qs(waluta));
        waluta_->setCurrentIndex(waluta_->count() - 1);
    } else
        waluta_->setCurrentIndex(0);
}

std::string PoleKontaBankowego::cKonto() const
{
    std::string s;
    for (char c : gui::ss(numer_->text()))
        if (c != ' ' && c != '-')
            s += c;
    return s;
}

std::string PoleKontaBankowego::cWaluta() const { return gui::ss(waluta_->currentText()); }

bool PoleKontaBankowego::waliduj(bool pokaz) const
{
    const std::string k = cKonto();
    if (k.empty() || basekit::poprawnyNRB(k))
        return true;
    if (pokaz)
        rt::NIEPOWODZENIE("Nieprawidłowy numer rachunku bankowego");
    return false;
}

} // namespace corekit
