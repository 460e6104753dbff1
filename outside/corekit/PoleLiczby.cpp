// Number field on a QLineEdit with a validator; the text is parsed by rt::Decimal::parse
// (never through a double) and shown with a decimal comma.
#include "corekit/PoleLiczby.h"

#include "gui/ObslugaBledow.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>

namespace corekit {

PoleLiczby::PoleLiczby(gui::Kontrolka* parent, gui::Pos pos, gui::Size size) : Kontrolka(parent, pos, size)
{
    ramka_ = new QWidget;
    auto* uklad = new QHBoxLayout(ramka_);
    uklad->setContentsMargins(0, 0, 0, 0);
    uklad->setSpacing(2);
    edycja_ = new QLineEdit(ramka_);
    edycja_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    symbol_ = new QLabel(ramka_);
    symbol_->hide();
    uklad->addWidget(edycja_, 1);
    uklad->addWidget(symbol_);
    ustawWalidator();
    zainstaluj(ramka_);
    QObject::connect(edycja_, &QLineEdit::editingFinished, edycja_, [this] {
        zSygnalu("Pole liczby", [this] {
            if (!(pobierzDana() == ostatnia_))
                poZmianieUzytkownika(ostatnia_);
        });
    });
}

QWidget* PoleLiczby::widgetFokusu() const { return edycja_; }

void PoleLiczby::Ustaw(int cyfry, int miejsca, bool ujemne)
{
    const rt::Value v = pobierzDana();
    cyfry_ = std::max(1, cyfry);
    miejsca_ = std::max(0, miejsca);
    ujemne_ = ujemne;
    ustawWalidator();
    ustawDana(v);
}

void PoleLiczby::ustawWalidator()
{
    QString wzor = QStringLiteral("^\\s*%1\\d{0,%2}").arg(ujemne_ ? QStringLiteral("-?") : QString()).arg(cyfry_);
    if (miejsca_ > 0)
        wzor += QStringLiteral("([.,]\\d{0,%1})?").arg(miejsca_);
    wzor += QStringLiteral("\\s*$");
    edycja_->setValidator(new QRegularExpressionValidator(QRegularExpression(wzor), edycja_));
}

QString PoleLiczby::sformatuj(const rt::Decimal& d) const
{
    QString t = QString::fromStdString(d.toString(miejsca_));
    t.replace(QLatin1Char('.'), QLatin1Char(','));
    return t;
}

void PoleLiczby::ustawDana(const rt::Value& v)
{
    std::optional<rt::Decimal> d;
    if (v.isNumber())
        d = v.asNumber();
    else if (v.isText())
        d = rt::Decimal::parse(v.asText());
    if (!d || (ukryjZero_ && d->isZero()))
        edycja_->clear();
    else
        edycja_->setText(sformatuj(*d));
    ostatnia_ = pobierzDana();
}

std::optional<rt::Decimal> PoleLiczby::odczytaj() const
{
    QString t = edycja_->text().trimmed();
    t.remove(QLatin1Char(' '));
    if (t.isEmpty() || t == QLatin1String("-"))
        return std::nullopt;
    return rt::Decimal::parse(t.toStdString());
}

rt::Value PoleLiczby::pobierzDana() const
{
    if (auto d = odczytaj())
        return *d;
    if (ukryjZero_)
        return rt::Decimal(0);
    return {};
}

rt::Decimal PoleLiczby::liczba() const
{
    return odczytaj().value_or(rt::Decimal(0));
}

std::string PoleLiczby::tekst() const { return gui::ss(edycja_->text()); }

void PoleLiczby::ukryjZero(bool u)
{
    const rt::Value v = pobierzDana();
    ukryjZero_ = u;
    ustawDana(v);
}

void PoleLiczby::setSymbol(const std::string& symbol)
{
    symbol_->setText(gui::qs(symbol));
    symbol_->setVisible(!symbol.empty());
}

void PoleLiczby::align(int a)
{
    edycja_->setAlignment((a == 2 ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
}

void PoleLiczby::poZmianieUzytkownika(const rt::Value& poprzedniaRef)
{
    // The reference may be ostatnia_ itself, which changes below.
    const rt::Value poprzednia = poprzedniaRef;
    ostatnia_ = pobierzDana();
    Kontrolka::poZmianieUzytkownika(poprzednia);
}

} // namespace corekit
