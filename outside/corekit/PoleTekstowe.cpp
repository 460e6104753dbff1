// Text field on a QLineEdit; the change block runs when the user finishes an edit that
// changed the text.
#include "corekit/PoleTekstowe.h"

#include "gui/ObslugaBledow.h"

#include <QLineEdit>

namespace corekit {

PoleTekstowe::PoleTekstowe(gui::Kontrolka* parent, gui::Pos pos, gui::Size size, int maxDlugosc)
    : Kontrolka(parent, pos, size)
{
    edycja_ = new QLineEdit;
    ustawMaksymalnaDlugosc(maxDlugosc);
    zainstaluj(edycja_);
    QObject::connect(edycja_, &QLineEdit::editingFinished, edycja_, [this] {
        zSygnalu("Pole tekstowe", [this] {
            if (tekst() != ostatnia_)
                poZmianieUzytkownika(rt::Value(ostatnia_));
        });
    });
}

QWidget* PoleTekstowe::widgetFokusu() const { return edycja_; }

void PoleTekstowe::ustawMaksymalnaDlugosc(int n)
{
    maxDlugosc_ = n;
    edycja_->setMaxLength(n > 0 ? n : 32767);
}

void PoleTekstowe::ustawDana(const rt::Value& v)
{
    std::string t;
    if (v.isText())
        t = v.asText();
    else if (!v.isNil())
        t = v.toDisplay();
    QString q = gui::qs(t);
    if (maxDlugosc_ > 0 && q.size() > maxDlugosc_)
        q.truncate(maxDlugosc_);
    edycja_->setText(q);
    edycja_->setCursorPosition(0);
    ostatnia_ = tekst();
}

rt::Value PoleTekstowe::pobierzDana() const { return tekst(); }

std::string PoleTekstowe::tekst() const { return gui::ss(edycja_->text()); }

void PoleTekstowe::poZmianieUzytkownika(const rt::Value& poprzedniaRef)
{
    // The reference may be ostatnia_ itself, which changes below.
    const rt::Value poprzednia = poprzedniaRef;
    ostatnia_ = tekst();
    Kontrolka::poZmianieUzytkownika(poprzednia);
}

void PoleTekstowe::align(int a)
{
    edycja_->setAlignment((a == 2 ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
}

void PoleTekstowe::unReadable(bool u)
{
    edycja_->setEchoMode(u ? QLineEdit::Password : QLineEdit::Normal);
}

} // namespace corekit
