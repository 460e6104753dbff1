// The texts are read from the book tables by their dictionary names, through their own
// handles; a table not declared in this program or without a file adds nothing.
#include "cardkit/PoleTekstuZHistoria.h"

#include "cardkit/OknoWyboru.h"
#include "cardkit/TabeleKartotek.h"
#include "runtime/CodePage.h"

#include <algorithm>
#include <set>

namespace cardkit {

PoleTekstuZHistoria::PoleTekstuZHistoria(gui::Kontrolka* parent, gui::Pos pos, gui::Size size, std::string pole,
                                         std::string tytul)
    : PoleZWyborem(parent, pos, size, DLUGOSC), pole_(std::move(pole)), tytul_(std::move(tytul))
{
}

void PoleTekstuZHistoria::ustawDana(const rt::Value& v)
{
    ustawTekst(v.isText() ? v.asText() : v.isNil() ? std::string() : v.toDisplay());
}

std::vector<std::string> PoleTekstuZHistoria::uzyteTeksty() const { return uzyteTeksty(pole_); }

std::vector<std::string> PoleTekstuZHistoria::uzyteTeksty(const std::string& pole)
{
    std::set<std::string> znane;
    std::vector<std::string> out;
    for (const char* tabela : {"WPISY", "DZIENNIK"}) {
        const tbl::TableDef* def = tbl::Dictionary::instance().find(tabela);
        if (!def)
            continue;
        auto a = TabeleKartotek::doOdczytu(*def);
        if (!a || !a->isFieldDefined(pole))
            continue;
        for (; !a->eof(); a->skip()) {
            std::string t = TabeleKartotek::przytnij(a->getC(pole));
            if (!t.empty() && znane.insert(t).second)
                out.push_back(std::move(t));
        }
    }
    std::stable_sort(out.begin(), out.end(),
                     [](const std::string& x, const std::string& y) { return rt::upper(x) < rt::upper(y); });
    return out;
}

void PoleTekstuZHistoria::wybierz()
{
    const std::vector<std::string> teksty = uzyteTeksty();
    rt::Array wiersze;
    int biezacy = 0;
    const std::string obecny = TabeleKartotek::przytnij(tekst());
    for (const std::string& t : teksty) {
        wiersze.emplace_back(rt::Array{t});
        if (t == obecny)
            biezacy = static_cast<int>(wiersze.size());
    }
    const int n = OknoWyboru::wybierz(tytul_, {{"Tekst", 60}}, wiersze, biezacy);
    if (n > 0)
        wybierzTekst(teksty[static_cast<std::size_t>(n - 1)]);
}

void PoleTekstuZHistoria::wybierzTekst(const std::string& t)
{
    const std::string poprzedni = tekst();
    ustawTekst(t);
    if (tekst() != poprzedni)
        itemSelected(tekst(), poprzedni);
}

void PoleTekstuZHistoria::poWpisaniu(const rt::Value& poprzednia) { Kontrolka::poZmianieUzytkownika(poprzednia); }

} // namespace cardkit
