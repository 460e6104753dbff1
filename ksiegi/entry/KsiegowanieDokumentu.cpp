// Moving one book document between WPISY and DZIENNIK under the source record's lock, and
// the repair of documents a killed move left in both tables.
#include "ksiegi/entry/KsiegowanieDokumentu.h"
#include "runtime/Value.h"

#include "basekit/FunkcjeKsiegowe.h"
#include "ksiegi/entry/ZapisKsiegowy.h"
#include "runtime/NameRegistry.h"
#include "tables/Dbf.h"
#include "tables/Tables.h"

#include <optional>
#include <set>
#include <string>

namespace ksiegi {

namespace {

using rt::przytnij;

std::string uidRekordu(const tbl::WorkArea& a) { return a.isFieldDefined("UID") ? przytnij(a.getC("UID")) : std::string(); }

// A table of the year opened for the move alone, closed on every way out.
class Tabela {
public:
    Tabela(std::string_view nazwa, const std::filesystem::path& folder)
    {
        tbl::SelectGuard wybrany;
        tbl::OpenOptions o;
        o.folder = folder;
        o.alias = std::string(nazwa) + "_PRZENIES";
        n_ = tbl::OTWORZZBIOR(nazwa, o);
    }
    ~Tabela()
    {
        if (n_ > 0)
            tbl::ZAMKNIJZBIOR(n_);
    }
    Tabela(const Tabela&) = delete;
    Tabela& operator=(const Tabela&) = delete;
    bool otwarta() const { return n_ > 0; }
    int numer() const { return n_; }
    tbl::WorkArea& operator*() const { return *tbl::WorkAreas::instance().find(n_); }
    tbl::WorkArea* operator->() const { return tbl::WorkAreas::instance().find(n_); }

private:
    int n_ = -1;
};

// Record number of the live record with this UID; 0 when there is none.
std::uint32_t znajdzUID(tbl::WorkArea& a, const std::string& uid)
{
    if (uid.empty())
        return 0;
    for (a.goTop(); !a.eof(); a.skip())
        if (uidRekordu(a) == uid)
            return a.recNo();
    return 0;
}

// Deletes the current record under its own lock; false when another user holds it.
bool usunPodBlokada(tbl::WorkArea& a)
{
    if (!a.recLock())
        return false;
    if (!a.deleted())
        a.deleteRecord();
    a.recUnlock();
    return true;
}

KsiegowanieDokumentu::Wynik przenies(tbl::WorkArea& zrodlo, std::string_view cel, const std::filesystem::path& folder,
                                     KsiegowanieDokumentu::OtwartyDziennik* otwarty = nullptr)
{
    using Wynik = KsiegowanieDokumentu::Wynik;
    if (zrodlo.eof())
        return Wynik::JuzPrzeniesiony;
    tbl::SelectGuard wybrany;
    const std::uint32_t rekord = zrodlo.recNo();
    // The lock comes first: whoever moves the document holds it until the source is gone.
    const bool wlasnaBlokada = !zrodlo.isLocked();
    if (wlasnaBlokada && !zrodlo.recLock())
        return Wynik::Zablokowany;
    struct Zwolnij {
        tbl::WorkArea& a;
        bool wlasna;
        ~Zwolnij()
        {
            if (wlasna)
                a.recUnlock();
        }
    } zwolnij{zrodlo, wlasnaBlokada};
    // Re-read under the lock: another user may have moved it in the meantime.
    if (zrodlo.deleted())
        return Wynik::JuzPrzeniesiony;
    std::string uid = uidRekordu(zrodlo);
    if (uid.empty() && zrodlo.isFieldDefined("UID")) {
        uid = basekit::FunkcjeKsiegowe::newUID();
        zrodlo.put("UID", uid);
        zrodlo.flush();
    }

    // A bulk posting hands in the journal it opened and the UIDs it holds.
    std::optional<Tabela> wlasna;
    tbl::WorkArea* docelowa = otwarty ? &otwarty->dziennik : nullptr;
    if (!docelowa) {
        wlasna.emplace(cel, folder);
        if (!wlasna->otwarta())
            return Wynik::Blad;
        docelowa = &**wlasna;
    }
    if (otwarty ? otwarty->uidy.count(uid) > 0 : znajdzUID(*docelowa, uid) != 0) {
        if (cel == ZapisKsiegowy::DZIENNIK) {
            // Already posted (a move that was cut short): the journal copy stays.
            tbl::WorkAreas::instance().select(zrodlo.number());
            zrodlo.goTo(rekord);
            zrodlo.deleteRecord();
            return Wynik::JuzPrzeniesiony;
        }
        // A stale entered copy of a posted document gives way to the one moved back now.
        if (!usunPodBlokada(*docelowa))
            return Wynik::Zablokowany;
    }

    tbl::WorkAreas::instance().select(docelowa->number());
    zrodlo.goTo(rekord);
    if (!tbl::COPYRECORDFAST(zrodlo.number())) {
        docelowa->recUnlock();
        return Wynik::Blad;
    }
    docelowa->flush();
    docelowa->recUnlock();
    if (otwarty)
        otwarty->uidy.insert(uid);
    if (auto& hak = KsiegowanieDokumentu::poSkopiowaniu())
        hak();
    tbl::punktKontrolny("ksiegowanie.skopiowany");
    tbl::WorkAreas::instance().select(zrodlo.number());
    zrodlo.goTo(rekord);
    zrodlo.deleteRecord();
    tbl::punktKontrolny("ksiegowanie.przeniesiony");
    return Wynik::Przeniesiony;
}

} // namespace

KsiegowanieDokumentu::Wynik KsiegowanieDokumentu::zaksieguj(tbl::WorkArea& wpisy, const std::filesystem::path& folder)
{
    return przenies(wpisy, ZapisKsiegowy::DZIENNIK, folder);
}

KsiegowanieDokumentu::Wynik KsiegowanieDokumentu::zaksieguj(tbl::WorkArea& wpisy, OtwartyDziennik& dziennik)
{
    return przenies(wpisy, ZapisKsiegowy::DZIENNIK, {}, &dziennik);
}

KsiegowanieDokumentu::Wynik KsiegowanieDokumentu::odksieguj(tbl::WorkArea& dziennik, const std::filesystem::path& folder)
{
    return przenies(dziennik, ZapisKsiegowy::WPISY, folder);
}

int KsiegowanieDokumentu::uporzadkuj(const std::filesystem::path& folder)
{
    tbl::SelectGuard wybrany;
    Tabela dziennik(ZapisKsiegowy::DZIENNIK, folder);
    Tabela wpisy(ZapisKsiegowy::WPISY, folder);
    if (!dziennik.otwarta() || !wpisy.otwarta())
        return 0;
    int usuniete = 0;
    std::set<std::string> zaksiegowane;
    // Rows that an append killed before its fields left: entirely blank, never a row that
    // holds any data. Both tables get them.
    const auto usunPuste = [&](tbl::WorkArea& a) {
        std::vector<std::uint32_t> puste;
        for (a.goTop(); !a.eof(); a.skip())
            if (tbl::rekordPusty(a))
                puste.push_back(a.recNo());
        for (std::uint32_t r : puste) {
            a.goTo(r);
            // A row that its writer still holds is not a leftover; under the lock it is
            // read again and must still be blank.
            if (!a.recLock())
                continue;
            if (!a.deleted() && tbl::rekordPusty(a)) {
                a.deleteRecord();
                ++usuniete;
            }
            a.recUnlock();
        }
    };
    usunPuste(*dziennik);
    usunPuste(*wpisy);
    for (dziennik->goTop(); !dziennik->eof(); dziennik->skip()) {
        const std::string uid = uidRekordu(*dziennik);
        if (!uid.empty())
            zaksiegowane.insert(uid);
    }
    if (zaksiegowane.empty())
        return usuniete;
    std::vector<std::uint32_t> podwojne;
    for (wpisy->goTop(); !wpisy->eof(); wpisy->skip())
        if (zaksiegowane.count(uidRekordu(*wpisy)))
            podwojne.push_back(wpisy->recNo());
    for (std::uint32_t r : podwojne) {
        wpisy->goTo(r);
        if (!wpisy->recLock())
            continue;
        // Under the lock the record is read again: it must still be the posted document.
        if (!wpisy->deleted() && zaksiegowane.count(uidRekordu(*wpisy))) {
            wpisy->deleteRecord();
            ++usuniete;
        }
        wpisy->recUnlock();
    }
    if (usuniete > 0)
        basekit::FunkcjeKsiegowe::zmianaWDokumentachKsiegowych();
    return usuniete;
}

bool KsiegowanieDokumentu::ustawNaId(tbl::WorkArea& obszar, const rt::Value& id)
{
    if (!id.isNumber() || !obszar.isFieldDefined("ID"))
        return false;
    for (obszar.goTop(); !obszar.eof(); obszar.skip())
        if (obszar.getN("ID") == id.asNumber())
            return true;
    return false;
}

std::function<void()>& KsiegowanieDokumentu::poSkopiowaniu()
{
    static std::function<void()> hak;
    return hak;
}

namespace {

RT_REGISTER_CLASS("KsiegowanieDokumentu", std::function<std::shared_ptr<rt::Object>()>([] {
    auto k = std::make_shared<rt::ClassObject>("KsiegowanieDokumentu", [](std::span<const rt::Value>) { return rt::Value(); });
    // uporzadkuj([folder of the year]): the open year when no folder is given.
    k->addClassMethod("uporzadkuj", [](std::span<const rt::Value> a) -> rt::Value {
        const std::string folder = rt::argumentTekst(a, 0);
        return KsiegowanieDokumentu::uporzadkuj(folder.empty() ? std::filesystem::path() : std::filesystem::path(folder));
    });
    return std::shared_ptr<rt::Object>(k);
}));

} // namespace

} // namespace ksiegi
