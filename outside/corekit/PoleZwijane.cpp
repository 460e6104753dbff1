// Drop-down on a QComboBox; the Qt widget is only as high as its box, its top where the
// form's rectangle has it.
#include "corekit/PoleZwijane.h"

#include "gui/ObslugaBledow.h"

#include "gui/DpiScale.h"

#include <QComboBox>
#include <QLineEdit>

namespace corekit {

PoleZwijane::PoleZwijane(gui::Kontrolka* parent, gui::Pos pos, gui::Size size)
    : Kontrolka(parent, pos, size)
{
    lista_ = new QComboBox;
    zainstaluj(lista_);
    QObject::connect(lista_, &QComboBox::activated, lista_, [this](int) {
        zSygnalu("Pole zwijane", [this] {
            if (!(pobierzDana() == ostatnia_))
                poZmianieUzytkownika(ostatnia_);
        });
    });
}

QRect PoleZwijane::dopasuj(const QRect& r) const
{
    QRect q = r;
    q.setHeight(std::min(r.height(), gui::DpiScale::Scale(20)));
    return q;
}

QWidget* PoleZwijane::widgetFokusu() const { return lista_; }

void PoleZwijane::ustawTyp(int t)
{
    type = t;
    lista_->setEditable(t == 2);
    if (t == 2 && lista_->lineEdit())
        QObject::connect(lista_->lineEdit(), &QLineEdit::editingFinished, lista_, [this] {
            zSygnalu("Pole zwijane", [this] {
                if (!(pobierzDana() == ostatnia_))
                    poZmianieUzytkownika(ostatnia_);
            });
        });
}

void PoleZwijane::create(const rt::Value& pomoc)
{
    if (lista_->isEditable() != (type == 2))
        ustawTyp(type);
    Kontrolka::create(pomoc);
}

void PoleZwijane::addItem(const std::string& tekst, const rt::Value& wartosc)
{
    const bool pierwsza = lista_->count() == 0;
    lista_->addItem(gui::qs(tekst));
    wartosci_.push_back(wartosc);
    if (pierwsza && type != 2) {
        lista_->setCurrentIndex(0);
        ostatnia_ = pobierzDana();
    }
}

void PoleZwijane::clear()
{
    lista_->clear();
    wartosci_.clear();
    ostatnia_ = pobierzDana();
}

int PoleZwijane::iloscPozycji() const { return lista_->count(); }

std::string PoleZwijane::tekstPozycji(int n) const
{
    return (n >= 1 && n <= lista_->count()) ? gui::ss(lista_->itemText(n - 1)) : std::string();
}

int PoleZwijane::currentPos() const { return lista_->currentIndex() + 1; }

void PoleZwijane::ustawPozycje(int n)
{
    lista_->setCurrentIndex(n >= 1 && n <= lista_->count() ? n - 1 : -1);
    ostatnia_ = pobierzDana();
}

std::string PoleZwijane::tekst() const { return gui::ss(lista_->currentText()); }

void PoleZwijane::ustawDana(const rt::Value& v)
{
    int znaleziona = -1;
    for (std::size_t i = 0; i < wartosci_.size(); ++i) {
        const rt::Value& w = wartosci_[i];
        if (!w.isNil() ? (w == v) : (v.isNumber() && v.asNumber() == rt::Decimal(static_cast<int>(i) + 1))) {
            znaleziona = static_cast<int>(i);
            break;
        }
    }
    // A text naming an item chooses it too (items kept by their caption).
    if (znaleziona < 0 && v.isText())
        znaleziona = lista_->findText(gui::qs(v.asText()));
    if (type == 2 && znaleziona < 0) {
        lista_->setCurrentIndex(-1);
        lista_->setEditText(v.isText() ? gui::qs(v.asText()) : QString());
    } else {
        lista_->setCurrentIndex(znaleziona);
    }
    ostatnia_ = pobierzDana();
}

rt::Value PoleZwijane::pobierzDana() const
{
    const int i = lista_->currentIndex();
    if (type == 2) {
        if (i >= 0 && lista_->currentText() == lista_->itemText(i) && !wartosci_[static_cast<std::size_t>(i)].isNil())
            return wartosci_[static_cast<std::size_t>(i)];
        return tekst();
    }
    if (i < 0)
        return {};
    const rt::Value& w = wartosci_[static_cast<std::size_t>(i)];
    return w.isNil() ? rt::Value(i + 1) : w;
}

void PoleZwijane::poZmianieUzytkownika(const rt::Value& poprzedniaRef)
{
    // The reference may be ostatnia_ itself, which changes below.
    const rt::Value poprzednia = poprzedniaRef;
    ostatnia_ = pobierzDana();
    Kontrolka::poZmianieUzytkownika(poprzednia);
    itemSelected(ostatnia_, poprzednia);
}

} // namespace corekit
