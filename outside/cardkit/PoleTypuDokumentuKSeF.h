// KSeF document type of a book entry (`KSEF_TYP`): "" none (the entry carries a KSeF
// number), "OFF", "BFK" or "DI" (see basekit::FunkcjeKSeF). A type set from outside that
// the list does not know is kept and shown as it is.
#pragma once

#include "corekit/PoleZwijane.h"

#include <string>
#include <vector>

namespace cardkit {

class PoleTypuDokumentuKSeF : public corekit::PoleZwijane {
public:
    PoleTypuDokumentuKSeF(gui::Kontrolka* parent, gui::Pos pos, gui::Size size = {});

    void create(const rt::Value& pomoc = {}) override;
    // A text type, blanks around it ignored; anything else "".
    void ustawDana(const rt::Value& v) override;
    rt::Value pobierzDana() const override;          // text, "" none
    std::vector<std::string> oferowane() const { return pozycje_; }

private:
    void zbuduj(const std::string& wartosc);
    std::vector<std::string> pozycje_;
};

} // namespace cardkit
