// Drop-down menu, pop-up menu or menu bar: entries added as {caption, action, style,
// attribute}; "~" marks the Alt letter, a tab puts a key text at the right edge.
#pragma once

#include "runtime/Value.h"

#include <QPoint>
#include <QPointer>

#include <functional>
#include <string>
#include <vector>

#include <QMenu>
#include <QMenuBar>
class QAction;
class QWidget;

namespace corekit {

class CustomMenu {
public:
    static constexpr int StylSeparator = 4;
    static constexpr int AtrybutWylaczony = 16384;
    static constexpr int AtrybutCiemny = 131072;

    // A drop-down or pop-up menu; the owner (may be null) keeps the Qt menu.
    explicit CustomMenu(QWidget* wlasciciel = nullptr);
    // The menu bar of a main window.
    explicit CustomMenu(QMenuBar* pasek);
    ~CustomMenu();
    CustomMenu(const CustomMenu&) = delete;
    CustomMenu& operator=(const CustomMenu&) = delete;

    std::string title;
    void create();

    struct Pozycja {
        std::string caption;
        std::function<void()> akcja;      // empty for a separator or a submenu
        int styl = 0;
        int atrybut = 0;
        CustomMenu* podmenu = nullptr;
        QPointer<QAction> qt;
    };
    // Entry with a block.
    void addItem(const std::string& caption, std::function<void()> akcja, int styl = 0, int atrybut = 0);
    // Separator {NIL, NIL, 4, 0}.
    void addSeparator();
    // A drop-down menu as an entry of a bar (or a submenu): {menu, NIL, NIL, attribute}.
    void addItem(CustomMenu& podmenu, int atrybut = 0);

    const std::vector<Pozycja>& pozycje() const { return pozycje_; }
    int numItems() const { return static_cast<int>(pozycje_.size()); }
    // 1-based entry; enabled and disabled as the attribute 16384 does.
    void enableItem(int n);
    void disableItem(int n);
    bool isItemEnabled(int n) const;
    // Chooses entry n (1-based) as the user would; a disabled entry, a separator or a
    // submenu runs nothing and answers false.
    bool wybierz(int n);
    // The entry whose caption (up to its tab) without "~" is `napis`; 0 when none.
    int znajdz(const std::string& napis) const;

    // Pops the menu up at the widget, offset from its lower-left corner.
    void popup(QWidget* przy, QPoint przesuniecie = {});

    QMenu* menu() const { return menu_; }
    QMenuBar* pasek() const { return pasek_; }

    // Dark look of a menu bar and of its drop-downs.
    static void UseImmersiveDarkMode(CustomMenu& pasek);
    bool ciemny() const { return ciemny_; }

private:
    QAction* dodajAkcje(const Pozycja& p);
    QPointer<QMenu> menu_;
    QPointer<QMenuBar> pasek_;
    bool wlasneMenu_ = false;
    bool ciemny_ = false;
    std::vector<Pozycja> pozycje_;
};

// "~Opcje\tCTRL+SHIFT+O" -> "&Opcje\tCTRL+SHIFT+O" for Qt ("&" itself doubled).
QString tekstMenu(const std::string& caption);

} // namespace corekit
