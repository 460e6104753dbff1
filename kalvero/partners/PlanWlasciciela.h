// The owners' data of the open company: with no owner yet the editor of a new owner,
// with one owner his editor, with more the owners' list.
#pragma once

#include "gui/OknoBazowe.h"

#include <QPointer>

#include <string>

namespace kalvero {

class PlanWlasciciela {
public:
    // cZakladka: when not empty, the tab of the opened editor to make active (the
    // owners' list takes it too). lPlan is handed on unused, as callers pass false.
    explicit PlanWlasciciela(const std::string& cZakladka = {}, bool lPlan = false);

    // The window opened, while it lives (an owner editor or the owners' list).
    gui::OknoBazowe* okno() const;
    int iloscWspolnikow() const { return ilosc_; }

private:
    gui::OknoBazowe* okno_ = nullptr;
    QPointer<QObject> uchwyt_;
    int ilosc_ = 0;
};

} // namespace kalvero
