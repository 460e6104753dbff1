// Dialog "Zamykanie okresu księgowego" and the class operations of the closed period: the
// closed-period date `ZAMK_DATA` of the company settings (the last day of the last closed
// month), its clearing, and the questions asked before a change in a closed or suspended
// period.
#pragma once

#include "corekit/OknoModalne.h"
#include "corekit/PoleZwijane.h"
#include "runtime/Date.h"

#include <string>

namespace ksiegi {

class ZamknijOkres : public corekit::OknoModalne {
public:
    static constexpr const char* Tytul = "Zamykanie okresu księgowego";

    // Preset from the stored closed period, else from the open one; a year or month given
    // (non-zero) is used unchanged.
    explicit ZamknijOkres(int rok = 0, int miesiac = 0);

    // OK: stores the last day of the chosen month and closes the dialog. False when the
    // settings could not be written (reported); the dialog then stays open.
    bool zmien();
    // The month after a year was picked: December of an earlier year, the start of a later one.
    void zmianaRoku();

    // `ZAMK_DATA` as the company settings show it; empty when nothing is closed.
    static rt::Date zamknietyDo();
    // Clears `ZAMK_DATA`: every period is open again.
    static bool otworz();
    // True to go on with a change of a document in the closed period / a suspended month.
    static bool pytanie(const std::string& dokument = {});
    static bool pytanieZawieszenie(const std::string& dokument = {});

    corekit::PoleZwijane* oRok = nullptr;
    corekit::PoleZwijane* oMiesiac = nullptr;
};

} // namespace ksiegi
