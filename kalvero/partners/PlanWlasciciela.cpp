// Owners' data: the table is read and closed before any window opens.
#include "kalvero/partners/PlanWlasciciela.h"

#include "kalvero/partners/EdycjaWspolnikow.h"
#include "gui/UchwytOkna.h"
#include "runtime/NameRegistry.h"
#include "tables/Tables.h"

#include <vector>

namespace kalvero {

PlanWlasciciela::PlanWlasciciela(bool lDodawanie, int nZakladka)
{
    std::vector<std::uint32_t> rekordy;
    {
        tbl::SelectGuard straz;
        const int n = tbl::OTWORZZBIOR("WSPOLNIK");
        if (n > 0) {
            tbl::WorkArea& a = tbl::WorkAreas::instance().current();
            for (a.goTop(); !a.eof(); a.skip())
                rekordy.push_back(a.recNo());
            tbl::ZAMKNIJZBIOR(n);
        }
    }
    ilosc_ = static_cast<int>(rekordy.size());

    if (ilosc_ <= 1) {
        const std::string tytul = ilosc_ == 0 ? "Nowe dane właściciela" : "Edycja danych właściciela";
        auto e = corekit::otworz<EdycjaWspolnikow>(tytul, 0, ilosc_ == 0 ? 0L : static_cast<long>(rekordy[0]), nullptr,
                                                   lDodawanie);
        if (e) {
            if (nZakladka > 0 && e->oGrupaZakladek)
                e->oGrupaZakladek->UstawAktywna(nZakladka);
            okno_ = gui::OknoBazowe::samodzielne(std::move(e));
        }
    } else if (rt::classExists("PlanWspolnikow")) {
        const rt::Value v = rt::createByClassName("PlanWspolnikow");
        if (v.isObject())
            if (auto o = std::dynamic_pointer_cast<gui::UchwytOkna>(v.asObject()))
                okno_ = o->okno();
    }
    if (okno_)
        uchwyt_ = okno_->uchwyt();
}

gui::OknoBazowe* PlanWlasciciela::okno() const { return uchwyt_ ? okno_ : nullptr; }

// `PlanWlasciciela():new(editor variable, allow adding, tab)`: the editor variable is a
// plain argument the caller never sees assigned, so it is not used.
RT_REGISTER_CLASS("PlanWlasciciela", [](std::span<const rt::Value> a) -> rt::Value {
    PlanWlasciciela p(a.size() > 1 && a[1].isLogical() ? a[1].asLogical() : true,
                      a.size() > 2 && a[2].isNumber() ? static_cast<int>(a[2].asNumber().toInt64()) : 0);
    if (!p.okno())
        return {};
    return rt::Value(std::shared_ptr<rt::Object>(std::make_shared<gui::UchwytOkna>("PlanWlasciciela", p.okno())));
});

} // namespace kalvero
