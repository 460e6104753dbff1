// VAT document marking of a book entry (`OZN_VAT`): the document type of the JPK_V7
// control file, "" for none. Sales: "RO" (fiscal-register summary), "WEW" (internal
// document), "FP" (invoice issued to a receipt); purchases: "MK" (cash-method supplier),
// "VAT_RR" (flat-rate farmer's invoice), "WEW", "VAT_MARZA" (margin-scheme purchase). A
// code set from outside that the list does not know is kept and shown as it is.
#pragma once

#include "corekit/PoleZwijane.h"

#include <string>
#include <vector>

namespace cardkit {

class PoleOznaczeniaDokumentuVAT : public corekit::PoleZwijane {
public:
    PoleOznaczeniaDokumentuVAT(gui::Kontrolka* parent, gui::Pos pos, gui::Size size = {});

    // A text is the hint shown on the field ("Wybierz typ dokumentu").
    void create(const rt::Value& pomoc = {}) override;
    // A text code, blanks around it ignored (the record keeps it padded); anything else "".
    void ustawDana(const rt::Value& v) override;
    rt::Value pobierzDana() const override;          // text, "" none

    // The offer follows the register: sales markings for 1, purchase markings for 2..13,
    // every marking for 0. When the register turns to the other side and the marking is
    // not offered there it becomes ""; within one side, or at the first call, it stays.
    void ustawRodzajRejestru(int rejestr);
    void wszystkie();                                // every marking, whatever the register
    std::vector<std::string> oferowane() const { return oferowane_; }

    static std::vector<std::string> dlaRejestru(int rejestr);
    static std::string opis(const std::string& kod); // "" for an unknown code

private:
    void zbuduj(const std::vector<std::string>& oferta, const std::string& wartosc);
    std::vector<std::string> oferowane_;
    std::vector<std::string> pozycje_;
    int rejestr_ = -1;
    bool wszystkie_ = false;
};

} // namespace cardkit
