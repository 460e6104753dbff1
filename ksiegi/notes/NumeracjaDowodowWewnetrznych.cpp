// The DW and DWT tables, free internal-proof numbers, their reservations and the locked
// writing of a proof.
#include "ksiegi/notes/NumeracjaDowodowWewnetrznych.h"

#include "ksiegi/entry/EdycjaWpisuWspolne.h"
#include "runtime/Messages.h"
#include "tables/Tables.h"
#include "tables/Xql.h"

#include <algorithm>
#include <mutex>

namespace ksiegi {

namespace {

using namespace tbl::pola;

tbl::TableDef definicja(const char* nazwa, bool linie)
{
    tbl::TableDef t;
    t.name = nazwa;
    t.fileName = std::string(nazwa) + ".dbf";
    t.folder = tbl::Folder::Year;
    t.fields = {N("ROK", 4), N("MIESIAC", 2), N("NUMER", 5)};
    if (linie) {
        for (tbl::FieldDef f : {C("NAZWA", 100), N("ILOSC", 14, 3), C("JM", 10), N("CENA", 16, 4)})
            t.fields.push_back(f);
    } else {
        for (tbl::FieldDef f : {D("DATA"), C("UWAGI", 254), N("RAZEM", 14, 2), N("STAN", 1)})
            t.fields.push_back(f);
    }
    t.indexes = {{"NUMER", {"ROK", "MIESIAC", "NUMER"}, false}};
    return t;
}

const tbl::Declare dw{definicja(NumeracjaDowodowWewnetrznych::DW, false)};
const tbl::Declare dwt{definicja(NumeracjaDowodowWewnetrznych::DWT, true)};

struct Rezerwacje {
    std::mutex m;
    std::vector<const NumeracjaDowodowWewnetrznych::Rezerwacja*> lista;
};

Rezerwacje& rezerwacje()
{
    static Rezerwacje r;
    return r;
}

int najwyzszyZarezerwowany(int rok, int miesiac)
{
    Rezerwacje& r = rezerwacje();
    std::lock_guard l(r.m);
    int n = 0;
    for (const auto* z : r.lista)
        if (z->numer.rok == rok && z->numer.miesiac == miesiac)
            n = std::max(n, z->numer.numer);
    return n;
}

} // namespace

bool NumeracjaDowodowWewnetrznych::wolny(int rok, int miesiac, int numer)
{
    const bool jest = tbl::XQLEXISTS("FROM DW WHERE ROK={1} AND MIESIAC={2} AND NUMER={3}", rok, miesiac, numer);
    return !jest;
}

int NumeracjaDowodowWewnetrznych::kolejnyWolny(int rok, int miesiac)
{
    if (rok == 0)
        rok = wpis::rokKsiegowy();
    if (!NumerDowoduWewnetrznego::formatZawieraMiesiac())
        miesiac = 0;
    else if (miesiac < 0)
        miesiac = wpis::miesiacKsiegowy();
    int najwyzszy = najwyzszyZarezerwowany(rok, miesiac);
    if (tbl::XQL("FROM DW WHERE ROK={1} AND MIESIAC={2} SELECT NEXT_FREE(NUMER)", rok, miesiac)) {
        const rt::Value v = tbl::WorkAreas::instance().current().get("NEXT_FREE");
        if (v.isNumber())
            najwyzszy = std::max(najwyzszy, static_cast<int>(v.asNumber().toInt64()) - 1);
    }
    tbl::XQLCLOSE();
    return najwyzszy < NAJWIEKSZY_NUMER ? najwyzszy + 1 : 0;
}

NumeracjaDowodowWewnetrznych::Rezerwacja::Rezerwacja(const NumerDowodu& n) : numer(n)
{
    Rezerwacje& r = rezerwacje();
    std::lock_guard l(r.m);
    r.lista.push_back(this);
}

NumeracjaDowodowWewnetrznych::Rezerwacja::~Rezerwacja()
{
    Rezerwacje& r = rezerwacje();
    std::lock_guard l(r.m);
    std::erase(r.lista, this);
}

std::shared_ptr<NumeracjaDowodowWewnetrznych::Rezerwacja> NumeracjaDowodowWewnetrznych::rezerwuj(const NumerDowodu& n)
{
    return std::make_shared<Rezerwacja>(n);
}

bool NumeracjaDowodowWewnetrznych::zarezerwowany(const NumerDowodu& n, const Rezerwacja* wlasna)
{
    Rezerwacje& r = rezerwacje();
    std::lock_guard l(r.m);
    return std::any_of(r.lista.begin(), r.lista.end(),
                       [&](const Rezerwacja* z) { return z != wlasna && z->numer == n; });
}

NumeracjaDowodowWewnetrznych::Blokada::Blokada()
{
    const tbl::TableDef* def = tbl::Dictionary::instance().find(DW);
    try {
        dw_ = tbl::openTable(*def);
    } catch (const tbl::TableError& e) {
        rt::NIEPOWODZENIE(e.what());
        return;
    }
    zablokowana_ = dw_->forceFileLock();
    if (!zablokowana_)
        rt::NIEPOWODZENIE("Nie można zablokować tabeli dowodów wewnętrznych (" + dw_->describe() +
                          "). Spróbuj ponownie za chwilę.");
}

NumeracjaDowodowWewnetrznych::Blokada::~Blokada()
{
    if (dw_ && zablokowana_) {
        dw_->flush();
        dw_->fileUnlock();
    }
}

bool NumeracjaDowodowWewnetrznych::zapisz(Blokada& b, const Naglowek& n,
                                          const std::vector<PozycjaDowoduWewnetrznego>& linie)
{
    if (!b.zablokowana())
        return false;
    tbl::WorkArea& dwa = *b.dw();
    if (!dwa.append())
        return false;
    dwa.put("ROK", n.numer.rok);
    dwa.put("MIESIAC", n.numer.miesiac);
    dwa.put("NUMER", n.numer.numer);
    dwa.put("DATA", n.data);
    dwa.put("UWAGI", n.uwagi);
    dwa.put("RAZEM", n.razem);
    dwa.put("STAN", n.stan);
    dwa.flush();

    tbl::SelectGuard wybrany;
    for (const PozycjaDowoduWewnetrznego& p : linie) {
        const int obszar = tbl::OTWORZZBIOR(DWT);
        if (obszar <= 0)
            return false;
        const bool dopisany = tbl::RECAPPEND();
        if (dopisany) {
            tbl::WorkArea& t = tbl::WorkAreas::instance().current();
            t.put("ROK", n.numer.rok);
            t.put("MIESIAC", n.numer.miesiac);
            t.put("NUMER", n.numer.numer);
            t.put("NAZWA", p.nazwa);
            t.put("ILOSC", p.ilosc);
            t.put("JM", p.jm);
            t.put("CENA", p.cena);
            tbl::RECUNLOCK();
        }
        tbl::ZAMKNIJZBIOR(obszar);
        if (!dopisany)
            return false;
    }
    return true;
}

} // namespace ksiegi
