// Button of the special VAT marks of a book entry: the GTU codes and procedure marks of the
// JPK_V7 file with the bad-debt and cash-method VAT flags, one logical record column per
// code. The caption lists the chosen codes; a click opens a modal check list of the marks
// offered. Offer: every mark for the sales register; "TP", "ZLY_DLUG" and "KAS_VAT" for a
// purchase register; "TP" and "ZLY_DLUG" (the income-tax side) outside the registers while
// a book column is chosen, none without one. A mark that is set is always listed, offered or
// not, so it can be unticked and is never dropped unseen.
#pragma once

#include "corekit/PrzyciskZIkona.h"

#include <set>
#include <string>
#include <vector>

namespace tbl {
class WorkArea;
}

namespace cardkit {

class PrzyciskOznaczenSpecjalnychVAT : public corekit::PrzyciskZIkona {
public:
    PrzyciskOznaczenSpecjalnychVAT(gui::Kontrolka* parent, gui::Pos pos, gui::Size size);

    void create(const rt::Value& pomoc = {}) override;

    // Programmatic changes: no bZmiana. Unknown codes are ignored (there is no column for
    // them).
    void wyczysc();
    void ustawDana(const std::string& kod, bool wlacz);
    // Adds the account's marks (the editor clears first when it means to replace).
    void ustawZKonta(const std::vector<std::string>& kodyKonta);
    bool pobierzDana(const std::string& kod) const;
    std::set<std::string> oznaczenia() const { return oznaczenia_; }
    void ustawOznaczenia(const std::set<std::string>& kody);
    // The whole set as an array of codes in the order of znaneTagiPola (NIL clears).
    void ustawDana(const rt::Value& v) override;
    rt::Value pobierzDana() const override;

    // The codes the button knows: the record's logical columns.
    static const std::vector<std::string>& znaneTagiPola();
    // The mark as the user reads it: the JPK code itself, or words for the tags that are
    // only field names of the program ("ZLY_DLUG", "KAS_VAT").
    static std::string etykieta(const std::string& kod);
    static std::string opis(const std::string& kod);

    // The record's columns; a column the table lacks is skipped by all three alike.
    void wczytaj(const tbl::WorkArea& rekord);
    void zapisz(tbl::WorkArea& rekord) const;          // the caller holds the record lock
    bool saZmiany(const tbl::WorkArea& rekord) const;

    void ustawTypTransakcji(int typ) { typ_ = typ; }
    void ustawKsiege(int ksiega) { ksiega_ = ksiega; }
    void ustawRodzajRejestru(int rejestr) { rejestr_ = rejestr; }
    // The marks the check list shows now, in the order of znaneTagiPola.
    std::vector<std::string> oferowane() const;
    std::string napis() const;                         // the caption

    // The check list; true when the user confirmed it with a change (bZmiana has run).
    bool wybierz();

    // bZmiana (of the control) runs with the previous and the new array of codes after the
    // user changed the marks.

private:
    void odswiezNapis();
    std::set<std::string> oznaczenia_;
    int typ_ = 0;
    int ksiega_ = 0;
    int rejestr_ = 0;
};

} // namespace cardkit
