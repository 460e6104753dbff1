// The tax authority's list of VAT taxpayers (the "white list"): status, name, addresses and
// bank accounts of a NIP on a day. Reached by name as `RejestrKontrahentow():statusVAT()`
// (`new():pobierz("NIP", nip)` -> Blad, VatCzynny, StatusVAT, ...) and as
// `RejestrKontrahentow():new():pobierz("NIP", nip)` (the same entry, used to fill forms).
#pragma once

#include "cardkit/UstawieniaRejestrow.h"
#include "cardkit/WpisRejestru.h"
#include "runtime/Date.h"

#include <memory>
#include <string>

namespace cardkit {

class RejestrBialejListy {
public:
    explicit RejestrBialejListy(UstawieniaRejestrow u = UstawieniaRejestrow::wczytaj());

    // An entry with nazwa, nazwaSkrocona, NIP, Regon, Adres, KodPocztowy, Miejscowosc,
    // Kraj, StatusVAT ("Czynny", "Zwolniony", ...), VatCzynny (.T. only for "Czynny")
    // and Rachunki; or Blad with the reason (bad NIP, not in the list, no or bad answer).
    std::shared_ptr<WpisRejestru> pobierz(const std::string& nip, rt::Date dzien = rt::Date::today()) const;

    // The answer's body turned into an entry (also for tests of recorded answers).
    static std::shared_ptr<WpisRejestru> przetworz(const std::string& nip, long kodHttp,
                                                   const std::string& tresc);

private:
    UstawieniaRejestrow u_;
};

// "ul. Długa 5/12, 00-001 Warszawa" -> Adres, KodPocztowy, Miejscowosc of the entry.
void rozbierzAdresPocztowy(const std::string& adres, WpisRejestru& wpis);

} // namespace cardkit
