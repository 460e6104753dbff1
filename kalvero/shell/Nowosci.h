// What's-new window: announces the KSeF 2.0 integration, with links to an introductory
// video and the manual's page; its check box keeps it from opening at start-up
// (options member `Nowosci`).
#pragma once

#include "kalvero/shell/OknoKreatora.h"

namespace corekit {
class PoleZaznaczenia;
class StaticScalable;
} // namespace corekit

namespace kalvero {

class Nowosci final : public OknoKreatora {
public:
    static constexpr const char* Znacznik = "ksef-2.0";

    Nowosci();   // runs init: always a window

    // Start-up shows the window unless the user asked not to see it again.
    static bool czyPokazac();
    // The introductory video: "Nowosci"/"AdresFilmu" of the store "Ustawienia", else the
    // default search on the video service.
    static std::string adresFilmu();

    void init();
    void content() override;
    void zamknij() override;
    void dostosuj() override;

    corekit::PoleZaznaczenia* oPole = nullptr;
    corekit::StaticScalable* oStatic = nullptr;
};

} // namespace kalvero
