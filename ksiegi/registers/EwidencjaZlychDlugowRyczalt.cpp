// The bad-debt relief register of the lump-sum record: which corrections enter it, how
// their value is allotted to the partners, their numbers, and the two relief values of a row.
#include "ksiegi/registers/EwidencjaZlychDlugowRyczalt.h"

#include "basekit/Ewidencje.h"
#include "basekit/FunkcjeKsiegowe.h"
#include "basekit/OsobaWspolpracujaca.h"
#include "ksiegi/entry/KolumnyKsiegi.h"
#include "ksiegi/entry/ZapisKsiegowy.h"
#include "ksiegi/lumpsum/EwidencjaPrzychodow.h"
#include "ksiegi/lumpsum/TabelaEP.h"
#include "ksiegi/registers/CzlonkiObiektow.h"
#include "ksiegi/registers/OtwarcieRejestru.h"
#include "ksiegi/registers/UkladPol.h"
#include "runtime/NameRegistry.h"
#include "runtime/Value.h"
#include "runtime/Zmienne.h"
#include "tables/EnumeratorRekordow.h"
#include "tables/Tables.h"

#include <memory>
#include <set>

namespace ksiegi {

std::vector<UlgaNaZleDlugiRyczalt::Wspolnik> UlgaNaZleDlugiRyczalt::aWspolnik;
int UlgaNaZleDlugiRyczalt::nWspolnik = 0;
bool UlgaNaZleDlugiRyczalt::lKontekst = false;

namespace {

const rt::Decimal STO(100);
const rt::Decimal LIMIT_DOMYSLNY(100000);

std::string pole(const char* przedrostek, int miesiac)
{
    return przedrostek + std::string(miesiac < 10 ? "0" : "") + std::to_string(miesiac);
}

UlgaNaZleDlugiRyczalt::Wspolnik wpisDomyslny()
{
    UlgaNaZleDlugiRyczalt::Wspolnik w;
    w.udzialy.fill(STO);
    w.limity = {LIMIT_DOMYSLNY, LIMIT_DOMYSLNY};
    return w;
}

// Owners' fields that a table may lack read as 0 and "".
rt::Decimal liczba(const tbl::WorkArea& r, const std::string& p) { return r.isFieldDefined(p) ? r.getN(p) : rt::Decimal(0); }
std::string tekst(const tbl::WorkArea& r, const std::string& p) { return r.isFieldDefined(p) ? r.getC(p) : std::string(); }

// Year and month as one ordered number: periods that cross a year end compare rightly.
int miesiacOkresu(const rt::Date& d) { return d.year() * 12 + d.month(); }

rt::Decimal kwotaUlgi(const tbl::WorkArea& rekord)
{
    return rekord.isFieldDefined("BRUTTO") ? rekord.getN("BRUTTO") : rt::Decimal(0);
}

} // namespace

UlgaNaZleDlugiRyczalt::UlgaNaZleDlugiRyczalt(int obszar)
{
    init(obszar);
    // Only the document record's own fields are copied; the owner's parts of the work
    // table are written afterwards by the row writer.
    std::set<std::string> wlasne;
    for (const tbl::FieldDef& f : ZapisKsiegowy::pola())
        wlasne.insert(f.name);
    std::erase_if(aStruct, [&wlasne](const std::string& p) { return !wlasne.count(p); });
}

void UlgaNaZleDlugiRyczalt::initClass() { lKontekst = false; }
void UlgaNaZleDlugiRyczalt::rozpocznijKontekst() { lKontekst = true; }
void UlgaNaZleDlugiRyczalt::zakonczKontekst() { lKontekst = false; }

rt::Decimal UlgaNaZleDlugiRyczalt::wartoscZobowiazanIWierzytelnosciZwiekszajacychPrzychod(const tbl::WorkArea& rekord)
{
    const rt::Decimal v = kwotaUlgi(rekord);
    return v > rt::Decimal(0) ? v : rt::Decimal(0);
}

rt::Decimal UlgaNaZleDlugiRyczalt::wartoscZobowiazanIWierzytelnosciZwiekszajacychPrzychod()
{
    return wartoscZobowiazanIWierzytelnosciZwiekszajacychPrzychod(tbl::WorkAreas::instance().current());
}

rt::Decimal UlgaNaZleDlugiRyczalt::wartoscZobowiazanIWierzytelnosciZmniejszajacychPrzychod(const tbl::WorkArea& rekord)
{
    const rt::Decimal v = kwotaUlgi(rekord);
    return v < rt::Decimal(0) ? -v : rt::Decimal(0);
}

rt::Decimal UlgaNaZleDlugiRyczalt::wartoscZobowiazanIWierzytelnosciZmniejszajacychPrzychod()
{
    return wartoscZobowiazanIWierzytelnosciZmniejszajacychPrzychod(tbl::WorkAreas::instance().current());
}

void UlgaNaZleDlugiRyczalt::wczytajWspolnikow(const std::string& cKatalog)
{
    aWspolnik.clear();
    // Without the owners table (a program that keeps none, or it cannot be opened) the
    // company counts as one owner.
    std::unique_ptr<tbl::WorkArea> t;
    if (const tbl::TableDef* def = tbl::Dictionary::instance().find("WSPOLNIK")) {
        try {
            t = tbl::openTable(*def, false, std::filesystem::path(cKatalog));
        } catch (const tbl::TableError&) {
            t.reset();
        }
    }
    if (t)
        t->goTop();
    for (; t && !t->eof(); t->skip(1)) {
        const tbl::WorkArea& r = *t;
        // A co-operating person shares no revenue of the partnership.
        if (basekit::OsobaWspolpracujaca::toOsobaWspolpracujaca(tekst(r, "KOD_T_UB")))
            continue;
        Wspolnik w;
        bool maUdzial = false;
        for (int m = 1; m <= 12; ++m) {
            const auto i = static_cast<std::size_t>(m - 1);
            w.udzialy[i] = liczba(r, pole("UDZIAL", m));
            w.zmiany[i] = tekst(r, pole("ZMIANA", m));
            maUdzial = maUdzial || !w.udzialy[i].isZero();
        }
        if (!maUdzial)
            continue;
        w.nazwa = rt::przytnij(tekst(r, "NAZWISKO")) + " " + rt::przytnij(tekst(r, "IMIE"));
        w.rekord = static_cast<int>(r.recNo());
        w.epMies = r.isFieldDefined("EP_MIES") && r.getL("EP_MIES");
        const rt::Decimal limit = liczba(r, "LIMIT_N");
        w.limity = limit.isZero() ? std::pair{LIMIT_DOMYSLNY, LIMIT_DOMYSLNY} : std::pair{limit, limit};
        w.dwaLimity = !(r.isFieldDefined("BEZ_2_LIM") && !r.get("BEZ_2_LIM").isEmpty());
        aWspolnik.push_back(std::move(w));
    }
    if (aWspolnik.empty()) {
        aWspolnik.push_back(wpisDomyslny());
    } else if (aWspolnik.size() == 1) {
        aWspolnik.front().udzialy.fill(STO);
        aWspolnik.front().zmiany.fill({});
    }
}

int UlgaNaZleDlugiRyczalt::numerPoczatkowy()
{
    const rt::Zmienne& z = rt::Zmienne::instance();
    switch (z.integer("TypNumeracji")) {
    case 0:
        return 1;
    case 1: {
        if (dataOd.month() == 1 && dataOd.day() == 1)
            return 1;
        // Running on: the rows of this register from 1 January to the day before.
        const tbl::SelectGuard zaznaczenie;
        const int obszar = otworz(rt::Date(dataOd.year(), 1, 1), dataOd.addDays(-1), numerEwidencji,
                                  uwzgledniajNiezaksiegowaneDokumenty, {}, nWspolnik, false);
        const tbl::WorkArea* a = obszar > 0 ? tbl::WorkAreas::instance().find(obszar) : nullptr;
        const int numer = static_cast<int>(a ? a->recCount() : 0) + 1;
        if (a)
            tbl::ZAMKNIJZBIOR(obszar);
        return numer;
    }
    case 2: {
        // The month's number as set, also when it was left empty.
        const rt::Value numeracja = z.get("NumeracjaMiesiaca");
        const auto m = static_cast<std::size_t>(dataOd.month());
        if (numeracja.isArray() && numeracja.asArray().size() >= m && numeracja.asArray()[m - 1].isNumber())
            return static_cast<int>(numeracja.asArray()[m - 1].asNumber().toInt64());
        return 0;
    }
    default:
        return 1;
    }
}

void UlgaNaZleDlugiRyczalt::przegladajDokumenty(const std::string& tabela)
{
    if (aStawka.empty())
        aStawka = KolumnyKsiegi::stawkiRyczaltu(rt::Zmienne::instance().integer("RokKsiegowy"));
    if (aWspolnik.empty())
        wczytajWspolnikow();
    if (!nNumer_) {
        nNumerPoczatkowy = numerPoczatkowy();
        nNumer_ = nNumerPoczatkowy;
    }
    int numer = *nNumer_;
    const int liczbaStawek = static_cast<int>(aStawka.size());
    const int od = miesiacOkresu(dataOd);
    const int doMiesiaca = miesiacOkresu(dataDo);

    // Before its return to the tax book the company kept the lump sum: a correction booked
    // on or after the return is a tax-book document (its KSIEGA a column, not a rate) and
    // belongs to the income-tax relief.
    const bool powrot = czlonki::ustawiony("oFirma", "powrotNaPkpir");
    const rt::Date dataPowrotu = powrot ? basekit::FunkcjeKsiegowe::dataPowrotuNaPKPiR() : rt::Date();

    tbl::EnumeratorRekordow e(tabela, 10, katalogDanych);
    e.OdRoku = dataOd.year();
    e.DoRoku = dataDo.year();
    e.Otworz();
    while (e.Nastepny()) {
        const tbl::WorkArea& z = tbl::WorkAreas::instance().current();
        const UkladPol& u = UkladPol::dla(z);
        if (!basekit::FunkcjeKsiegowe::ulgaNaZleDlugiWRyczalcie())
            continue;
        if (!basekit::Ewidencje::CzyZgadzaSieEwidencja(numerEwidencji,
                                                        static_cast<int>(u.liczba(z, "NR_EWID").toInt64())))
            continue;
        const int stawka = KolumnyKsiegi::stawkaRyczaltuBazaDoCombo(static_cast<int>(u.liczba(z, "KSIEGA").toInt64()));
        if (stawka <= 0 || stawka > liczbaStawek)
            continue;
        // The booking date takes the folder's year when the record's ROK is blank.
        const rt::Date dataKsiegowania = basekit::FunkcjeKsiegowe::dataKsiegowania(e.Rok);
        if (powrot && !dataPowrotu.empty() && dataKsiegowania >= dataPowrotu)
            continue;
        const int miesiac = miesiacOkresu(dataKsiegowania);
        if (miesiac < od || miesiac > doMiesiaca)
            continue;

        // The document's value at each rate, cut to the shares of its booking month of the
        // partners taken; each part kept to 10 places.
        rt::Decimal calkowita;
        rt::Decimal przydzielona;
        EwidencjaPrzychodow::Przydzial przydzial{};
        const auto m = static_cast<std::size_t>(dataKsiegowania.month() - 1);
        for (int i = 1; i <= liczbaStawek; ++i) {
            const rt::Decimal w = KolumnyKsiegi::wartoscKsiegowa(z, KolumnyKsiegi::stawkaRyczaltuComboDoBazy(i), true);
            if (w.isZero())
                continue;
            calkowita += w;
            for (const Wspolnik& wsp : aWspolnik) {
                if (nWspolnik != 0 && wsp.rekord != nWspolnik)
                    continue;
                const rt::Decimal czesc = (wsp.udzialy[m] * w).divide(STO, 10);
                przydzielona += czesc;
                if (i <= static_cast<int>(przydzial.size()))
                    przydzial[static_cast<std::size_t>(i - 1)] += czesc;
            }
        }

        kopiuj(numer, true, [&] {
            uzupelnijRokKsiegowy(e);
            EwidencjaPrzychodow::wartoscKsiegowa(przydzial, przydzielona, calkowita);
        });
        ++numer;
    }
    e.Zamknij();
    nNumer_ = numer;
}

int UlgaNaZleDlugiRyczalt::otworz(rt::Date dataOd, rt::Date dataDo, std::optional<int> numerEwidencji,
                                  std::optional<bool> uwzgledniajNiezaksiegowane, const std::string& katalogDanych,
                                  int wspolnik, bool lBezOkna)
{
    OkresRejestru okres;
    okres.dataOd = dataOd;
    okres.dataDo = dataDo;
    okres.numerEwidencji = numerEwidencji;
    okres.uwzgledniajNiezaksiegowane = uwzgledniajNiezaksiegowane;
    okres.katalogDanych = katalogDanych.empty() ? rt::Zmienne::instance().text("KatalogKorzenia") : katalogDanych;
    okres.lBezOkna = lBezOkna;

    nWspolnik = wspolnik;
    wczytajWspolnikow();

    int pierwszy = 0;   // the build's first number, the renumbering's start
    const int obszar = zbudujRejestr(TabelaEP::NAZWA, okres, TekstOkna, [&](int o, const OkresRejestru& z) {
        UlgaNaZleDlugiRyczalt u(o);
        z.ustaw(u);
        u.przygotuj();
        pierwszy = u.nNumerPoczatkowy;
    });
    if (obszar < 0)
        return obszar;

    tbl::WorkAreas::instance().select(obszar);
    tbl::WorkArea& a = tbl::WorkAreas::instance().current();
    if (czlonki::liczba("oFirma", "dataUzyskaniaPrzychodu") == 0)
        a.setOrder(TabelaEP::PORZADEK_NUMERU);
    else
        przenumeruj(TabelaEP::PORZADEK_DATY, pierwszy);
    a.goTop();
    return obszar;
}

} // namespace ksiegi

namespace ksiegi {
namespace {

// By name, for the callers in other libraries and macro texts:
// `UlgaNaZleDlugiRyczalt():otworz(dataOd, dataDo, numerEwidencji, ...)` and the relief
// values of the current row.
RT_REGISTER_CLASS("UlgaNaZleDlugiRyczalt", std::function<std::shared_ptr<rt::Object>()>([] {
    auto k = std::make_shared<rt::ClassObject>("UlgaNaZleDlugiRyczalt", [](std::span<const rt::Value>) -> rt::Value {
        throw rt::Error("UlgaNaZleDlugiRyczalt powstaje przez otworz().");
    });
    k->addClassMethod("otworz", [](std::span<const rt::Value> a) {
        const rt::Date od = argumentOtworz::data(a, 0), doDnia = argumentOtworz::data(a, 1);
        const std::optional<int> ewidencja = argumentOtworz::liczba(a, 2);
        const std::optional<bool> niezaksiegowane = argumentOtworz::logiczna(a, 3);
        const std::string katalog = argumentOtworz::tekst(a, 4);
        const int wspolnik = argumentOtworz::liczba(a, 5).value_or(0);
        const bool bezOkna = argumentOtworz::logiczna(a, 6).value_or(false);
        return rt::Value(UlgaNaZleDlugiRyczalt::otworz(od, doDnia, ewidencja, niezaksiegowane,
                                                       katalog, wspolnik, bezOkna));
    });
    k->addClassMethod("wartoscZobowiazanIWierzytelnosciZwiekszajacychPrzychod", [](std::span<const rt::Value>) {
        return rt::Value(UlgaNaZleDlugiRyczalt::wartoscZobowiazanIWierzytelnosciZwiekszajacychPrzychod());
    });
    k->addClassMethod("wartoscZobowiazanIWierzytelnosciZmniejszajacychPrzychod", [](std::span<const rt::Value>) {
        return rt::Value(UlgaNaZleDlugiRyczalt::wartoscZobowiazanIWierzytelnosciZmniejszajacychPrzychod());
    });
    k->addClassMethod("rozpocznijKontekst", [](std::span<const rt::Value>) {
        UlgaNaZleDlugiRyczalt::rozpocznijKontekst();
        return rt::Value();
    });
    k->addClassMethod("zakonczKontekst", [](std::span<const rt::Value>) {
        UlgaNaZleDlugiRyczalt::zakonczKontekst();
        return rt::Value();
    });
    k->addClassMethod("initClass", [](std::span<const rt::Value>) {
        UlgaNaZleDlugiRyczalt::initClass();
        return rt::Value();
    });
    return std::static_pointer_cast<rt::Object>(k);
}));

} // namespace
} // namespace ksiegi
