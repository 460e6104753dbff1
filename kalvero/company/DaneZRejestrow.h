// Company data from the public registers: the quick-start dialog of a new company and the
// copy of one register entry into the company editor's fields, addressed by slot number.
//
// How the company editor wires it (EdycjaFirmy keeps one as a member, made after its
// TworzPola has built Pole):
//   rejestry_ = std::make_unique<DaneZRejestrow>(*this);
//   rejestry_->sprawdzWVat = [this](const std::string& nip) { sprawdzWVat(nip); };
//   // the form's NIP field (corekit::PoleNipu in slot 3) gets the fill block, and asks its
//   // default registers (REGON, then the VAT white list; classes registered by name):
//   pole3->rejestrKontrahentow(rejestry_->blokWypelnienia());
//   // at the end of TworzPola, for a new company only:
//   rejestry_->szybkiStart();
// EdycjaFirmy::szybkiStart and EdycjaFirmy::wypelnijZRejestruKontrahentow forward here.
// Slots read and written: 1-5, 8-17, 21, 23, 29, 30, 43 (see wypelnijZRejestruKontrahentow);
// an empty slot is passed over. The quick start asks the register class "REJESTRREGON".
#pragma once

#include "runtime/Value.h"

#include <functional>
#include <string>

namespace corekit {
class OknoEdycji;
}

namespace kalvero {

class DaneZRejestrow {
public:
    explicit DaneZRejestrow(corekit::OknoEdycji& edytor);

    // The modal dialog "Tworzenie nowej firmy": one NIP field asking the REGON register.
    // OK with a found entry fills the editor's form, runs sprawdzWVat(NIP) and closes;
    // OK without an entry leaves the dialog open; "Pomiń" closes it.
    void szybkiStart();

    // Copies one register entry (an object with the members nazwa, nazwaSkrocona, NIP,
    // Regon, Adres, KodPocztowy, Miejscowosc, Kraj, Wojewodztwo, Powiat, Gmina,
    // DataRozpoczeciaDzialalnosci, Email, Telefon, formaPrawna; each may be missing or
    // empty) into the editor's fields. Returns NIL.
    rt::Value wypelnijZRejestruKontrahentow(const rt::Value& oWpis);

    // The fill block handed to a NIP field: (oWpis) -> wypelnijZRejestruKontrahentow.
    rt::Block blokWypelnienia();

    // The editor's VAT status look-up; run after a successful quick start.
    std::function<void(const std::string& nip)> sprawdzWVat;

private:
    void ustawAdres(const std::string& adres);
    corekit::OknoEdycji& edytor_;
};

} // namespace kalvero
