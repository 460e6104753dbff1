// Menus on QMenu and QMenuBar, keeping the entries as the program gave them so that tests
// can read and choose them without a display.
#include "corekit/CustomMenu.h"

#include "gui/Kontrolka.h"
#include "gui/ObslugaBledow.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace corekit {

QString tekstMenu(const std::string& caption)
{
    QString t = gui::qs(caption);
    t.replace("&", "&&");
    t.replace("~", "&");
    return t;
}

namespace {
std::string bezTyldy(const std::string& s)
{
    std::string t = s.substr(0, s.find('\t'));
    std::string w;
    for (char c : t)
        if (c != '~')
            w += c;
    return w;
}

const char* CiemnyStyl =
    "QMenuBar, QMenu { background: #2d2d2d; color: #f0f0f0; }"
    "QMenuBar::item:selected, QMenu::item:selected { background: #505050; }"
    "QMenu::item:disabled { color: #808080; }";
} // namespace

CustomMenu::CustomMenu(QWidget* wlasciciel)
{
    menu_ = new QMenu(wlasciciel);
    wlasneMenu_ = wlasciciel == nullptr;
}

CustomMenu::CustomMenu(QMenuBar* pasek) : pasek_(pasek) {}

CustomMenu::~CustomMenu()
{
    if (wlasneMenu_ && menu_)
        delete menu_.data();
}

void CustomMenu::create()
{
    if (menu_)
        menu_->setTitle(tekstMenu(title));
}

QAction* CustomMenu::dodajAkcje(const Pozycja& p)
{
    QWidget* cel = menu_ ? static_cast<QWidget*>(menu_.data()) : static_cast<QWidget*>(pasek_.data());
    if (!cel)
        return nullptr;
    QAction* a = nullptr;
    if (p.podmenu && p.podmenu->menu()) {
        a = p.podmenu->menu()->menuAction();
        p.podmenu->menu()->setTitle(tekstMenu(p.podmenu->title));
        cel->addAction(a);
    } else if (p.styl == StylSeparator) {
        a = new QAction(cel);
        a->setSeparator(true);
        cel->addAction(a);
    } else {
        a = new QAction(tekstMenu(p.caption), cel);
        cel->addAction(a);
        const std::size_t n = pozycje_.size();   // index of this entry once pushed
        QObject::connect(a, &QAction::triggered, a, [this, n] {
            gui::zSygnalu("Menu", [&] {
                if (n < pozycje_.size() && pozycje_[n].akcja)
                    pozycje_[n].akcja();
            });
        });
    }
    a->setEnabled((p.atrybut & AtrybutWylaczony) == 0);
    return a;
}

void CustomMenu::addItem(const std::string& caption, std::function<void()> akcja, int styl, int atrybut)
{
    Pozycja p;
    p.caption = caption;
    p.akcja = std::move(akcja);
    p.styl = styl;
    p.atrybut = atrybut;
    p.qt = dodajAkcje(p);
    pozycje_.push_back(std::move(p));
}

void CustomMenu::addSeparator() { addItem({}, {}, StylSeparator, 0); }

void CustomMenu::addItem(CustomMenu& podmenu, int atrybut)
{
    Pozycja p;
    p.caption = podmenu.title;
    p.podmenu = &podmenu;
    p.atrybut = atrybut;
    if (ciemny_ && podmenu.menu())
        podmenu.menu()->setStyleSheet(CiemnyStyl);
    p.qt = dodajAkcje(p);
    pozycje_.push_back(std::move(p));
}

void CustomMenu::enableItem(int n)
{
    if (n < 1 || n > numItems())
        return;
    auto& p = pozycje_[static_cast<std::size_t>(n - 1)];
    p.atrybut &= ~AtrybutWylaczony;
    if (p.qt)
        p.qt->setEnabled(true);
}

void CustomMenu::disableItem(int n)
{
    if (n < 1 || n > numItems())
        return;
    auto& p = pozycje_[static_cast<std::size_t>(n - 1)];
    p.atrybut |= AtrybutWylaczony;
    if (p.qt)
        p.qt->setEnabled(false);
}

bool CustomMenu::isItemEnabled(int n) const
{
    if (n < 1 || n > numItems())
        return false;
    return (pozycje_[static_cast<std::size_t>(n - 1)].atrybut & AtrybutWylaczony) == 0;
}

bool CustomMenu::wybierz(int n)
{
    if (!isItemEnabled(n))
        return false;
    const auto& p = pozycje_[static_cast<std::size_t>(n - 1)];
    if (p.styl == StylSeparator || p.podmenu || !p.akcja)
        return false;
    auto akcja = p.akcja;
    akcja();
    return true;
}

int CustomMenu::znajdz(const std::string& napis) const
{
    for (std::size_t i = 0; i < pozycje_.size(); ++i)
        if (pozycje_[i].styl != StylSeparator && bezTyldy(pozycje_[i].caption) == napis)
            return static_cast<int>(i) + 1;
    return 0;
}

void CustomMenu::popup(QWidget* przy, QPoint przesuniecie)
{
    if (!menu_)
        return;
    QPoint p = przy ? przy->mapToGlobal(QPoint(przesuniecie.x(), przy->height() - przesuniecie.y()))
                    : przesuniecie;
    menu_->popup(p);
}

void CustomMenu::UseImmersiveDarkMode(CustomMenu& pasek)
{
    pasek.ciemny_ = true;
    if (pasek.pasek_)
        pasek.pasek_->setStyleSheet(CiemnyStyl);
    if (pasek.menu_)
        pasek.menu_->setStyleSheet(CiemnyStyl);
}

} // namespace corekit
