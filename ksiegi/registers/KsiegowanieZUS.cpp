// Owner contribution posting: the owners with a share are read once, the table closed
// and the caller's work area selected again before any window opens. Each posted kind
// opens WSPOLNIK anew and closes it on every way out.
#include "ksiegi/registers/KsiegowanieZUS.h"

#include "runtime/Date.h"
#include "basekit/OsobaWspolpracujaca.h"
#include "cardkit/KartotekaKontrahentowSpecjalnych.h"
#include "corekit/Napis.h"
#include "corekit/OknoModalne.h"
#include "corekit/PoleZwijane.h"
#include "corekit/PrzyciskZIkona.h"
#include "ksiegi/entry/EdycjaWpisu.h"
#include "ksiegi/period/Miesiace.h"
#include "ksiegi/registers/SumyKsiegi.h"
#include "runtime/Messages.h"
#include "runtime/NameRegistry.h"
#include "runtime/Zmienne.h"
#include "tables/Tables.h"

#include <QString>

#include <algorithm>
#include <array>

namespace ksiegi {

namespace {

std::shared_ptr<KsiegowanieZUS>& ostatnieZMenu()
{
    static std::shared_ptr<KsiegowanieZUS> k;
    return k;
}

std::string dwieCyfry(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

// Any month share of the record other than 0: UDZIALmm, NAUDZmm or NAUDZmmE. The NAUDZ
// columns count only where the table declares them.
bool maUdzialy(const tbl::WorkArea& a)
{
    for (int m = 1; m <= 12; ++m)
        for (const std::string& pole : {"UDZIAL" + dwieCyfry(m), "NAUDZ" + dwieCyfry(m), "NAUDZ" + dwieCyfry(m) + "E"})
            if (a.isFieldDefined(pole) && !a.getN(pole).isZero())
                return true;
    return false;
}

} // namespace

std::shared_ptr<KsiegowanieZUS> KsiegowanieZUS::nowe(gui::Kontrolka* oButton)
{
    auto k = std::make_shared<KsiegowanieZUS>();
    if (k->init(oButton) && k->menu_)
        ostatnieZMenu() = k;
    return k;
}

std::shared_ptr<KsiegowanieZUS> KsiegowanieZUS::ostatnie() { return ostatnieZMenu(); }

bool KsiegowanieZUS::init(gui::Kontrolka* oButton)
{
    aWspolnik.clear();
    bool pusta = true;
    {
        tbl::SelectGuard straz;
        const int n = tbl::OTWORZZBIOR("WSPOLNIK");
        if (n <= 0)
            return false;
        tbl::WorkArea& a = tbl::WorkAreas::instance().current();
        a.goTop();
        pusta = a.eof();
        for (; !a.eof(); a.skip())
            if (maUdzialy(a))
                aWspolnik.push_back({a.recNo(), rt::STRTRIM(rt::Value(a.getC("NAZWISKO"))) + " " +
                                                    rt::STRTRIM(rt::Value(a.getC("IMIE")))});
        tbl::ZAMKNIJZBIOR(n);
    }
    // The messages come after the caller's work area is selected again.
    if (pusta) {
        rt::NIEPOWODZENIE(BRAK_WSPOLNIKOW);
        return false;
    }
    if (aWspolnik.empty()) {
        rt::NIEPOWODZENIE(BRAK_UDZIALOW);
        return false;
    }
    rozpoczete_ = true;
    if (!oButton || !oButton->widget()) {
        Ksieguj(false);
        return true;
    }
    menu_ = std::make_unique<corekit::CustomMenu>(oButton->widget());
    menu_->create();
    menu_->addItem("Księguj bez DW", [this] { Ksieguj(false); });
    menu_->addItem("Księguj z DW", [this] { Ksieguj(true); });
    menu_->popup(oButton->widget(), QPoint(0, 0));
    return true;
}

void KsiegowanieZUS::Ksieguj(bool lDW)
{
    if (aWspolnik.empty())
        return;
    const bool wielu = aWspolnik.size() > 1;
    const int h = wielu ? 100 : 70;
    corekit::OknoModalne o(gui::Size(340, h),
                           wielu ? "Wybór wspólnika i miesiąca księgowania ZUS" : "Wybór miesiąca księgowania ZUS");
    o.create();
    o.close = [&o] { o.destroy(); };
    gui::Kontrolka* d = o.drawingArea();

    new corekit::Napis(d, gui::Pos(10, h - 30), "Okres księgowy");
    // A drop-down of the twelve months stands for the month picker.
    auto* miesiac = new corekit::PoleZwijane(d, gui::Pos(110, h - 30 - 180), gui::Size(220, 200));
    miesiac->create(std::string("Wybierz miesiąc księgowania ZUS"));
    for (int m = 1; m <= 12; ++m)
        miesiac->addItem(nazwaMiesiaca(m), m);
    miesiac->ustawDana(std::clamp(static_cast<int>(rt::Zmienne::instance().integer("MiesiacKsiegowy")), 1, 12));

    corekit::PoleZwijane* wspolnik = nullptr;
    if (wielu) {
        new corekit::Napis(d, gui::Pos(10, h - 60), "Wspólnik");
        wspolnik = new corekit::PoleZwijane(d, gui::Pos(110, h - 240), gui::Size(220, 200));
        wspolnik->create(std::string("Wybierz wspólnika, dla którego chcesz księgować ZUS"));
        for (std::size_t i = 0; i < aWspolnik.size(); ++i)
            wspolnik->addItem(aWspolnik[i].nazwa, static_cast<int>(i + 1));
        wspolnik->ustawPozycje(1);
    }

    auto* ok = new corekit::PrzyciskZIkona(d, gui::Pos(60, 10), gui::Size(100, 25), "OK", 9);
    ok->activate = [&] {
        const rt::Value m = miesiac->pobierzDana();
        const int nMiesiac = m.isNumber() ? static_cast<int>(m.asNumber().toInt64()) : 0;
        const int poz = wspolnik ? wspolnik->currentPos() : 1;
        if (nMiesiac < 1 || nMiesiac > 12 || poz < 1 || poz > static_cast<int>(aWspolnik.size()))
            return;
        const std::uint32_t rekord = aWspolnik[static_cast<std::size_t>(poz - 1)].rekord;
        o.destroy();
        KsiegujZUSWspolnika(nMiesiac, rekord, lDW);
    };
    ok->create(std::string(wielu ? "Naciśnij jeśli chcesz zaksięgować ZUS dla danego wspólnika"
                                 : "Naciśnij jeśli chcesz zaksięgować ZUS"));
    auto* anuluj = new corekit::PrzyciskZIkona(d, gui::Pos(170, 10), gui::Size(100, 25), "Anuluj", 24);
    anuluj->activate = [&o] { o.destroy(); };
    anuluj->create(std::string("Naciśnij jeśli chcesz anulować księgowanie ZUS"));
    o.showModal();
}

KsiegowanieZUS& KsiegowanieZUS::KsiegujZUSWspolnika(int nMiesiac, std::uint32_t nWspolnik, bool lDW)
{
    const bool zdrowotne = rt::Zmienne::instance().integer("RokKsiegowy") >= 2022;
    // Every kind is tried; missing data stops at once (KsiegujZUS has told the user).
    auto r = KsiegujZUS(nMiesiac, nWspolnik, SPOLECZNE, lDW);
    if (!r)
        return *this;
    bool zrobiony = *r;
    r = KsiegujZUS(nMiesiac, nWspolnik, FUNDUSZ_PRACY, lDW);
    if (!r)
        return *this;
    zrobiony = *r || zrobiony;
    if (zdrowotne) {
        r = KsiegujZUS(nMiesiac, nWspolnik, ZDROWOTNE, lDW);
        if (!r)
            return *this;
        zrobiony = *r || zrobiony;
    }
    if (!zrobiony)
        rt::NIEPOWODZENIE(zdrowotne ? BRAK_SKLADEK : BRAK_SKLADEK_DO_2021);
    return *this;
}

std::string KsiegowanieZUS::brakDanych(const std::string& pesel, int rok)
{
    return "Nie odnaleziono odpowiednich danych dla właściciela/wspólnika niezbędnych do księgowania. Sprawdź czy "
           "dla właściciela/wspólnika wprowadzony jest prawidłowo numer PESEL " +
           rt::STRTRIM(rt::Value(pesel)) + " w roku " + std::to_string(rok) +
           ".\r\n\r\nJeśli rozpoczynasz pracę z programem:\r\n1. Tylko dla stycznia zaksięguj dokumenty "
           "wprowadzając je ręcznie przez Księgowość/Dokumenty/Wprowadzanie dokumentów księgowych.\r\n2. Lub "
           "wprowadź dane roku " +
           std::to_string(rok - 1) + " i uzupełnij składki w danych właściciela/wspólnika.";
}

namespace {

// The payroll library's data of a person and year, by name; NIL when there is none.
rt::Value wczytajZUS(const std::string& pesel, int rok)
{
    const std::array<rt::Value, 2> a{rt::Value(pesel), rt::Value(rok)};
    return rt::NameRegistry::instance().classObject(KsiegowanieZUS::KLASA_ZUS)->send("wczytaj", a);
}

rt::Value wyslij(const rt::Value& o, std::string_view komunikat, int miesiac)
{
    const std::array<rt::Value, 1> a{rt::Value(miesiac)};
    return o.asObject()->send(komunikat, a);
}

rt::Decimal kwota(const rt::Value& v) { return v.isNumber() ? v.asNumber() : rt::Decimal(0); }
rt::Date data(const rt::Value& v) { return v.isDate() ? v.asDate() : rt::Date(); }

std::string pesel(const tbl::WorkArea& a)
{
    return a.isFieldDefined("PESEL") ? rt::STRTRIM(rt::Value(a.getC("PESEL"))) : std::string();
}
bool logiczne(const tbl::WorkArea& a, const char* pole) { return a.isFieldDefined(pole) && a.getL(pole); }

// WSPOLNIK opened for one kind: closed, and the caller's area selected again, on every way out.
class OtwartyWspolnik {
public:
    OtwartyWspolnik() : n_(tbl::OTWORZZBIOR("WSPOLNIK")) {}
    ~OtwartyWspolnik()
    {
        if (n_ > 0)
            tbl::ZAMKNIJZBIOR(n_);
    }
    OtwartyWspolnik(const OtwartyWspolnik&) = delete;
    OtwartyWspolnik& operator=(const OtwartyWspolnik&) = delete;
    tbl::WorkArea* obszar() const { return n_ > 0 ? tbl::WorkAreas::instance().find(n_) : nullptr; }

private:
    tbl::SelectGuard straz_;
    int n_;
};

} // namespace

std::optional<bool> KsiegowanieZUS::KsiegujZUS(int nMiesiac, std::uint32_t nWspolnik, int nRodzaj, bool lDW,
                                               bool lDyskretnie, int cObszarRoboczy)
{
    const int rokKsiegowy = static_cast<int>(rt::Zmienne::instance().integer("RokKsiegowy"));
    if (!rt::classExists(KLASA_ZUS)) {
        // Without the payroll library there is no owner's data at all.
        if (!lDyskretnie)
            rt::NIEPOWODZENIE(std::string("Nieznana klasa: ") + KLASA_ZUS);
        return std::nullopt;
    }
    rt::Decimal nSpoleczne, nFunduszPracy, nZdrowotne;
    std::string cPESEL;
    rt::Date dData;
    int nMiesiacSkladek = nMiesiac;
    int nRokSkladek = rokKsiegowy;
    bool brak = false;
    {
        OtwartyWspolnik wspolnik;
        tbl::WorkArea* a = wspolnik.obszar();
        if (!a)
            return std::nullopt;   // OTWORZZBIOR has told why
        a->goTo(nWspolnik);
        const bool jest = !a->eof() && a->recNo() == nWspolnik;
        cPESEL = jest ? pesel(*a) : std::string();
        const bool lSkladki = jest && logiczne(*a, "SKLADKI");
        const rt::Value oZUS = cPESEL.empty() ? rt::Value() : wczytajZUS(cPESEL, rokKsiegowy);
        brak = !oZUS.isObject();
        if (!brak) {
            // Contributions deducted in the following month: the booking month books the
            // month before, January the previous year's December.
            if (!lSkladki && --nMiesiacSkladek == 0) {
                nMiesiacSkladek = 12;
                nRokSkladek = rokKsiegowy - 1;
            }
            if (lSkladki) {
                dData = rt::OSTATNIDZIENMIESIACA(nRokSkladek, nMiesiacSkladek);
            } else if (kwota(oZUS.asObject()->send("nRok", {})) == rt::Decimal(nRokSkladek)) {
                dData = data(wyslij(oZUS, "dataZaplaty", nMiesiacSkladek));
            } else {
                const rt::Value poprzedni = wczytajZUS(cPESEL, nRokSkladek);
                if (poprzedni.isObject())
                    dData = data(wyslij(poprzedni, "dataZaplaty", nMiesiacSkladek));
                else
                    dData = rt::GOTOWADATA(rokKsiegowy, nMiesiac, data(wyslij(oZUS, "dataZaplaty", 1)).day());
            }
            // The owner's row and every co-operating person added to him; the amounts are
            // those to book in the booking month.
            for (a->goTop(); !a->eof(); a->skip()) {
                const bool liczy =
                    a->recNo() == nWspolnik ||
                    (basekit::OsobaWspolpracujaca::toOsobaWspolpracujaca(a->isFieldDefined("KOD_T_UB") ? a->getC("KOD_T_UB")
                                                                                                      : std::string()) &&
                     basekit::OsobaWspolpracujaca::doliczDo(*a, cPESEL));
                if (!liczy)
                    continue;
                const std::string p = pesel(*a);
                if (nRodzaj == SPOLECZNE && logiczne(*a, "PKPIR")) {
                    if (const rt::Value o = wczytajZUS(p, rokKsiegowy); o.isObject())
                        nSpoleczne = nSpoleczne + kwota(wyslij(o, "ubezpieczenieSpoleczneDoKsiegowania", nMiesiac));
                } else if (nRodzaj == FUNDUSZ_PRACY && !logiczne(*a, "FP_PIT")) {
                    const std::array<rt::Value, 3> arg{rt::Value(p), rt::Value(rokKsiegowy), rt::Value(nMiesiac)};
                    nFunduszPracy = nFunduszPracy + kwota(rt::NameRegistry::instance()
                                                               .classObject(KLASA_ZUS)
                                                               ->send("funduszPracyDoKsiegowania", arg));
                } else if (nRodzaj == ZDROWOTNE && logiczne(*a, "PKPIR_Z")) {
                    if (const rt::Value o = wczytajZUS(p, rokKsiegowy); o.isObject())
                        nZdrowotne = nZdrowotne + kwota(wyslij(o, "ubezpieczenieZdrowotneDoKsiegowania", nMiesiac));
                }
            }
        }
    }
    // WSPOLNIK is closed and the caller's area selected again before anything is shown.
    if (brak) {
        if (!lDyskretnie)
            rt::NIEPOWODZENIE(brakDanych(cPESEL, rokKsiegowy));
        return std::nullopt;
    }
    return proceduraKsiegowania(nRodzaj, lDW, lDyskretnie, cPESEL, dData, cObszarRoboczy, nRokSkladek,
                                nMiesiacSkladek, nSpoleczne, nFunduszPracy, nZdrowotne);
}

bool KsiegowanieZUS::proceduraKsiegowania(int nRodzaj, bool lDW, bool lDyskretnie, const std::string& cPESEL,
                                          const rt::Date& dData, int cObszarRoboczy, int nRok, int nMiesiac,
                                          const rt::Decimal& nSpoleczne, const rt::Decimal& nFunduszPracy,
                                          const rt::Decimal& nZdrowotne)
{
    const std::string miesiac = QString::fromStdString(sumy::nazwaMiesiaca(nMiesiac)).toLower().toStdString();
    const std::string rok = std::to_string(nRok);
    rt::Decimal nKwota;
    std::string cTytul, cNumer, cOpis;
    switch (nRodzaj) {
    case SPOLECZNE:
        nKwota = nSpoleczne;
        cTytul = "Księgowanie ZUS Ubezpieczenie Społeczne";
        cNumer = "ZUS " + miesiac + " " + rok;
        cOpis = "Składki ZUS (Ub. społ.) miesiąca " + rt::nazwaMiesiacaDopelniacz(nMiesiac);
        break;
    case FUNDUSZ_PRACY:
        nKwota = nFunduszPracy;
        cTytul = "Księgowanie ZUS Fundusz Pracy";
        cNumer = "ZUS FP " + miesiac + " " + rok;
        cOpis = "Składki ZUS (Fundusz Pracy) miesiąca " + rt::nazwaMiesiacaDopelniacz(nMiesiac);
        break;
    case ZDROWOTNE:
        nKwota = nZdrowotne;
        cTytul = "Księgowanie ZUS zdrowotne";
        cNumer = "ZUS zdrowotne " + miesiac + " " + rok;
        cOpis = "Składki ZUS (Ub. zdrow.) miesiąca " + rt::nazwaMiesiacaDopelniacz(nMiesiac);
        break;
    default:
        return false;
    }
    if (nKwota.isZero())
        return false;

    std::unique_ptr<EdycjaWpisu> e;
    if (lDyskretnie)
        e = std::make_unique<EdycjaWpisuDyskretnaBezKsiegowania>(cTytul, cObszarRoboczy, 0, nullptr, dData);
    else
        e = std::make_unique<EdycjaWpisu>(cTytul, 0, 0, nullptr, dData);
    if (!e->Init())
        return false;
    e->niePodlegaRozliczeniuUstaw();
    // The full contractor-change handling, as when the user picks the card: the special
    // contractor's card brings its defaults (its ledger account among them).
    e->ustawKontrahenta(cardkit::KartotekaKontrahentowSpecjalnych::pobierz(CEL_KONTRAHENTA, true), false);
    e->zmianaKontrahenta();
    e->ustawNumerDokumentu(cNumer);
    e->ustawOpis(cOpis);
    e->ustawKwoty({});
    e->ustawRejestr(0);
    e->moznaZmienicRodzajRejestruUstaw(false);
    e->ustawDate(dData);
    e->ustawDateZdarzeniaGospodarczego(dData);
    e->ustawDateKsiegowania(dData);
    e->WlaczeniePol();
    if (lDW)
        e->automatycznieWprowadzDowodWewnetrzny();
    e->ustawKwote(rt::ZAOKRAGLIJ(nKwota, 2));
    e->ustawPESEL(cPESEL);
    if (lDyskretnie)
        return static_cast<EdycjaWpisuDyskretna&>(*e).zapiszIZamknij();
    // The filled editor stays open for the user, who saves it there.
    gui::OknoBazowe::samodzielne(std::move(e));
    return true;
}

namespace {

int liczbaArg(std::span<const rt::Value> a, std::size_t i, int domyslna)
{
    const rt::Value v = rt::argument(a, i);
    return v.isNumber() ? static_cast<int>(v.asNumber().toInt64()) : domyslna;
}
bool logicznaArg(std::span<const rt::Value> a, std::size_t i)
{
    const rt::Value v = rt::argument(a, i);
    return v.isLogical() && v.asLogical();
}
rt::Decimal kwotaArg(std::span<const rt::Value> a, std::size_t i) { return kwota(rt::argument(a, i)); }

// `KsiegowanieZUS():new()` by name: a call without a button posts at once. The class
// methods KsiegujZUS (NIL when the owner's data is missing) and proceduraKsiegowania.
RT_REGISTER_CLASS("KsiegowanieZUS", std::function<std::shared_ptr<rt::Object>()>([] {
    using A = std::span<const rt::Value>;
    auto k = std::make_shared<rt::ClassObject>("KsiegowanieZUS", [](A) -> rt::Value {
        KsiegowanieZUS::nowe(nullptr);
        return {};
    });
    k->addClassMethod("KsiegujZUS", [](A a) -> rt::Value {
        const auto r = KsiegowanieZUS::KsiegujZUS(
            liczbaArg(a, 0, 0), static_cast<std::uint32_t>(std::max(liczbaArg(a, 1, 0), 0)),
            liczbaArg(a, 2, KsiegowanieZUS::FUNDUSZ_PRACY), logicznaArg(a, 3), logicznaArg(a, 4), liczbaArg(a, 5, 0));
        return r ? rt::Value(*r) : rt::Value();
    });
    k->addClassMethod("proceduraKsiegowania", [](A a) -> rt::Value {
        return KsiegowanieZUS::proceduraKsiegowania(
            liczbaArg(a, 0, 0), logicznaArg(a, 1), logicznaArg(a, 2), rt::argumentTekst(a, 3), data(rt::argument(a, 4)),
            liczbaArg(a, 5, 0), liczbaArg(a, 6, 0), liczbaArg(a, 7, 0), kwotaArg(a, 8), kwotaArg(a, 9), kwotaArg(a, 10));
    });
    return std::static_pointer_cast<rt::Object>(k);
}));

} // namespace

} // namespace ksiegi
