// The checks of a cash document.
#include "transferkit/DokumentKasowy.h"

namespace transferkit {

std::string DokumentKasowy::sprawdz() const
{
    if (symbol != "KP" && symbol != "KW")
        return "Symbol dokumentu kasowego musi być KP albo KW.";
    if (kwota.sign() <= 0)
        return "Kwota dokumentu kasowego musi być większa od zera.";
    if (data.empty())
        return "Podaj datę dokumentu kasowego.";
    return {};
}

} // namespace transferkit
