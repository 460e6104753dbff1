// Look-up field on an editable QComboBox filled from the catalogue table; the table is
// read through its own handle, so the caller's work areas and selection stay untouched.
#include "corekit/PolePrzegladarki.h"
#include "runtime/Value.h"

#include "gui/ObslugaBledow.h"
#include "tables/Tables.h"

#include <QComboBox>
#include <QLineEdit>

namespace corekit {

namespace {

using rt::przytnij;

} // namespace

PolePrzegladarki::PolePrzegladarki(gui::Kontrolka* parent, gui::Pos pos, gui::Size size, const std::string& tabela,
                                   std::vector<std::string> kolumny, std::vector<std::string>,
                                   std::vector<int>)
    : Kontrolka(parent, pos, size), tabela_(tabela), kolumny_(std::move(kolumny))
{
    Rekord = {rt::Value(std::string()), rt::Value(0)};
    pusty_ = rt::Value(0);
    lista_ = new QComboBox;
    lista_->setEditable(true);
    lista_->setInsertPolicy(QComboBox::NoInsert);
    zainstaluj(lista_);
    QObject::connect(lista_, &QComboBox::activated, lista_, [this](int) {
        zSygnalu("Pole przeglądarki", [this] {
            if (tekst() != ostatnia_)
                poZmianieUzytkownika(rt::Value(ostatnia_));
        });
    });
    QObject::connect(lista_->lineEdit(), &QLineEdit::editingFinished, lista_, [this] {
        zSygnalu("Pole przeglądarki", [this] {
            if (tekst() != ostatnia_)
                poZmianieUzytkownika(rt::Value(ostatnia_));
        });
    });
}

QWidget* PolePrzegladarki::widgetFokusu() const { return lista_; }

void PolePrzegladarki::create(const rt::Value& pomoc)
{
    if (!wczytana_)
        wczytaj();
    Kontrolka::create(pomoc);
}

void PolePrzegladarki::wczytaj()
{
    wczytana_ = true;
    wiersze_.clear();
    const std::string zachowany = tekst();
    lista_->clear();
    const tbl::TableDef* def = tbl::Dictionary::instance().find(tabela_);
    if (def && !kolumny_.empty()) {
        try {
            auto a = tbl::openTable(*def);
            for (a->goTop(); !a->eof(); a->skip()) {
                rt::Array w;
                w.push_back(a->get(kolumny_[0]));
                w.push_back(kolumny_.size() > 1 ? a->get(kolumny_[1]) : rt::Value());
                if (w[0].isText())
                    w[0] = przytnij(w[0].asText());
                wiersze_.push_back(std::move(w));
            }
            // The second column's type gives the "no row" value.
            if (kolumny_.size() > 1) {
                const int i = a->fieldIndex(kolumny_[1]);
                if (i >= 0 && a->fields()[static_cast<std::size_t>(i)].type != tbl::FieldType::Numeric)
                    pusty_ = rt::Value(std::string());
            }
        } catch (const std::exception&) {
            wiersze_.clear();
        }
    }
    for (const rt::Array& w : wiersze_)
        lista_->addItem(gui::qs(w[0].toDisplay()));
    lista_->setCurrentIndex(-1);
    lista_->setEditText(gui::qs(zachowany));
}

void PolePrzegladarki::dopasujRekord()
{
    const std::string t = przytnij(tekst());
    for (const rt::Array& w : wiersze_)
        if (w[0].isText() ? w[0].asText() == t : w[0].toDisplay() == t) {
            Rekord = w;
            return;
        }
    Rekord = {rt::Value(t), pusty_};
}

void PolePrzegladarki::ustawDana(const rt::Value& v)
{
    if (!wczytana_)
        wczytaj();
    std::string t;
    if (v.isText())
        t = v.asText();
    else if (!v.isNil())
        t = v.toDisplay();
    lista_->setEditText(gui::qs(przytnij(t)));
    ostatnia_ = tekst();
    dopasujRekord();
}

rt::Value PolePrzegladarki::pobierzDana() const { return tekst(); }

std::string PolePrzegladarki::tekst() const { return gui::ss(lista_->currentText()); }

void PolePrzegladarki::poZmianieUzytkownika(const rt::Value& poprzedniaRef)
{
    const rt::Value poprzednia = poprzedniaRef;
    ostatnia_ = tekst();
    dopasujRekord();
    Kontrolka::poZmianieUzytkownika(poprzednia);
}

} // namespace corekit
