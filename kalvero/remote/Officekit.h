// The accounting-office data mode: a company's data taken from its source (a folder, or a
// name under the program's Officekit folder), the data root derived from that source, the
// office settings, and the data given back at exit.
#pragma once

#include "runtime/Value.h"

#include <string>

namespace kalvero {

// The class object `Officekit()`; its operations are class operations.
class Officekit : public rt::Object {
public:
    std::string className() const override { return "Officekit"; }

    // Takes the company from the source; ends the program with a critical error when the
    // company is open elsewhere ("Program jest już otwarty dla wybranej firmy") or the
    // check-out stops ("Program zatrzymany"). Last step: the paths service.
    static void checkOut(const std::string& zrodlo, bool firmaMozeBycIstniejacaLokalna);
    // KatalogKorzenia, KatalogOfficekit and OfficekitNaLokalnejKopiiDanych from gFirmaZrodlo
    // and the office settings store.
    static void odswiezSciezki();
    static void zachowajInformacje();
    static void checkIn();

    // An FTP location (not a folder of this computer).
    static bool jestFtp(const std::string& zrodlo);

    rt::Value send(std::string_view message, std::span<const rt::Value> args) override;
    bool hasMember(std::string_view message) const override;
};

} // namespace kalvero
