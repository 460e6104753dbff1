// The EU's VIES: is a VAT number valid for intra-EU trade, and under which name and
// address. Reached by name as `RejestrVIES():new():pobierz("NIP", nip, "PL")`.
#pragma once

#include "cardkit/UstawieniaRejestrow.h"
#include "cardkit/WpisRejestru.h"

#include <memory>
#include <string>

namespace cardkit {

class RejestrVIES {
public:
    explicit RejestrVIES(UstawieniaRejestrow u = UstawieniaRejestrow::wczytaj());

    // `kraj` is the two-letter prefix; when empty, the number's own prefix (default "PL").
    // An entry with KodKraju, NIP, VatCzynny (.T. valid, .F. not valid) and, when VIES
    // discloses them, nazwa and Adres; or Blad when the number or the answer is bad or
    // the member state's service did not answer.
    std::shared_ptr<WpisRejestru> pobierz(const std::string& numer, const std::string& kraj = {}) const;

    static std::shared_ptr<WpisRejestru> przetworz(const std::string& kraj, const std::string& numer,
                                                   long kodHttp, const std::string& tresc);

private:
    UstawieniaRejestrow u_;
};

} // namespace cardkit
