// The checks a transfer must pass before the bank would take it.
#include "transferkit/Przelew.h"

#include "basekit/Identyfikatory.h"

namespace transferkit {

std::string Przelew::sprawdz() const
{
    if (data.empty())
        return "Podaj datę przelewu.";
    if (kwota.sign() <= 0)
        return "Kwota przelewu musi być większa od zera.";
    if (tytul.find_first_not_of(' ') == std::string::npos)
        return "Podaj tytuł przelewu.";
    if (odbiorca.empty() && zleceniodawca.empty())
        return "Podaj odbiorcę lub zleceniodawcę przelewu.";
    if (podzielonaPlatnosc) {
        if (kwotaVAT.sign() < 0 || kwotaVAT > kwota)
            return "Kwota VAT płatności podzielonej musi mieścić się w kwocie przelewu.";
        if (!basekit::poprawnyNIP(nip))
            return "NIP płatności podzielonej jest nieprawidłowy.";
    }
    return {};
}

} // namespace transferkit
