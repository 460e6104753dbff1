// Array browser: rows read straight from aArray; a column block sees its row through nPos.
#include "corekit/Przegladarka.h"

namespace corekit {

Przegladarka::Przegladarka(gui::Kontrolka* parent, gui::Pos pos, gui::Size size, rt::Array wiersze)
    : PrzegladarkaBazowa(parent, pos, size), aArray(std::move(wiersze))
{
    if (!aArray.empty())
        nPos = 1;
}

Przegladarka::Przegladarka(gui::Kontrolka* parent, gui::OknoBazowe*, gui::Pos pos, gui::Size size, rt::Array wiersze)
    : Przegladarka(parent, pos, size, std::move(wiersze))
{
}

rt::Value Przegladarka::wiersz() const
{
    return nPos >= 1 && nPos <= nWiersze() ? aArray[static_cast<std::size_t>(nPos - 1)] : rt::Value();
}

int Przegladarka::addColumn(int element, int szerokosc, const std::string& naglowek, char typ)
{
    return addColumn([element](const rt::Value& w) -> rt::Value {
        if (!w.isArray())
            return element == 1 ? w : rt::Value();
        const rt::Array& a = w.asArray();
        return element >= 1 && element <= static_cast<int>(a.size()) ? a[static_cast<std::size_t>(element - 1)] : rt::Value();
    }, szerokosc, naglowek, typ);
}

int Przegladarka::addColumn(std::function<rt::Value(const rt::Value&)> blok, int szerokosc,
                            const std::string& naglowek, char typ)
{
    return addColumn([this, b = std::move(blok)]() -> rt::Value { return b(wiersz()); }, szerokosc, naglowek, typ);
}

void Przegladarka::naWierszu(int r, const std::function<void()>& f)
{
    const int zapamietany = nPos;
    nPos = r + 1;
    try {
        f();
    } catch (...) {
        nPos = zapamietany;
        throw;
    }
    nPos = zapamietany;
}

void Przegladarka::poWyborze(int r) { nPos = r + 1; }

void Przegladarka::ustawDana(const rt::Value& v)
{
    aArray = v.isArray() ? v.asArray() : rt::Array{};
    nPos = aArray.empty() ? 0 : std::clamp(nPos, 1, nWiersze());
    refreshAll();
}

void Przegladarka::refreshAll()
{
    if (nPos > nWiersze())
        nPos = nWiersze();
    if (nPos < 1 && !aArray.empty())
        nPos = 1;
    przeladuj();
}

} // namespace corekit
