// Field positions per table layout.
#include "ksiegi/registers/UkladPol.h"

#include <array>
#include <cctype>
#include <memory>

namespace ksiegi {

const UkladPol& UkladPol::dla(const tbl::WorkArea& a)
{
    static std::vector<std::unique_ptr<UkladPol>> uklady;
    // The layouts last seen by their field list's address: an open area keeps its list,
    // so a hit needs only a cheap check that the list is still the one it was.
    struct Ostatni {
        const std::vector<tbl::FieldDef>* lista = nullptr;
        const UkladPol* uklad = nullptr;
    };
    static std::array<Ostatni, 4> ostatnie{};
    static std::size_t kolejny = 0;
    const std::vector<tbl::FieldDef>& pola = a.fields();
    for (const Ostatni& o : ostatnie)
        if (o.lista == &pola && o.uklad->pola_.size() == pola.size() && !pola.empty() &&
            o.uklad->pola_.front() == pola.front() && o.uklad->pola_.back() == pola.back())
            return *o.uklad;
    auto zapamietaj = [&](const UkladPol& u) -> const UkladPol& {
        ostatnie[kolejny++ % ostatnie.size()] = {&pola, &u};
        return u;
    };
    for (const auto& u : uklady)
        if (u->pola_ == pola)
            return zapamietaj(*u);
    auto u = std::make_unique<UkladPol>();
    u->pola_ = pola;
    for (std::size_t i = 0; i < pola.size(); ++i) {
        std::string n = pola[i].name;
        for (char& c : n)
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        u->indeksy_.emplace(std::move(n), static_cast<int>(i));
    }
    uklady.push_back(std::move(u));
    return zapamietaj(*uklady.back());
}

int UkladPol::operator[](std::string_view nazwa) const
{
    const auto it = indeksy_.find(std::string(nazwa));
    return it == indeksy_.end() ? -1 : it->second;
}

rt::Decimal UkladPol::liczba(const tbl::WorkArea& a, std::string_view nazwa) const
{
    const int i = (*this)[nazwa];
    if (i < 0)
        return {};
    const rt::Value v = a.get(i);
    return v.isNumber() ? v.asNumber() : rt::Decimal();
}

bool UkladPol::logiczna(const tbl::WorkArea& a, std::string_view nazwa) const
{
    const int i = (*this)[nazwa];
    if (i < 0)
        return false;
    const rt::Value v = a.get(i);
    return v.isLogical() && v.asLogical();
}

std::string UkladPol::tekst(const tbl::WorkArea& a, std::string_view nazwa) const
{
    const int i = (*this)[nazwa];
    if (i < 0)
        return {};
    const rt::Value v = a.get(i);
    return v.isText() ? v.asText() : std::string();
}

rt::Date UkladPol::data(const tbl::WorkArea& a, std::string_view nazwa) const
{
    const int i = (*this)[nazwa];
    if (i < 0)
        return {};
    const rt::Value v = a.get(i);
    return v.isDate() ? v.asDate() : rt::Date();
}

void UkladPol::zapisz(tbl::WorkArea& a, std::string_view nazwa, const rt::Value& v) const
{
    const int i = (*this)[nazwa];
    if (i < 0) {
        a.put(nazwa, v);   // reports the missing field
        return;
    }
    a.put(i, v);
}

} // namespace ksiegi
