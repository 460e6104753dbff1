// List of one year's ledger accounts (KONTA, or KONTAK2) for the menus: new, edit (also a
// double click) and delete after a question, each account in EdycjaKonta; while the
// year has no account, "Utwórz plan kont" fills a starter chart (PlanKont::utworzDomyslny).
// Made by name (`PlanKontKsiegowych():new([year[, table]])`).
#pragma once

#include "corekit/Plan.h"
#include "corekit/PrzyciskZIkona.h"

#include <string>

namespace cardkit {

class PlanKontKsiegowych : public corekit::Plan {
public:
    // rok 0: the accounting year. tabela: "KONTA" or "KONTAK2".
    explicit PlanKontKsiegowych(int rok = 0, const std::string& tabela = "KONTA");
    ~PlanKontKsiegowych() override;

    using corekit::Plan::Init;
    // Builds and shows the list; false when it is open already or the table did not open.
    bool Init(gui::Kontrolka* rodzic = nullptr);

    // The account under the cursor, after the question; false when nothing was deleted.
    bool usun();
    // The button "Utwórz plan kont": the starter chart when the year has no account yet;
    // the number of accounts made.
    int utworzPlan();
    // The account number under the cursor, 0 at the end.
    int biezaceKonto() const;
    int rok() const { return rok_; }
    const std::string& tabela() const { return tabela_; }
    corekit::PrzyciskZIkona* przyciskPlanu() const { return przyciskPlanu_; }

    static constexpr const char* UTWORZ_PLAN = "Utwórz plan kont";

private:
    void odswiez();
    int rok_;
    std::string tabela_;
    corekit::PrzyciskZIkona* przyciskPlanu_ = nullptr;
};

} // namespace cardkit
