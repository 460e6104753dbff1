// The KSeF document types as a drop-down; the types and their texts come from
// basekit::FunkcjeKSeF.
#include "cardkit/PoleTypuDokumentuKSeF.h"
#include "runtime/Value.h"

#include "basekit/FunkcjeKSeF.h"

#include <algorithm>

namespace cardkit {

namespace {

using rt::przytnij;

} // namespace

PoleTypuDokumentuKSeF::PoleTypuDokumentuKSeF(gui::Kontrolka* parent, gui::Pos pos, gui::Size size)
    : PoleZwijane(parent, pos, size)
{
    zbuduj({});
}

void PoleTypuDokumentuKSeF::create(const rt::Value& pomoc)
{
    PoleZwijane::create(pomoc);
}

void PoleTypuDokumentuKSeF::ustawDana(const rt::Value& v)
{
    zbuduj(v.isText() ? przytnij(v.asText()) : std::string());
}

rt::Value PoleTypuDokumentuKSeF::pobierzDana() const
{
    const rt::Value v = PoleZwijane::pobierzDana();
    return v.isText() ? v : rt::Value(std::string());
}

void PoleTypuDokumentuKSeF::zbuduj(const std::string& wartosc)
{
    std::vector<std::string> w{""};
    for (const std::string& t : basekit::FunkcjeKSeF::typy())
        w.push_back(t);
    if (std::find(w.begin(), w.end(), wartosc) == w.end())
        w.push_back(wartosc);
    if (w != pozycje_) {
        clear();
        for (const std::string& t : w) {
            const std::string o = basekit::FunkcjeKSeF::opisWedlugTypu(t);
            addItem(o.empty() ? t : t + " - " + o, t);
        }
        pozycje_ = w;
    }
    PoleZwijane::ustawDana(wartosc);
}

} // namespace cardkit
