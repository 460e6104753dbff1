// Micro-account field; the NIP and the account check come from the domain basics.
#include "corekit/PoleMikrorachunku.h"

#include "basekit/Identyfikatory.h"

namespace corekit {

PoleMikrorachunku::PoleMikrorachunku(gui::Kontrolka* parent, gui::Pos pos, gui::Size size)
    : PoleTekstowe(parent, pos, size, 32)
{
}

void PoleMikrorachunku::ustawDana(const rt::Value& v) { PoleTekstowe::ustawDana(v); }

void PoleMikrorachunku::ustawDana(const rt::Value& mikrorachunek, const rt::Value& nip)
{
    if (!mikrorachunek.isEmpty()) {
        PoleTekstowe::ustawDana(mikrorachunek);
        return;
    }
    PoleTekstowe::ustawDana(zNIP(nip.isText() ? nip.asText() : std::string()));
}

rt::Value PoleMikrorachunku::pobierzDana() const
{
    std::string d;
    for (char c : tekst())
        if (c >= '0' && c <= '9')
            d += c;
    return d;
}

std::string PoleMikrorachunku::zNIP(const std::string& nip)
{
    const std::string n = basekit::normalizujNIP(nip);
    if (n.empty() || !basekit::poprawnyNIP(n))
        return {};
    const std::string reszta = "101000712222" + n + "00";
    // IBAN check digits: the account, "PL" as 2521 and "00", mod 97.
    const std::string doSprawdzenia = reszta + "252100";
    int mod = 0;
    for (char c : doSprawdzenia)
        mod = (mod * 10 + (c - '0')) % 97;
    const int kontrolna = 98 - mod;
    const std::string kk = (kontrolna < 10 ? "0" : "") + std::to_string(kontrolna);
    return kk + reszta;
}

} // namespace corekit
