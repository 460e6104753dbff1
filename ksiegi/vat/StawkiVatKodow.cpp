// Slot rates from the STAWKIVAT history. Without any set in force the rates of a new set
// (23, 8, 5, 3) stand in, so that a company that never edited its rates still computes VAT.
#include "ksiegi/vat/StawkiVatKodow.h"

#include "basekit/StawkiVat.h"

namespace ksiegi {

std::function<std::vector<rt::Decimal>(const std::string&, const rt::Date&)> StawkiVatKodow::dlaKraju =
    [](const std::string&, const rt::Date&) { return std::vector<rt::Decimal>{}; };
std::function<bool(int)> StawkiVatKodow::walutaObca = [](int) { return false; };

namespace {

// Place of the slot in a set (PTU_A .. PTU_D) and whether it is the previous set's.
std::optional<std::pair<std::size_t, bool>> miejsce(const std::string& kod)
{
    static const char* const kody[] = {"22", "07", "12", "03"};
    static const char* const przejsciowe[] = {"81", "82", "83", "84"};
    for (std::size_t i = 0; i < 4; ++i) {
        if (kod == kody[i])
            return std::pair{i, false};
        if (kod == przejsciowe[i])
            return std::pair{i, true};
    }
    return std::nullopt;
}

std::optional<basekit::ZestawStawek> zestaw(const rt::Date& dzien, bool poprzedni)
{
    auto s = basekit::StawkiVat::instancja();
    const auto z = s->obowiazujace(dzien);
    if (!z || !poprzedni)
        return z;
    return s->obowiazujace(z->od.addDays(-1));
}

} // namespace

std::optional<rt::Decimal> StawkiVatKodow::procent(const std::string& kod, const rt::Date& dzien)
{
    static const int domyslne[] = {23, 8, 5, 3};
    const auto m = miejsce(kod);
    if (!m)
        return std::nullopt;
    if (const auto z = zestaw(dzien, m->second))
        return z->stawki[m->first];
    return rt::Decimal(domyslne[m->first]);
}

rt::Decimal StawkiVatKodow::wartoscVAT(const std::string& kod, const rt::Date& dzien)
{
    const auto p = procent(kod, dzien);
    return p ? p->divide(rt::Decimal(100), 6) : rt::Decimal();
}

std::string StawkiVatKodow::opis(const std::string& kod, const rt::Date& dzien)
{
    if (const auto m = miejsce(kod))
        if (const auto z = zestaw(dzien, m->second)) {
            std::string n = z->opisy[m->first];
            while (!n.empty() && n.back() == ' ')
                n.pop_back();
            if (!n.empty())
                return n;
        }
    const auto p = procent(kod, dzien);
    return p ? tekstProcentu(*p) + "%" : std::string();
}

bool StawkiVatKodow::okresPrzejsciowy(const rt::Date& dzien)
{
    const auto z = basekit::StawkiVat::instancja()->obowiazujace(dzien);
    return z && z->okresPrzejsciowy;
}

std::string StawkiVatKodow::tekstProcentu(const rt::Decimal& p)
{
    std::string t = p.toString(4);
    if (t.find('.') != std::string::npos) {
        while (t.back() == '0')
            t.pop_back();
        if (t.back() == '.')
            t.pop_back();
    }
    return t;
}

} // namespace ksiegi
