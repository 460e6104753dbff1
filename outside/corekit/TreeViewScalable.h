// Tree view whose root holds one level of items (caption, cargo, bitmap); the order of
// the root's children is what the owner reads back.
#pragma once

#include "corekit/Bitmapa.h"
#include "gui/Kontrolka.h"

#include <string>

class QTreeWidget;

namespace corekit {

class TreeViewScalable : public gui::Kontrolka {
public:
    TreeViewScalable(gui::Kontrolka* parent, gui::Pos pos, gui::Size size);

    struct Element {
        std::string caption;
        rt::Value cargo;
        Bitmapa obraz;   // image, marked image and expanded image alike
    };

    int ilosc() const;                       // children of the root
    Element element(int i) const;            // 0-based
    void dodaj(const Element& e);            // appended as the last child
    void wstawPo(int i, const Element& e);   // inserted right after child i
    void usun(int i);
    int zaznaczony() const;                  // the selected child, -1 for none
    void zaznacz(int i);

    bool alwaysShowSelection = true;

private:
    QTreeWidget* drzewo_;
};

} // namespace corekit
