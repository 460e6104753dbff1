// Whether the document of the entry editor falls into the closed period (on or before the
// company's `ZAMK_DATA`) or into a month of suspended activity of the open year, by its
// booking date or, for a VAT-register document, by its VAT months. The questions asked on
// save are ZamknijOkres's.
#include "ksiegi/entry/EdycjaWpisu.h"

#include "ksiegi/entry/EdycjaWpisuWspolne.h"
#include "runtime/Diagnostyka.h"
#include "runtime/Zmienne.h"

namespace ksiegi {

namespace {

// One trace line for the check that matched, only in diagnostic mode.
bool slad(const char* etykieta, const rt::Date& data)
{
    if (rt::Diagnostyka::wlaczona())
        rt::Diagnostyka::trace(std::string(etykieta) + data.toString());
    return true;
}

} // namespace

bool EdycjaWpisu::dotyczyOkresuZamknietego() const
{
    const rt::Value z = wpis::ustawieniaFirmy("ZAMK_DATA");
    if (!z.isDate() || z.asDate().empty())
        return false;
    const rt::Date zamk = z.asDate();
    const rt::Date ksiegowania = dataKsiegowania();
    if (!ksiegowania.empty() && zamk >= ksiegowania)
        return slad("Data księgowania ", ksiegowania);
    if (rodzajRejestru() == 0)
        return false;
    const DokumentKsiegowy d = dokument();
    if (const rt::Date o = d.dataZaliczeniaDoVat("O"); !o.empty() && zamk >= o)
        return slad("Data VAT naliczony ", o);
    if (const rt::Date s = d.dataZaliczeniaDoVat("D"); !s.empty() && zamk >= s)
        return slad("Data VAT należny ", s);
    return false;
}

bool EdycjaWpisu::dotyczyOkresuZawieszonego() const
{
    using wpis::dataWOkresieZawieszonym;
    const rt::Date ksiegowania = dataKsiegowania();
    if (dataWOkresieZawieszonym(ksiegowania))
        return slad("Data księgowania ", ksiegowania);
    if (rodzajRejestru() == 0)
        return false;
    const DokumentKsiegowy d = dokument();
    if (const rt::Date o = d.dataZaliczeniaDoVat("O"); dataWOkresieZawieszonym(o))
        return slad("Data VAT naliczony ", o);
    if (const rt::Date s = d.dataZaliczeniaDoVat("D"); dataWOkresieZawieszonym(s))
        return slad("Data VAT należny ", s);
    return false;
}

} // namespace ksiegi
