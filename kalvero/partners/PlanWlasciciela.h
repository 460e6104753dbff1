// The owners' data of the open company: with no owner yet the editor of a new owner,
// with one owner his editor, with more the owners' list.
#pragma once

#include "gui/OknoBazowe.h"

#include <QPointer>

#include <string>

namespace kalvero {

class PlanWlasciciela {
public:
    // lDodawanie goes to the owner editor (its own "Nowy" button); nZakladka, when not 0,
    // is the editor's tab brought to the front. The owners' list uses neither.
    explicit PlanWlasciciela(bool lDodawanie = true, int nZakladka = 0);

    // The window opened, while it lives (an owner editor or the owners' list).
    gui::OknoBazowe* okno() const;
    int iloscWspolnikow() const { return ilosc_; }

private:
    gui::OknoBazowe* okno_ = nullptr;
    QPointer<QObject> uchwyt_;
    int ilosc_ = 0;
};

} // namespace kalvero
