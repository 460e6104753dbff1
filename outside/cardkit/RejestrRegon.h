// The statistical register REGON (the BIR 1.1 SOAP service): a company's name, REGON,
// seat address, legal form, start date and contacts by its NIP. The service needs a user
// key, kept in the settings (store "Rejestry", section "REGON", key "Klucz"), never in the
// code. Reached by name as `RejestrRegon():new():pobierz("NIP", nip)`.
#pragma once

#include "cardkit/UstawieniaRejestrow.h"
#include "cardkit/WpisRejestru.h"

#include <memory>
#include <string>

namespace cardkit {

class RejestrRegon {
public:
    explicit RejestrRegon(UstawieniaRejestrow u = UstawieniaRejestrow::wczytaj());

    // Log in with the key, search by NIP, read the full report of the unit found (start
    // date, e-mail, telephone; a report that fails leaves those members out), log out.
    // An entry with nazwa, nazwaSkrocona, NIP, Regon, Adres, KodPocztowy, Miejscowosc,
    // Kraj, Wojewodztwo, Powiat, Gmina, formaPrawna ("F" or "P") and, from the report,
    // DataRozpoczeciaDzialalnosci, Email, Telefon; or Blad.
    std::shared_ptr<WpisRejestru> pobierz(const std::string& nip) const;

    static constexpr const char* BRAK_KLUCZA =
        "Nie ustawiono klucza użytkownika rejestru REGON. Wpisz go w ustawieniach programu "
        "(magazyn \"Rejestry\", sekcja \"REGON\", klucz \"Klucz\").";

private:
    UstawieniaRejestrow u_;
};

} // namespace cardkit
