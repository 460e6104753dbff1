// Flat tree on QTreeWidget; the item's cargo is kept beside it in the item's data.
#include "corekit/TreeViewScalable.h"

#include <QHeaderView>
#include <QTreeWidget>

#include <memory>

namespace corekit {

namespace {
constexpr int RolaCargo = Qt::UserRole + 1;

struct Ladunek {
    rt::Value cargo;
    Bitmapa obraz;
};
} // namespace

TreeViewScalable::TreeViewScalable(gui::Kontrolka* parent, gui::Pos pos, gui::Size size)
    : Kontrolka(parent, pos, size)
{
    drzewo_ = new QTreeWidget;
    drzewo_->setHeaderHidden(true);
    drzewo_->setRootIsDecorated(false);
    drzewo_->setColumnCount(1);
    zainstaluj(drzewo_);
}

int TreeViewScalable::ilosc() const { return drzewo_->topLevelItemCount(); }

TreeViewScalable::Element TreeViewScalable::element(int i) const
{
    Element e;
    QTreeWidgetItem* it = drzewo_->topLevelItem(i);
    if (!it)
        return e;
    e.caption = gui::ss(it->text(0));
    auto l = it->data(0, RolaCargo).value<std::shared_ptr<Ladunek>>();
    if (l) {
        e.cargo = l->cargo;
        e.obraz = l->obraz;
    }
    return e;
}

namespace {
QTreeWidgetItem* nowy(const TreeViewScalable::Element& e)
{
    auto* it = new QTreeWidgetItem(QStringList{gui::qs(e.caption)});
    it->setIcon(0, QIcon(e.obraz.obraz()));
    auto l = std::make_shared<Ladunek>();
    l->cargo = e.cargo;
    l->obraz = e.obraz;
    it->setData(0, RolaCargo, QVariant::fromValue(l));
    return it;
}
} // namespace

void TreeViewScalable::dodaj(const Element& e) { drzewo_->addTopLevelItem(nowy(e)); }

void TreeViewScalable::wstawPo(int i, const Element& e) { drzewo_->insertTopLevelItem(i + 1, nowy(e)); }

void TreeViewScalable::usun(int i) { delete drzewo_->takeTopLevelItem(i); }

int TreeViewScalable::zaznaczony() const
{
    QTreeWidgetItem* c = drzewo_->currentItem();
    return c ? drzewo_->indexOfTopLevelItem(c) : -1;
}

void TreeViewScalable::zaznacz(int i)
{
    if (QTreeWidgetItem* it = drzewo_->topLevelItem(i))
        drzewo_->setCurrentItem(it);
}

} // namespace corekit
