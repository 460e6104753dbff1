#include "cardkit/PoleFormyZaplaty.h"

#include "cardkit/FormyPlatnosci.h"
#include "cardkit/OknoWyboru.h"
#include "cardkit/TabeleKartotek.h"

namespace cardkit {

PoleFormyZaplaty::PoleFormyZaplaty(gui::Kontrolka* parent, gui::Pos pos, gui::Size size)
    : PoleZWyborem(parent, pos, size, DLUGOSC)
{
}

void PoleFormyZaplaty::ustawDana(const rt::Value& v, bool lPrzeliczaj)
{
    przeliczaj_ = lPrzeliczaj;
    ustawTekst(v.isText() ? TabeleKartotek::przytnij(v.asText()) : std::string());
}

int PoleFormyZaplaty::dokument() const { return FormyPlatnosci::dokument(tekst()); }
bool PoleFormyZaplaty::rozliczCalosc() const { return FormyPlatnosci::rozliczCalosc(tekst()); }
rt::Date PoleFormyZaplaty::termin(const rt::Date& dataDokumentu) const
{
    return FormyPlatnosci::termin(tekst(), dataDokumentu);
}

void PoleFormyZaplaty::wybierz()
{
    const std::vector<FormaPlatnosci> formy = FormyPlatnosci::wszystkie();
    rt::Array wiersze;
    int biezacy = 0;
    const std::string obecna = TabeleKartotek::przytnij(tekst());
    for (const FormaPlatnosci& f : formy) {
        wiersze.emplace_back(rt::Array{f.nazwa, f.dni});
        if (f.nazwa == obecna)
            biezacy = static_cast<int>(wiersze.size());
    }
    const int n = OknoWyboru::wybierz("Wybór formy płatności", {{"Forma płatności", 30}, {"Termin (dni)", 12, 'N'}},
                                      wiersze, biezacy);
    if (n > 0)
        wybierzForme(formy[static_cast<std::size_t>(n - 1)].nazwa);
}

bool PoleFormyZaplaty::wybierzForme(const std::string& nazwa)
{
    const auto f = FormyPlatnosci::znajdz(nazwa);
    if (!f)
        return false;
    const std::string poprzednia = tekst();
    przeliczaj_ = true;
    ustawTekst(f->nazwa);
    if (TabeleKartotek::przytnij(poprzednia) != f->nazwa)
        itemSelected(tekst(), poprzednia);
    return true;
}

void PoleFormyZaplaty::poWpisaniu(const rt::Value& poprzednia)
{
    const std::string przed = poprzednia.isText() ? poprzednia.asText() : std::string();
    przeliczaj_ = true;
    if (TabeleKartotek::przytnij(przed) != TabeleKartotek::przytnij(tekst()))
        itemSelected(tekst(), przed);
}

} // namespace cardkit
