// Settings of the registers pointed at a local answering server, for the register tests.
#pragma once

#include "cardkit/UstawieniaRejestrow.h"
#include "cardkit/WpisRejestru.h"
#include "corekit/Ustawienia.h"
#include "runtime/Value.h"

#include <QTemporaryDir>

#include <cstdlib>
#include <string>

namespace testy {

// XDG_CONFIG_HOME in a temporary folder, stores back to their defaults, for one test.
class KonfiguracjaTymczasowa {
public:
    KonfiguracjaTymczasowa() {
        ::setenv("XDG_CONFIG_HOME", katalog_.path().toStdString().c_str(), 1);
        corekit::Ustawienia::przywrocDomyslne();
    }
    ~KonfiguracjaTymczasowa() { corekit::Ustawienia::przywrocDomyslne(); }

private:
    QTemporaryDir katalog_;
};

inline cardkit::UstawieniaRejestrow ustawienia(const std::string& adres, const std::string& klucz = "klucz-testowy",
                                               int sekundy = 5) {
    cardkit::UstawieniaRejestrow u;
    u.adresBialejListy = adres;
    u.adresVIES = adres;
    u.adresREGON = adres + "/wsBIR/UslugaBIRzewnPubl.svc";
    u.kluczREGON = klucz;
    u.czasOczekiwania = std::chrono::seconds(sekundy);
    return u;
}

// The text form of a member, for tables of expected members ("" for absent, "T"/"F").
inline std::string wartosc(const cardkit::WpisRejestru& w, const char* nazwa) {
    const rt::Value v = w.pobierz(nazwa);
    if (v.isLogical()) return v.asLogical() ? "T" : "F";
    if (v.isText()) return v.asText();
    return v.isNil() ? "" : v.toDisplay();
}

} // namespace testy
