// Payment-form field of a document: the form's name (30 characters) with a chooser over
// the payment forms (FZAPLATY). A typed name that is not in the table is kept as written
// (imported documents carry such names); it then takes no follow-up document.
// itemSelected(current, previous) runs after the user chose or typed a different form.
#pragma once

#include "cardkit/PoleZWyborem.h"
#include "runtime/Date.h"

#include <string>

namespace cardkit {

class PoleFormyZaplaty : public PoleZWyborem {
public:
    static constexpr int DLUGOSC = 30;

    PoleFormyZaplaty(gui::Kontrolka* parent, gui::Pos pos, gui::Size size);

    void ustawDana(const rt::Value& v) override { ustawDana(v, true); }
    // lPrzeliczaj false: the form was given from outside together with its own due date
    // and paid amount, which the form must not recompute; kept for the form as
    // przeliczaj(). No hook runs.
    void ustawDana(const rt::Value& v, bool lPrzeliczaj);
    bool przeliczaj() const { return przeliczaj_; }

    int dokument() const;              // 1 transfer, 2 cash, 0 none
    bool rozliczCalosc() const;        // the form settles the whole amount
    rt::Date termin(const rt::Date& dataDokumentu) const;

    void wybierz() override;
    // Picks a form as the chooser does: false (nothing changes) for a name not in the table.
    bool wybierzForme(const std::string& nazwa);

    gui::Zdarzenie itemSelected;       // (current name, previous name)

protected:
    void poWpisaniu(const rt::Value& poprzednia) override;

private:
    bool przeliczaj_ = true;
};

} // namespace cardkit
