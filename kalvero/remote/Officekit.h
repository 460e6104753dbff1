// The accounting-office data mode: a company's data taken from its source (a folder, a
// name under the office folder, or a .zip archive on a share or an FTP server unpacked into a
// local copy with a lock file beside it), the data root derived from that source, the office
// settings, and the data given back at exit (an archive is packed back over its source).
#pragma once

#include "runtime/Value.h"

#include <filesystem>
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

    // An FTP location (not a folder of this computer): "ftp://[user[:password]@]host[:port]/path".
    // Reached over TLS unless the office settings allow plain FTP ("FtpBezSzyfrowania");
    // user and password may also come from "FtpUzytkownik" and "FtpHaslo" of those settings.
    static bool jestFtp(const std::string& zrodlo);
    // The lock file of an archive source: Firma.zip -> Firma.lck in the same folder.
    static std::string plikBlokady(const std::string& zrodlo);
    // The local copy of an archive's company: KatalogProgramu/OfficekitLokalne/<name>.
    static std::filesystem::path kopiaLokalna(const std::string& zrodlo);

    rt::Value send(std::string_view message, std::span<const rt::Value> args) override;
    bool hasMember(std::string_view message) const override;
};

} // namespace kalvero
