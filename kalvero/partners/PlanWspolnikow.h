// List of the company's owners and partners ("Wspólnicy") with each one's share over the
// year as a phrase, and the check that the shares add up to 100% on every day of the year.
#pragma once

#include "corekit/CustomMenu.h"
#include "corekit/Plan.h"
#include "corekit/StaticScalable.h"
#include "runtime/Date.h"
#include "runtime/Decimal.h"
#include "kalvero/partners/Wspolnik.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace kalvero {

class PlanWspolnikow : public corekit::Plan {
public:
    PlanWspolnikow();

    using corekit::Plan::Init;
    // Builds and shows the list; false when it is open already (no window then).
    bool Init(gui::Kontrolka* rodzic = nullptr);

    // The phrase of the current record of the list's table.
    std::string Udzial() const;
    // Shows or hides the warning bar after the last share check, then focuses the list.
    void setInputFocus();
    void showInfo(int indeks, bool pokaz);
    void drawingAreaResize() override;
    // Deletes the owner under the cursor after a question.
    void usun();
    void stawkiIWspolczynniki();
    // The button "Drukuj": without a choice the menu "Drukuj zestawienie" (1) / "Drukuj dane
    // wspólnika" (2) at the button; 1 prints the list, 2 the chosen owner's card.
    void Drukuj(int wybor = 0);
    // The card of the owner under the cursor; nothing at the end of the table.
    void DrukujWspolnika();
    // The button "   Księguj ZUS" (a company keeping the tax book only): the contribution
    // posting with the pressed button.
    void ksiegujZUS(gui::Kontrolka* przycisk);
    // Whether the company keeps the tax book (KPiR).
    static bool prowadziPKPiR();
    corekit::CustomMenu* menuDrukowania() const { return menuDrukowania_.get(); }

    // The share phrase of a year given by its month fields ("50% od stycznia do maja, ...").
    static std::string OpisUdzialowNaturalnie(const Wspolnik::Udzialy& udzialy, const Wspolnik::Zmiany& zmiany);
    static std::string FormatZakresNaturalny(const rt::Decimal& udzial, const rt::Date& od, const rt::Date& do_);
    static std::string FormatDataNaturalna(const rt::Date& d);
    static std::string UdzialSlownie(const rt::Decimal& udzial);
    // Messages of every day of the accounting year whose shares do not add up to 100
    // within the tolerance (0.01 when none is given); the result is kept in the two
    // class members below for every list window.
    static std::vector<std::string> SprawdzSumeUdzialow(std::optional<rt::Decimal> tolerancja = {});

    inline static bool lUdzialyWspolnikowNieSumujaSie = false;
    inline static std::string cUdzialyWspolnikowNieSumujaSie;

    std::vector<corekit::StaticScalable*> aInfo;

private:
    std::unique_ptr<corekit::CustomMenu> menuDrukowania_;
};

} // namespace kalvero
