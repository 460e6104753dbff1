// Browser model and view: a row is read (all its columns at once) the first time the view
// asks for it and kept until refreshAll.
#include "corekit/PrzegladarkaBazowa.h"

#include "corekit/Bitmapa.h"
#include "gui/ObslugaBledow.h"

#include <QAbstractTableModel>
#include <QHeaderView>
#include <QTableView>

#include <unordered_map>

namespace corekit {

namespace {

// A picture value of a cell; nullptr for any other value.
const ObiektBitmapy* obrazWartosci(const rt::Value& v)
{
    return v.isObject() ? dynamic_cast<const ObiektBitmapy*>(v.asObject().get()) : nullptr;
}

QString tekstWartosci(const rt::Value& v, char typ)
{
    if (v.isNil() || obrazWartosci(v))
        return {};
    switch (typ) {
    case 'Z':
        if (v.isNumber())
            return QString::fromStdString(v.asNumber().toString(2)).replace(QLatin1Char('.'), QLatin1Char(','));
        break;
    case 'N':
        if (v.isNumber())
            return QString::fromStdString(v.asNumber().toString());
        break;
    case 'D':
        if (v.isDate())
            return gui::qs(v.asDate().toString());
        break;
    default:
        break;
    }
    if (v.isLogical())
        return v.asLogical() ? QStringLiteral("Tak") : QStringLiteral("Nie");
    if (v.isText())
        return gui::qs(v.asText());
    return gui::qs(v.toDisplay());
}

QColor kolor(const rt::Value& v)
{
    if (!v.isNumber())
        return {};
    const long long k = v.asNumber().toInt64();
    if (k >= 16777216) {
        const long long rgb = k - 16777216;
        return QColor(static_cast<int>(rgb & 0xFF), static_cast<int>((rgb >> 8) & 0xFF), static_cast<int>((rgb >> 16) & 0xFF));
    }
    if (k == 8)   // palette dark grey
        return QColor(Qt::darkGray);
    return {};
}

} // namespace

class ModelPrzegladarki : public QAbstractTableModel {
public:
    explicit ModelPrzegladarki(PrzegladarkaBazowa* p) : p_(p) {}

    struct Wiersz {
        std::vector<QString> teksty;
        std::vector<QPixmap> obrazy;
        QColor pierwszy, tlo;
    };

    int rowCount(const QModelIndex& parent = {}) const override
    {
        return parent.isValid() || !p_->zrodloGotowe_ ? 0 : p_->liczbaWierszy();
    }
    int columnCount(const QModelIndex& parent = {}) const override
    {
        return parent.isValid() ? 0 : static_cast<int>(p_->kolumny_.size());
    }
    bool canFetchMore(const QModelIndex& parent) const override
    {
        return !parent.isValid() && p_->zrodloGotowe_ && p_->sazWiecej();
    }
    void fetchMore(const QModelIndex& parent) override
    {
        if (parent.isValid())
            return;
        const int przed = p_->liczbaWierszy();
        p_->czytajDalej();
        const int po = p_->liczbaWierszy();
        if (po > przed) {
            beginInsertRows({}, przed, po - 1);
            endInsertRows();
        }
    }
    QVariant data(const QModelIndex& i, int rola) const override
    {
        if (!i.isValid())
            return {};
        const Wiersz& w = wiersz(i.row());
        const auto& k = p_->kolumny_.at(static_cast<std::size_t>(i.column()));
        switch (rola) {
        case Qt::DisplayRole:
            return w.teksty.at(static_cast<std::size_t>(i.column()));
        case Qt::DecorationRole: {
            const QPixmap& p = w.obrazy.at(static_cast<std::size_t>(i.column()));
            return p.isNull() ? QVariant() : QVariant(p);
        }
        case Qt::TextAlignmentRole:
            return static_cast<int>(((k.typ == 'N' || k.typ == 'Z') ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
        case Qt::ForegroundRole:
            return w.pierwszy.isValid() ? QVariant(w.pierwszy) : QVariant();
        case Qt::BackgroundRole:
            return w.tlo.isValid() ? QVariant(w.tlo) : QVariant();
        default:
            return {};
        }
    }
    QVariant headerData(int s, Qt::Orientation o, int rola) const override
    {
        if (o != Qt::Horizontal || rola != Qt::DisplayRole || s < 0 || s >= columnCount())
            return {};
        QString t = gui::qs(p_->kolumny_[static_cast<std::size_t>(s)].naglowek);
        t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
        return t;
    }

    const Wiersz& wiersz(int r) const
    {
        auto it = cache_.find(r);
        if (it != cache_.end() && it->second.teksty.size() == p_->kolumny_.size())
            return it->second;
        Wiersz w;
        w.teksty.resize(p_->kolumny_.size());
        w.obrazy.resize(p_->kolumny_.size());
        p_->zSygnalu("Przeglądarka", [&] {
            p_->naWierszu(r, [&] {
                for (std::size_t c = 0; c < p_->kolumny_.size(); ++c) {
                    const auto& k = p_->kolumny_[c];
                    if (!k.blok)
                        continue;
                    const rt::Value v = k.blok();
                    w.teksty[c] = tekstWartosci(v, k.typ);
                    if (const ObiektBitmapy* o = obrazWartosci(v))
                        w.obrazy[c] = o->obrazKomorki();
                }
                if (p_->colorBlock) {
                    const rt::Value kolory = p_->colorBlock();
                    if (kolory.isArray() && kolory.asArray().size() >= 2) {
                        w.pierwszy = kolor(kolory.asArray()[0]);
                        w.tlo = kolor(kolory.asArray()[1]);
                    }
                }
            });
        });
        return cache_[r] = std::move(w);
    }

    void reset()
    {
        beginResetModel();
        cache_.clear();
        endResetModel();
    }

private:
    PrzegladarkaBazowa* p_;
    mutable std::unordered_map<int, Wiersz> cache_;
};

PrzegladarkaBazowa::PrzegladarkaBazowa(gui::Kontrolka* parent, gui::Pos pos, gui::Size size)
    : Kontrolka(parent, pos, size)
{
    widok_ = new QTableView;
    model_ = new ModelPrzegladarki(this);
    model_->setParent(widok_);
    widok_->setModel(model_);
    widok_->setSelectionBehavior(QAbstractItemView::SelectRows);
    widok_->setSelectionMode(QAbstractItemView::SingleSelection);
    widok_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    widok_->verticalHeader()->hide();
    widok_->verticalHeader()->setDefaultSectionSize(widok_->fontMetrics().height() + 6);
    widok_->horizontalHeader()->setStretchLastSection(true);
    zainstaluj(widok_);
    QObject::connect(widok_->selectionModel(), &QItemSelectionModel::currentRowChanged, widok_,
                     [this](const QModelIndex& biezacy, const QModelIndex&) {
                         if (ustawiaBiezacy_ || !biezacy.isValid())
                             return;
                         zSygnalu("Przeglądarka", [&] {
                             poWyborze(biezacy.row());
                             ItemMarked();
                         });
                     });
    QObject::connect(widok_, &QAbstractItemView::activated, widok_, [this](const QModelIndex& i) {
        if (!i.isValid())
            return;
        zSygnalu("Przeglądarka", [&] {
            poWyborze(i.row());
            if (przedWyborem && !przedWyborem(*this))
                return;
            ItemSelected();
        });
    });
}

PrzegladarkaBazowa::~PrzegladarkaBazowa() = default;

QWidget* PrzegladarkaBazowa::widgetFokusu() const { return widok_; }

int PrzegladarkaBazowa::addColumn(std::function<rt::Value()> blok, int szerokosc, const std::string& naglowek, char typ)
{
    model_->reset();
    kolumny_.push_back(Kolumna{std::move(blok), szerokosc, naglowek, typ, false});
    zastosujKolumny();
    return colCount();
}

void PrzegladarkaBazowa::delColumn(int n)
{
    if (n < 1 || n > colCount())
        return;
    model_->reset();
    kolumny_.erase(kolumny_.begin() + (n - 1));
    zastosujKolumny();
}

void PrzegladarkaBazowa::hideLastColumn()
{
    if (kolumny_.empty())
        return;
    kolumny_.back().ukryta = true;
    zastosujKolumny();
}

void PrzegladarkaBazowa::zastosujKolumny()
{
    const int znak = widok_->fontMetrics().averageCharWidth();
    for (int c = 0; c < colCount(); ++c) {
        const auto& k = kolumny_[static_cast<std::size_t>(c)];
        widok_->setColumnHidden(c, k.ukryta);
        widok_->setColumnWidth(c, k.szerokosc * znak + 10);
    }
    const int linie = std::max(1, Wiersze);
    widok_->horizontalHeader()->setMinimumHeight(linie * widok_->fontMetrics().height() + 6);
}

void PrzegladarkaBazowa::create(const rt::Value& pomoc)
{
    Kontrolka::create(pomoc);
    zastosujKolumny();
    refreshAll();
}

void PrzegladarkaBazowa::refreshAll() { przeladuj(); }

// The source reads up to its current row before the model is reset, so the view learns
// the row count that includes it.
void PrzegladarkaBazowa::przeladuj()
{
    zrodloGotowe_ = true;
    const int r = wierszZrodla();
    model_->reset();
    ustawBiezacy(r);
    // The current row may now hold another record, or none: what follows the current row
    // (a detail panel) is told, or it would go on showing a record the list no longer has,
    // and a click on the row standing current would change nothing.
    if (ItemMarked)
        zSygnalu("Przeglądarka", [&] { ItemMarked(); });
}

void PrzegladarkaBazowa::ustawBiezacyZeZrodla() { ustawBiezacy(wierszZrodla()); }

void PrzegladarkaBazowa::ustawBiezacy(int r)
{
    ustawiaBiezacy_ = true;
    if (r >= 0 && r < model_->rowCount()) {
        const QModelIndex i = model_->index(r, 0);
        widok_->setCurrentIndex(i);
        widok_->scrollTo(i);
    } else {
        widok_->setCurrentIndex({});
    }
    ustawiaBiezacy_ = false;
}

int PrzegladarkaBazowa::biezacyWiersz() const
{
    const QModelIndex i = widok_->currentIndex();
    return i.isValid() ? i.row() + 1 : 0;
}

void PrzegladarkaBazowa::wybierzWiersz(int n)
{
    while (n > model_->rowCount() && model_->canFetchMore({}))
        model_->fetchMore({});
    if (n < 1 || n > model_->rowCount())
        throw rt::Error("Brak wiersza " + std::to_string(n) + " w przeglądarce");
    widok_->setCurrentIndex(model_->index(n - 1, 0));
}

void PrzegladarkaBazowa::zatwierdz()
{
    const QModelIndex i = widok_->currentIndex();
    if (i.isValid())
        emit widok_->activated(i);
}

int PrzegladarkaBazowa::iloscWierszy() const { return model_->rowCount(); }

QPixmap PrzegladarkaBazowa::obrazKomorki(int wiersz, int kolumna) const
{
    while (wiersz > model_->rowCount() && model_->canFetchMore({}))
        model_->fetchMore({});
    if (wiersz < 1 || kolumna < 1 || wiersz > model_->rowCount() || kolumna > model_->columnCount())
        return {};
    return model_->data(model_->index(wiersz - 1, kolumna - 1), Qt::DecorationRole).value<QPixmap>();
}

std::string PrzegladarkaBazowa::tekstKomorki(int wiersz, int kolumna) const
{
    while (wiersz > model_->rowCount() && model_->canFetchMore({}))
        model_->fetchMore({});
    if (wiersz < 1 || wiersz > model_->rowCount() || kolumna < 1 || kolumna > colCount())
        throw rt::Error("Brak komórki " + std::to_string(wiersz) + "," + std::to_string(kolumna));
    return gui::ss(model_->data(model_->index(wiersz - 1, kolumna - 1), Qt::DisplayRole).toString());
}

} // namespace corekit
