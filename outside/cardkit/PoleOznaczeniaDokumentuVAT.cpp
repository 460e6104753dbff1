// The JPK_V7 document markings of a book entry.
#include "cardkit/PoleOznaczeniaDokumentuVAT.h"
#include "runtime/Value.h"

#include <algorithm>
#include <utility>

namespace cardkit {

namespace {

enum Strona { OBIE, SPRZEDAZ, ZAKUP };

struct Oznaczenie {
    const char* kod;
    const char* opis;
    Strona strona;
};

const Oznaczenie OZNACZENIA[] = {
    {"RO", "Raport z kas rejestrujących", SPRZEDAZ},
    {"WEW", "Dokument wewnętrzny", OBIE},
    {"FP", "Faktura do paragonu", SPRZEDAZ},
    {"MK", "Faktura podatnika rozliczającego się metodą kasową", ZAKUP},
    {"VAT_RR", "Faktura VAT RR", ZAKUP},
    {"VAT_MARZA", "Zakup w procedurze marży", ZAKUP},
};

using rt::przytnij;

int strona(int rejestr)
{
    return rejestr < 0 ? -1 : (rejestr == 0 ? 0 : (rejestr == 1 ? 1 : 2));
}

} // namespace

PoleOznaczeniaDokumentuVAT::PoleOznaczeniaDokumentuVAT(gui::Kontrolka* parent, gui::Pos pos, gui::Size size)
    : PoleZwijane(parent, pos, size)
{
    zbuduj(dlaRejestru(0), {});
}

std::vector<std::string> PoleOznaczeniaDokumentuVAT::dlaRejestru(int rejestr)
{
    std::vector<std::string> w{""};
    for (const Oznaczenie& o : OZNACZENIA)
        if (rejestr <= 0 || o.strona == OBIE || (rejestr == 1) == (o.strona == SPRZEDAZ))
            w.push_back(o.kod);
    return w;
}

std::string PoleOznaczeniaDokumentuVAT::opis(const std::string& kod)
{
    for (const Oznaczenie& o : OZNACZENIA)
        if (kod == o.kod)
            return o.opis;
    return {};
}

void PoleOznaczeniaDokumentuVAT::create(const rt::Value& pomoc)
{
    PoleZwijane::create(pomoc);
}

void PoleOznaczeniaDokumentuVAT::ustawDana(const rt::Value& v)
{
    zbuduj(oferowane_, v.isText() ? przytnij(v.asText()) : std::string());
}

rt::Value PoleOznaczeniaDokumentuVAT::pobierzDana() const
{
    const rt::Value v = PoleZwijane::pobierzDana();
    return v.isText() ? v : rt::Value(std::string());
}

void PoleOznaczeniaDokumentuVAT::ustawRodzajRejestru(int rejestr)
{
    const int poprzednia = strona(rejestr_);
    rejestr_ = rejestr;
    if (wszystkie_)
        return;
    const std::vector<std::string> oferta = dlaRejestru(rejestr);
    std::string kod = pobierzDana().asText();
    if (std::find(oferta.begin(), oferta.end(), kod) == oferta.end() && poprzednia >= 0
        && poprzednia != strona(rejestr))
        kod.clear();
    zbuduj(oferta, kod);
}

void PoleOznaczeniaDokumentuVAT::wszystkie()
{
    wszystkie_ = true;
    zbuduj(dlaRejestru(0), pobierzDana().asText());
}

void PoleOznaczeniaDokumentuVAT::zbuduj(const std::vector<std::string>& oferta, const std::string& wartosc)
{
    std::vector<std::string> w = oferta;
    if (std::find(w.begin(), w.end(), wartosc) == w.end())
        w.push_back(wartosc);
    if (w != pozycje_) {
        clear();
        for (const std::string& k : w) {
            const std::string o = opis(k);
            addItem(o.empty() ? k : k + " - " + o, k);
        }
        pozycje_ = w;
    }
    oferowane_ = oferta;
    PoleZwijane::ustawDana(wartosc);
}

} // namespace cardkit
