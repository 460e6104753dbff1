// The options window over the options object `Opcje`: interface, dark mode, tool-bar size
// and its entry limit. `OknoEdycjiOpcji():Stworz(page)` opens it (at a page when named).
#pragma once

#include "corekit/OknoModalne.h"
#include "corekit/PoleLiczby.h"
#include "corekit/PoleZaznaczenia.h"
#include "corekit/PoleZwijane.h"

#include <string>

namespace optionkit {

class OknoEdycjiOpcji : public corekit::OknoModalne {
public:
    explicit OknoEdycjiOpcji(const std::string& strona = {});

    // Opens the window and waits until it closes.
    static void Stworz(const std::string& strona = {});

    // OK: the values go to `Opcje`, which is saved; false (with a message) for a value
    // out of range.
    bool zapisz();

    const std::string& strona() const { return strona_; }
    corekit::PoleZwijane* oInterfejs = nullptr;
    corekit::PoleZaznaczenia* oCiemny = nullptr;
    corekit::PoleZwijane* oWielkoscPaska = nullptr;
    corekit::PoleLiczby* oIloscIkon = nullptr;

private:
    std::string strona_;
};

} // namespace optionkit
