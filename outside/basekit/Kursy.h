// Exchange rates of the national bank (NBP): the rate of a currency from table A, B or C
// published on a day, or from the last table published before a day, with the table's
// number and date. Answers are kept for the life of the process. Reached by name as
// `Kursy():pobierz(code, date[, table])` -> {rate, table number, table date}.
#pragma once

#include "runtime/Date.h"
#include "runtime/Decimal.h"

#include <chrono>
#include <functional>
#include <string>
#include <string_view>

namespace basekit {

// One rate as the rate fields keep it. For table C `kurs` is the selling rate.
struct KursWaluty {
    std::string waluta;            // "USD"
    char tabelaNBP = 0;            // 'A', 'B' or 'C'
    rt::Decimal kurs;              // mid rate (A, B), selling rate (C)
    rt::Decimal kursKupna;         // table C only
    rt::Decimal kursSprzedazy;     // table C only
    std::string tabela;            // table number, "062/A/NBP/2024"
    rt::Date dataTabeli;           // the day the table was published
    std::string blad;              // why there is no rate; empty when there is one
    bool ok() const { return blad.empty(); }
};

class Kursy {
public:
    static constexpr const char* DOMYSLNY_ADRES = "https://api.nbp.pl/api";
    static constexpr int DOMYSLNY_CZAS_SEKUND = 15;
    // How many days back the look-up of the last table reaches: long enough for the
    // weekly table B and the longest run of bank holidays.
    static constexpr int DNI_WSTECZ = 31;

    struct Ustawienia {
        std::string adres = DOMYSLNY_ADRES;
        std::chrono::milliseconds czasOczekiwania{std::chrono::seconds(DOMYSLNY_CZAS_SEKUND)};
    };
    // The program's settings store is read by a library above this one; it installs its
    // reader here. Without one the public service is used.
    static void ustawZrodloUstawien(std::function<Ustawienia()> zrodlo);
    static Ustawienia ustawienia();

    // `tabela` 0: table A, and table B for a currency that A does not quote.
    // The home currency gives the rate 1 with no table and asks nothing.
    static KursWaluty pobierz(std::string_view waluta, const rt::Date& dzien, char tabela = 0);
    // The previous working day's rate: the last table published before `dzien`.
    static KursWaluty pobierzZDniaPoprzedzajacego(std::string_view waluta, const rt::Date& dzien,
                                                  char tabela = 0);

    // The amount in the home currency: amount times the rate, not rounded (the callers
    // round to their field). A home-currency amount stays as it is.
    static rt::Decimal przelicz(const rt::Decimal& kwota, const rt::Decimal& kurs, std::string_view waluta);

    // Forgets the answers kept so far (tests, and a change of the service's address).
    static void wyczyscPamiec();

    // Reads an answer of the service. `przed`: take the last rate dated before that day.
    static KursWaluty przetworz(const std::string& waluta, char tabela, const std::string& tresc,
                                const rt::Date& przed = {});
};

} // namespace basekit
