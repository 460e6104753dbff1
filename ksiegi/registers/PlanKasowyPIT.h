// The list window of the register of invoices whose revenue is settled by the cash method
// of income tax (work table EFDPRMK): a month bar of the accounting year, a custom date
// range, preview, edit, print and delete of the posted document behind a row, and the
// choice of the numbered register shown. The register itself is built by
// EwidencjaFakturDokumentujacychPrzychodyRozliczaneMetodaKasowa.
#pragma once

#include "ksiegi/journal/PlanDokumentuZaksiegowanego.h"

#include "runtime/Date.h"
#include "runtime/Value.h"

#include <array>
#include <memory>
#include <string>

namespace corekit {
class CustomMenu;
class ProstyPrzycisk;
class RamkaGrupujaca;
}

namespace ksiegi {

class PlanKasowyPIT : public PlanDokumentuZaksiegowanego {
public:
    static constexpr int KolorWybranegoMiesiaca = 28801587;   // RGB (51, 122, 183)

    PlanKasowyPIT();
    ~PlanKasowyPIT() override;

    // Builds the window and, with lPokaz, shows it on the current accounting month; false
    // when the base refused (the list is open already), and nothing is built then.
    bool init(gui::Kontrolka* rodzic = nullptr, bool lPokaz = true);
    void drawingAreaResize() override;
    // The base's refilter repeats the period last shown.
    PlanDokumentuZaksiegowanego& filtruj() override { return Filtruj(); }
    // A month number 1..12 of the accounting year, an array {first date, last date}, or NIL
    // for the period last shown (January when none was).
    PlanDokumentuZaksiegowanego& Filtruj(const rt::Value& okres = {});
    // A month button: its month.
    PlanDokumentuZaksiegowanego& Filtruj(gui::Kontrolka* przycisk);
    // The menu of further choices at the button.
    void Inne(gui::Kontrolka* przycisk);
    // Asks for a date range (first and last day of the year proposed) and shows it.
    void NiestandardowyZakres();

    corekit::RamkaGrupujaca* Pasek = nullptr;
    rt::Value UstawionyFiltr;   // NIL, a month number or {first date, last date}
    corekit::ProstyPrzycisk* przyciskMiesiaca(int miesiac) const;
    corekit::CustomMenu* menuInne() const { return menuInne_.get(); }

private:
    std::array<corekit::ProstyPrzycisk*, 12> aPrzyciskMiesiac{};
    std::unique_ptr<corekit::CustomMenu> menuInne_;
};

} // namespace ksiegi
