#include "cardkit/PoleZWyborem.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QToolButton>

namespace cardkit {

PoleZWyborem::PoleZWyborem(gui::Kontrolka* parent, gui::Pos pos, gui::Size size, int maxDlugosc)
    : Kontrolka(parent, pos, size), maxDlugosc_(maxDlugosc)
{
    auto* ramka = new QWidget;
    auto* uklad = new QHBoxLayout(ramka);
    uklad->setContentsMargins(0, 0, 0, 0);
    uklad->setSpacing(1);
    edycja_ = new QLineEdit(ramka);
    if (maxDlugosc_ > 0)
        edycja_->setMaxLength(maxDlugosc_);
    przycisk_ = new QToolButton(ramka);
    przycisk_->setText("...");
    // The button takes no focus, so opening the chooser does not count as leaving the text.
    przycisk_->setFocusPolicy(Qt::NoFocus);
    uklad->addWidget(edycja_, 1);
    uklad->addWidget(przycisk_, 0);
    ramka->setFocusProxy(edycja_);
    zainstaluj(ramka);
    QObject::connect(edycja_, &QLineEdit::editingFinished, edycja_, [this] {
        zSygnalu("Pole kartoteki", [this] {
            if (tekst() != ostatni_)
                poZmianieUzytkownika(danaZTekstu(ostatni_));
        });
    });
    QObject::connect(przycisk_, &QToolButton::clicked, przycisk_, [this] {
        zSygnalu("Wybór z kartoteki", [this] { wybierz(); });
    });
}

QWidget* PoleZWyborem::widgetFokusu() const { return edycja_; }

std::string PoleZWyborem::tekst() const { return gui::ss(edycja_->text()); }

void PoleZWyborem::ustawTekst(const std::string& t)
{
    QString q = gui::qs(t);
    if (maxDlugosc_ > 0 && q.size() > maxDlugosc_)
        q.truncate(maxDlugosc_);
    edycja_->setText(q);
    edycja_->setCursorPosition(0);
    ostatni_ = tekst();
}

void PoleZWyborem::poZmianieUzytkownika(const rt::Value& poprzedniaRef)
{
    const rt::Value poprzednia = poprzedniaRef;
    ostatni_ = tekst();
    poWpisaniu(poprzednia);
}

} // namespace cardkit
