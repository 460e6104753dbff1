// Book-entry functions over the selected work area and the registrar of their names.
#include "basekit/FunkcjeKsiegowe.h"

#include "basekit/CzlonekZmiennej.h"
#include "basekit/StawkiVat.h"
#include "runtime/NameRegistry.h"
#include "runtime/Zmienne.h"
#include "tables/Tables.h"
#include "tables/Xql.h"

#include <QUuid>

#include <atomic>
#include <map>
#include <mutex>

namespace basekit {

namespace {

using rt::przytnij;

rt::Value czlonekFirmy(std::string_view nazwa) { return czlonekZmiennej("oFirma", nazwa, true); }

struct Zmiany {
    std::mutex mutex;
    std::atomic<std::uint64_t> stempel{0};
    int nastepnyId = 1;
    std::map<int, FunkcjeKsiegowe::Obserwator> obserwatorzy;
};

Zmiany& zmiany()
{
    static Zmiany z;
    return z;
}

int liczba(const tbl::WorkArea& a, std::string_view pole)
{
    return a.isFieldDefined(pole) ? static_cast<int>(a.getN(pole).toInt64()) : 0;
}

} // namespace

std::string FunkcjeKsiegowe::newUID()
{
    // QUuid draws version-4 identifiers from the system's random source.
    return QUuid::createUuid().toString(QUuid::WithoutBraces).toStdString();
}

bool FunkcjeKsiegowe::uzupelnijUIDJesliBrakuje()
{
    tbl::WorkArea& a = tbl::WorkAreas::instance().current();
    if (!a.isFieldDefined("UID") || a.eof())
        return false;
    if (!przytnij(a.getC("UID")).empty())
        return true;
    const bool wlasnaBlokada = !a.isLocked();
    if (wlasnaBlokada && !a.recLock())
        return false;
    a.put("UID", newUID());
    a.flush();
    if (wlasnaBlokada)
        a.recUnlock();
    return true;
}

bool FunkcjeKsiegowe::istniejeUID(const std::string& uid)
{
    const std::string u = przytnij(uid);
    if (u.empty())
        return false;
    for (const char* tabela : {"WPISY", "DZIENNIK"}) {
        if (!tbl::Dictionary::instance().find(tabela))
            continue;
        if (tbl::XQLEXISTS(std::string("FROM ") + tabela + " WHERE UID={1}", u))
            return true;
    }
    return false;
}

rt::Date FunkcjeKsiegowe::dataPowrotuNaPKPiR()
{
    if (const rt::Value d = czlonekFirmy("dataPowrotuNaPKPiR"); d.isDate())
        return d.asDate();
    const rt::Value powrot = czlonekFirmy("powrotNaPKPiR");
    if (!powrot.isLogical() || !powrot.asLogical())
        return {};
    int rok = 0;
    if (const rt::Value r = czlonekFirmy("ROK"); r.isNumber())
        rok = static_cast<int>(r.asNumber().toInt64());
    if (rok <= 0)
        rok = rt::Zmienne::instance().integer("RokKsiegowy");
    if (rok <= 0)
        return {};
    return rt::Date(rok, 7, 1);
}

rt::Date FunkcjeKsiegowe::dataKsiegowania(int rokZastepczy)
{
    const tbl::WorkAreas& w = tbl::WorkAreas::instance();
    if (w.selected() <= 0 || !w.find(w.selected()))
        return {};
    const tbl::WorkArea& a = w.current();
    if (a.eof())
        return {};
    const rt::Date data = a.isFieldDefined("DATA") ? a.getD("DATA") : rt::Date();
    int rok = liczba(a, "ROK");
    if (rok <= 0)
        rok = rokZastepczy;
    const int miesiac = liczba(a, "MIES_KS");
    if (rok <= 0 || miesiac < 1 || miesiac > 12)
        return data;
    const rt::Date ostatni = rt::Date::lastDayOfMonth(rok, miesiac);
    const int dzien = liczba(a, "DZIEN");
    if (dzien <= 0)
        return (!data.empty() && data.year() == rok && data.month() == miesiac) ? data : ostatni;
    return rt::Date(rok, miesiac, std::min(dzien, ostatni.day()));
}

void FunkcjeKsiegowe::zmianaWDokumentachKsiegowych(const std::string& tabela)
{
    Zmiany& z = zmiany();
    z.stempel.fetch_add(1);
    std::vector<Obserwator> doPowiadomienia;
    {
        std::lock_guard lock(z.mutex);
        for (const auto& [id, o] : z.obserwatorzy)
            doPowiadomienia.push_back(o);
    }
    // Outside the lock: an observer may register or unregister.
    for (const Obserwator& o : doPowiadomienia)
        o(tabela);
}

std::uint64_t FunkcjeKsiegowe::dataOstatniejModyfikacji() { return zmiany().stempel.load(); }

int FunkcjeKsiegowe::obserwuj(Obserwator o)
{
    Zmiany& z = zmiany();
    std::lock_guard lock(z.mutex);
    const int id = z.nastepnyId++;
    z.obserwatorzy.emplace(id, std::move(o));
    return id;
}

void FunkcjeKsiegowe::przestanObserwowac(int id)
{
    Zmiany& z = zmiany();
    std::lock_guard lock(z.mutex);
    z.obserwatorzy.erase(id);
}

namespace {

bool logicznaBiezacego(std::string_view pole)
{
    const tbl::WorkAreas& w = tbl::WorkAreas::instance();
    if (w.selected() <= 0 || !w.find(w.selected()))
        return false;
    const tbl::WorkArea& a = w.current();
    if (a.eof() || !a.isFieldDefined(std::string(pole)))
        return false;
    const rt::Value v = a.get(std::string(pole));
    return v.isLogical() && v.asLogical();
}

} // namespace

bool FunkcjeKsiegowe::ulgaNaZleDlugi() { return logicznaBiezacego("ZLY_DLUG"); }
bool FunkcjeKsiegowe::ulgaNaZleDlugiWRyczalcie() { return logicznaBiezacego("ZLY_DLUG"); }
bool FunkcjeKsiegowe::moznaZastosowacKasowyPIT() { return logicznaBiezacego("KAS_PIT"); }

bool FunkcjeKsiegowe::copyRecord(const std::string& zrodlo, const std::string& cel, bool zamknij)
{
    (void)zrodlo;   // the selected area is the source; the name is the caller's note
    tbl::WorkAreas& w = tbl::WorkAreas::instance();
    const int zrodlowy = w.selected();
    const tbl::WorkArea& z = w.current();
    if (z.eof())
        return false;
    // A target already open under its alias is used as it is and left open.
    int docelowy = 0;
    bool otwartyTutaj = false;
    if (const tbl::WorkArea* t = w.findAlias(cel); t && t->number() != zrodlowy) {
        docelowy = t->number();
        w.select(docelowy);
    } else {
        docelowy = tbl::OTWORZZBIOR(cel);
        if (docelowy <= 0) {
            w.select(zrodlowy);
            return false;
        }
        otwartyTutaj = true;
    }
    bool skopiowany = false;
    try {
        skopiowany = tbl::COPYRECORDFAST(zrodlowy);
        if (skopiowany)
            w.current().flush();
    } catch (...) {
        w.current().recUnlock();
        if (otwartyTutaj)
            tbl::ZAMKNIJZBIOR(docelowy);
        w.select(zrodlowy);
        throw;
    }
    if (zamknij || !skopiowany) {
        w.current().recUnlock();
        if (otwartyTutaj)
            tbl::ZAMKNIJZBIOR(docelowy);
        w.select(zrodlowy);
    }
    return skopiowany;
}

bool FunkcjeKsiegowe::moveRecord(const std::string& zrodlo, const std::string& cel)
{
    tbl::WorkAreas& w = tbl::WorkAreas::instance();
    const int zrodlowy = w.selected();
    tbl::WorkArea& z = w.current();
    if (z.eof())
        return false;
    const bool wlasnaBlokada = !z.isLocked();
    if (wlasnaBlokada && !z.recLock())
        return false;
    bool przeniesiony = false;
    try {
        if (copyRecord(zrodlo, cel, true)) {
            w.select(zrodlowy);
            z.deleteRecord();
            z.flush();
            przeniesiony = true;
        }
    } catch (...) {
        if (wlasnaBlokada)
            z.recUnlock();
        throw;
    }
    if (wlasnaBlokada)
        z.recUnlock();
    return przeniesiony;
}

namespace {

std::string memo(const std::string& tabela, std::string_view pole)
{
    const tbl::WorkAreas& w = tbl::WorkAreas::instance();
    const tbl::WorkArea* a = przytnij(tabela).empty() ? w.find(w.selected()) : w.findAlias(przytnij(tabela));
    if (!a || a->eof() || !a->isFieldDefined(pole))
        return {};
    return a->getC(pole);
}

} // namespace

std::string FunkcjeKsiegowe::NOTATKI(const std::string& tabela) { return memo(tabela, "NOTATKI"); }
std::string FunkcjeKsiegowe::OPIS_KDBR(const std::string& tabela) { return memo(tabela, "OPIS_KDBR"); }

namespace {

// The entry columns of the tax book; 9 and 15 only total them.
constexpr int kolumnyWpisu[] = {7, 8, 10, 11, 12, 13, 14, 16, 17};

bool zapisanyPodzial(const tbl::WorkArea& a)
{
    for (int k : kolumnyWpisu)
        if (!tbl::kwotaZPola(a, "K_" + std::to_string(k)).isZero())
            return true;
    return false;
}

// The whole book amount: net over every rate group of a VAT-register document, else gross.
rt::Decimal kwotaCalkowita(const tbl::WorkArea& a)
{
    if (tbl::kwotaZPola(a, "REJESTR").isZero())
        return tbl::kwotaZPola(a, "BRUTTO");
    return StawkiVat::FieldTotalNetto();
}

} // namespace

rt::Decimal FunkcjeKsiegowe::wartoscKsiegowaCalkowita(int kolumna)
{
    const tbl::WorkArea& a = tbl::WorkAreas::instance().current();
    if (a.eof() || kolumna < 7 || kolumna > 17)
        return {};
    if (zapisanyPodzial(a))
        return tbl::kwotaZPola(a, "K_" + std::to_string(kolumna));
    return tbl::kwotaZPola(a, "KSIEGA") == rt::Decimal(kolumna) ? kwotaCalkowita(a) : rt::Decimal();
}

rt::Decimal FunkcjeKsiegowe::wartoscKsiegowaCalkowita()
{
    rt::Decimal s;
    for (int k : kolumnyWpisu)
        s += wartoscKsiegowaCalkowita(k);
    return s;
}

namespace {

std::string tekstArg(std::span<const rt::Value> a, std::size_t i)
{
    return i < a.size() && a[i].isText() ? a[i].asText() : std::string();
}

// The enumerator form of dataKsiegowania: its `Rok` stands in for a blank ROK.
int rokEnumeratora(std::span<const rt::Value> a)
{
    if (a.empty() || !a[0].isObject() || !a[0].asObject() || !a[0].asObject()->hasMember("Rok"))
        return 0;
    const rt::Value r = a[0].asObject()->send("Rok", {});
    return r.isNumber() ? static_cast<int>(r.asNumber().toInt64()) : 0;
}

RT_REGISTER_CLASS("FunkcjeKsiegowe", std::function<std::shared_ptr<rt::Object>()>([] {
    auto k = std::make_shared<rt::ClassObject>("FunkcjeKsiegowe", [](std::span<const rt::Value>) -> rt::Value {
        throw rt::Error("Klasa FunkcjeKsiegowe ma tylko operacje klasy.");
    });
    using A = std::span<const rt::Value>;
    k->addClassMethod("newUID", [](A) -> rt::Value { return FunkcjeKsiegowe::newUID(); });
    k->addClassMethod("uzupelnijUIDJesliBrakuje",
                      [](A) -> rt::Value { return FunkcjeKsiegowe::uzupelnijUIDJesliBrakuje(); });
    k->addClassMethod("istniejeUID", [](A a) -> rt::Value { return FunkcjeKsiegowe::istniejeUID(tekstArg(a, 0)); });
    k->addClassMethod("ulgaNaZleDlugi", [](A) -> rt::Value { return FunkcjeKsiegowe::ulgaNaZleDlugi(); });
    k->addClassMethod("ulgaNaZleDlugiWRyczalcie",
                      [](A) -> rt::Value { return FunkcjeKsiegowe::ulgaNaZleDlugiWRyczalcie(); });
    k->addClassMethod("moznaZastosowacKasowyPIT",
                      [](A) -> rt::Value { return FunkcjeKsiegowe::moznaZastosowacKasowyPIT(); });
    k->addClassMethod("dataPowrotuNaPKPiR", [](A) -> rt::Value { return FunkcjeKsiegowe::dataPowrotuNaPKPiR(); });
    k->addClassMethod("dataKsiegowania",
                      [](A a) -> rt::Value { return FunkcjeKsiegowe::dataKsiegowania(rokEnumeratora(a)); });
    k->addClassMethod("zmianaWDokumentachKsiegowych", [](A a) -> rt::Value {
        FunkcjeKsiegowe::zmianaWDokumentachKsiegowych(tekstArg(a, 0));
        return {};
    });
    k->addClassMethod("dataOstatniejModyfikacji", [](A) -> rt::Value {
        return static_cast<long long>(FunkcjeKsiegowe::dataOstatniejModyfikacji());
    });
    k->addClassMethod("copyRecord", [](A a) -> rt::Value {
        const bool zamknij = !(a.size() > 2 && a[2].isLogical() && !a[2].asLogical());
        return FunkcjeKsiegowe::copyRecord(tekstArg(a, 0), tekstArg(a, 1), zamknij);
    });
    k->addClassMethod("moveRecord",
                      [](A a) -> rt::Value { return FunkcjeKsiegowe::moveRecord(tekstArg(a, 0), tekstArg(a, 1)); });
    // Called with an empty first argument and the table name second.
    k->addClassMethod("NOTATKI", [](A a) -> rt::Value { return FunkcjeKsiegowe::NOTATKI(tekstArg(a, 1)); });
    k->addClassMethod("OPIS_KDBR", [](A a) -> rt::Value { return FunkcjeKsiegowe::OPIS_KDBR(tekstArg(a, 1)); });
    return std::static_pointer_cast<rt::Object>(k);
}));

} // namespace

} // namespace basekit
