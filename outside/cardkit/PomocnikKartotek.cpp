#include "cardkit/PomocnikKartotek.h"

#include "cardkit/TabeleKartotek.h"
#include "corekit/OknoEdycji.h"
#include "runtime/Messages.h"
#include "tables/Tables.h"

namespace cardkit {

std::string tekstPola(const gui::Kontrolka* k)
{
    const rt::Value v = k ? k->pobierzDana() : rt::Value();
    return v.isText() ? TabeleKartotek::przytnij(v.asText()) : std::string();
}

int rokKsiegowy(int rok) { return tbl::rokKsiegowy(rok); }

std::vector<rt::Value> stanPol(const corekit::OknoEdycji& okno, int liczbaPol)
{
    std::vector<rt::Value> s;
    for (int n = 1; n <= liczbaPol; ++n)
        s.push_back(okno.Pole.get(n) ? okno.Pole.get(n)->pobierzDana() : rt::Value());
    return s;
}

bool zapiszPodBlokada(corekit::OknoEdycji& okno, const std::string& zajety, const std::string& niezapisany,
                      const std::function<void(tbl::WorkArea&)>& wpisz)
{
    tbl::WorkArea* a = okno.obszar();
    if (!a)
        return false;
    tbl::SelectGuard straz;
    tbl::WorkAreas::instance().select(okno.WorkSpace);
    if (!a->isLocked() && !a->recLock()) {
        rt::NIEPOWODZENIE(zajety);
        return false;
    }
    try {
        wpisz(*a);
        a->flush();
    } catch (const std::exception& e) {
        a->recUnlock();
        rt::NIEPOWODZENIE(niezapisany + e.what());
        return false;
    }
    a->recUnlock();
    return true;
}

tbl::WorkArea* obszarListy(int workSpace)
{
    return workSpace != 0 ? tbl::WorkAreas::instance().find(workSpace) : nullptr;
}

void zamknijObszar(int workSpace)
{
    if (workSpace != 0 && tbl::WorkAreas::instance().find(workSpace))
        tbl::WorkAreas::instance().close(workSpace);
}

bool usunBiezacy(tbl::WorkArea& a, const std::string& zajety)
{
    if (!a.recLock()) {
        rt::NIEPOWODZENIE(zajety);
        return false;
    }
    a.deleteRecord();
    a.flush();
    a.recUnlock();
    a.skip();
    if (a.eof())
        a.goBottom();
    return true;
}

} // namespace cardkit
