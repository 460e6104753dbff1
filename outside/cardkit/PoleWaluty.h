// Currency field of a document: a three-letter code with a chooser over the currency
// codes. Empty (or "PLN") is the home currency. A typed code is taken in capitals; an
// unknown code brings the previous one back with a message. itemSelected(current,
// previous) runs after the user chose or typed a different code; killInputFocus whenever
// the field loses the focus.
#pragma once

#include "cardkit/PoleZWyborem.h"

#include <string>

namespace cardkit {

class PoleWaluty : public PoleZWyborem {
public:
    PoleWaluty(gui::Kontrolka* parent, gui::Pos pos, gui::Size size);

    void ustawDana(const rt::Value& v) override;   // a code; NIL or "" the home currency
    std::string kod() const { return tekst(); }
    std::string nazwa() const;                      // the currency's name, "" when none
    bool obca() const;                              // a foreign currency

    void wybierz() override;
    // Picks a code as the chooser does: false (nothing changes) for an unknown code.
    bool wybierzKod(const std::string& kod);

    gui::Zdarzenie itemSelected;                    // (current code, previous code)

protected:
    rt::Value danaZTekstu(const std::string& t) const override;
    void poWpisaniu(const rt::Value& poprzednia) override;
};

} // namespace cardkit
