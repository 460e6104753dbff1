// The stock-taking table INWENT: its declaration and the reading rules of the totals.
#include "ksiegi/period/Inwentaryzacja.h"

#include "tables/Tables.h"

#include <cctype>
#include <system_error>

namespace ksiegi {

namespace {

const tbl::Declare deklaracja{[] {
    using namespace tbl::pola;
    tbl::TableDef t;
    t.name = "INWENT";
    t.fileName = "INWENT.dbf";
    t.folder = tbl::Folder::Year;
    t.fields = {D("DATA"), L("PIERWSZA"), N("MIESIAC", 2), L("PODLEGA"), N("WARTOSC", 14, 2)};
    return t;
}()};

bool liczySie(tbl::WorkArea& t, std::uint32_t rekord, rt::Decimal& wartosc)
{
    if (rekord > t.recCount())
        return false;
    t.goTo(rekord);
    if (t.eof() || t.deleted() || !t.getL("PODLEGA"))
        return false;
    wartosc = t.getN("WARTOSC");
    return true;
}

} // namespace

int Inwentaryzacja::otworz(const std::filesystem::path& katalogRoku)
{
    // The totals only read the table: a year without one is not given an empty file.
    const std::filesystem::path folder =
        katalogRoku.empty() ? tbl::Dictionary::instance().folderPath(tbl::Folder::Year) : katalogRoku;
    std::error_code ec;
    bool jest = false;
    for (const auto& e : std::filesystem::directory_iterator(folder, ec)) {
        std::string nazwa = e.path().filename().string();
        for (char& c : nazwa)
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        if (nazwa == "INWENT.DBF") {
            jest = true;
            break;
        }
    }
    if (!jest)
        return -1;
    tbl::OpenOptions o;
    o.folder = folder;
    return tbl::OTWORZZBIOR("INWENT", o);
}

std::pair<rt::Decimal, rt::Decimal> Inwentaryzacja::wartosci(tbl::WorkArea& t, int nMiesiac)
{
    t.goTop();
    rt::Decimal w = t.eof() ? rt::Decimal(0) : t.getN("WARTOSC");
    const std::uint32_t ostatni = static_cast<std::uint32_t>(std::max(nMiesiac, 0)) + 1;
    std::uint32_t r = 1;
    for (; r <= ostatni; ++r)
        if (liczySie(t, r, w)) {
            ++r;
            break;
        }
    const rt::Decimal poczatek = w;
    for (; r <= ostatni; ++r)
        liczySie(t, r, w);
    return {poczatek, w};
}

std::pair<rt::Decimal, rt::Decimal> Inwentaryzacja::wartosci(const std::filesystem::path& katalogRoku, int nMiesiac)
{
    tbl::SelectGuard wybor;
    const int obszar = otworz(katalogRoku);
    if (obszar < 0)
        return {rt::Decimal(0), rt::Decimal(0)};
    std::pair<rt::Decimal, rt::Decimal> w;
    try {
        w = wartosci(*tbl::WorkAreas::instance().find(obszar), nMiesiac);
    } catch (...) {
        tbl::ZAMKNIJZBIOR(obszar);
        throw;
    }
    tbl::ZAMKNIJZBIOR(obszar);
    return w;
}

std::vector<Inwentaryzacja::Wiersz> Inwentaryzacja::wiersze(tbl::WorkArea& t)
{
    std::vector<Wiersz> w;
    for (t.goTop(); !t.eof(); t.skip()) {
        if (t.deleted())
            continue;
        w.push_back({t.getL("PIERWSZA"), static_cast<int>(t.getN("MIESIAC").toInt64()), t.getL("PODLEGA"),
                     t.getN("WARTOSC")});
    }
    return w;
}

} // namespace ksiegi
