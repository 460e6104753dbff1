// The Help-menu services of the application library: remote help, the support contact,
// the open-source licences, the privacy policy and the about window. The windows are
// registered by name (`PomocTechniczna():new()`, ...), as the menus call them.
#pragma once

#include <string>

namespace appkit {

class OknaPomocy {
public:
    // The address of the remote-help page, opened in the browser.
    inline static std::string adresPomocyZdalnej = "https://www.kalvero.pl/pomoc-zdalna";

    static std::string tekstKontaktu();
    static std::string tekstLicencji();
    static std::string tekstPolityki();
    // Program name and version from `NazwaProgramu` and `oApp:cNumerWersji`.
    static std::string tekstOProgramie();

    static bool PomocZdalna();
    static void PomocTechniczna();
    static void LicencjeOpenSource();
    static void PolitykaPrywatnosci();
    static void OProgramie();
};

} // namespace appkit
