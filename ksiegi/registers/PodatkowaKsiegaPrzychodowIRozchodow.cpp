// The tax book register: which documents enter the book, in which order and under which
// numbers.
#include "ksiegi/registers/PodatkowaKsiegaPrzychodowIRozchodow.h"
#include "runtime/Value.h"

#include "basekit/Ewidencje.h"
#include "basekit/FunkcjeKsiegowe.h"
#include "basekit/FunkcjeRozliczenia.h"
#include "basekit/Kursy.h"
#include "basekit/StawkiVat.h"
#include "basekit/Waluta.h"
#include "ksiegi/entry/ZapisKsiegowy.h"
#include "ksiegi/registers/CzlonkiObiektow.h"
#include "ksiegi/registers/OtwarcieRejestru.h"
#include "ksiegi/registers/TabelaKPiR.h"
#include "ksiegi/registers/UkladPol.h"
#include "ksiegi/registers/WierszFirmyRoku.h"
#include "ksiegi/vat/StawkiVatKodow.h"
#include "runtime/Messages.h"
#include "runtime/NameRegistry.h"
#include "runtime/Zmienne.h"
#include "tables/EnumeratorRekordow.h"
#include "tables/Tables.h"
#include "tables/Xql.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <memory>
#include <tuple>

namespace ksiegi {

std::array<int, 12> PodatkowaKsiegaPrzychodowIRozchodow::aNumerPoczatkowy{};
bool PodatkowaKsiegaPrzychodowIRozchodow::lKontekst = false;

namespace {

using rt::przytnij;

// The years of the current company that hold data: its year folders.
std::vector<int> dostepneLata()
{
    std::vector<int> lata;
    const std::filesystem::path korzen = tbl::Dictionary::instance().dataRoot();
    std::error_code ec;
    if (std::filesystem::is_directory(korzen, ec))
        for (const auto& e : std::filesystem::directory_iterator(korzen, ec)) {
            const std::string n = e.path().filename().string();
            if (e.is_directory(ec) && n.size() == 4 && std::all_of(n.begin(), n.end(), ::isdigit))
                lata.push_back(std::stoi(n));
        }
    std::sort(lata.begin(), lata.end());
    return lata;
}

// A bad-debt relief entry of income tax: the document carries the bad-debt mark.
bool ulgaNaZleDlugi(const tbl::WorkArea& a) { return UkladPol::dla(a).logiczna(a, "ZLY_DLUG"); }

int liczbaPola(const tbl::WorkArea& a, std::string_view pole)
{
    return static_cast<int>(UkladPol::dla(a).liczba(a, pole).toInt64());
}

} // namespace

PodatkowaKsiegaPrzychodowIRozchodow::PodatkowaKsiegaPrzychodowIRozchodow(int obszar)
{
    init(obszar);
    aKasowyPIT.clear();
    aKolumny = {7, 8, 10, 11, 12, 13, 14, 15};
    aStawki = basekit::StawkiVat::WszystkieStawki();
}

void PodatkowaKsiegaPrzychodowIRozchodow::initClass()
{
    lKontekst = false;
    aNumerPoczatkowy.fill(0);
}

void PodatkowaKsiegaPrzychodowIRozchodow::rozpocznijKontekst()
{
    lKontekst = true;
    aNumerPoczatkowy.fill(0);
}

void PodatkowaKsiegaPrzychodowIRozchodow::zakonczKontekst() { initClass(); }

int PodatkowaKsiegaPrzychodowIRozchodow::metoda(const rt::Date& data)
{
    if (data.empty() || data.year() < 2025)
        return 0;
    const int rok = data.year();
    for (const auto& [r, flaga] : aKasowyPIT)
        if (r == rok)
            return flaga ? 1 : 0;
    // The row of that year, in that year's own FIRMA.
    bool flaga = false;
    wierszFirmyRoku(rok, [&](const tbl::WorkArea& f) { flaga = f.isFieldDefined("KAS_PIT") && f.getL("KAS_PIT"); });
    aKasowyPIT.emplace_back(rok, flaga);
    return flaga ? 1 : 0;
}

bool PodatkowaKsiegaPrzychodowIRozchodow::metodaJestUzywana(int m)
{
    const std::vector<int> lata = dostepneLata();
    for (auto it = lata.rbegin(); it != lata.rend(); ++it)
        if (metoda(rt::Date::firstDayOfMonth(*it, 1)) == m)
            return true;
    return false;
}

PodatkowaKsiegaPrzychodowIRozchodow& PodatkowaKsiegaPrzychodowIRozchodow::uzupelnijNieodliczonyVatRecznie()
{
    zapiszNieodliczonyVatRecznie();
    return *this;
}

int PodatkowaKsiegaPrzychodowIRozchodow::numerPoczatkowy(int rok, int miesiac)
{
    return numerPoczatkowyMiesiaca(rok, miesiac, lKontekst, aNumerPoczatkowy, [this](int r, int m, int n) {
        const int obszar = otworz(rt::Date::firstDayOfMonth(r, m), rt::Date::lastDayOfMonth(r, m), numerEwidencji,
                                  uwzgledniajNiezaksiegowaneDokumenty, {}, true, n);
        const tbl::WorkArea* a = obszar > 0 ? tbl::WorkAreas::instance().find(obszar) : nullptr;
        const int wiersze = static_cast<int>(a ? a->recCount() : 0);
        if (a)
            tbl::ZAMKNIJZBIOR(obszar);
        return wiersze;
    });
}

void PodatkowaKsiegaPrzychodowIRozchodow::przygotuj()
{
    if (nNumerPoczatkowy == 0)
        nNumerPoczatkowy = numerPoczatkowy(dataOd.year(), dataOd.month());
    nNumer = nNumerPoczatkowy;
    nNumerKoncowy = nNumer - 1;
    if (metodaJestUzywana(1))
        przegladajZaplaty();
    EwidencjaKsiegowa::przygotuj();
}

void PodatkowaKsiegaPrzychodowIRozchodow::przegladajDokumenty(const std::string& tabela)
{
    using czlonki::ustawiony;
    if (!ustawiony("oFirma", "pkpir") && !ustawiony("oFirma", "powrotNaPkpir") &&
        !ustawiony("oFirma", "koloGospodynWiejskich")) {
        nNumerKoncowy = nNumerPoczatkowy;
        return;
    }
    const bool wedlugDaty = ustawiony("oFirma", "KPiRwedlugDatyDokumentu");
    const int porzadek = wedlugDaty ? 4 : 10;
    const std::string kolejnosc = wedlugDaty ? "[DATA], [ID]" : "[ROK], [MIES_KS], [DZIEN], [ID]";
    const int pierwszyRok = wedlugDaty ? dataOd.year() - 1 : dataOd.year();
    const int ostatniRok = wedlugDaty ? dataDo.year() + 1 : dataDo.year();

    tbl::EnumeratorRekordow e(tabela, porzadek, katalogDanych);
    e.sql = tbl::XQLPARSE("SELECT * FROM [" + tabela + "] WHERE ROK>={1} AND ROK<={2} ORDER BY " + kolejnosc,
                          {rt::Value(pierwszyRok), rt::Value(ostatniRok)});
    e.OdRoku = pierwszyRok;
    e.DoRoku = ostatniRok;
    if (metodaJestUzywana(1))
        e.OdRoku -= 2;
    e.Otworz();

    const rt::Date odciecieFP(2020, 10, 1);
    const bool fpWKsiedze = ustawiony("oUstawieniaFirmy", "PKPIRFP");
    const bool numerWDzienniku = ustawiony("oUstawieniaFirmy", "PKPIR_NR");
    const bool powrot = ustawiony("oFirma", "powrotNaPkpir");
    const rt::Date dataPowrotu = powrot ? basekit::FunkcjeKsiegowe::dataPowrotuNaPKPiR() : rt::Date();

    while (e.Nastepny()) {
        tbl::WorkArea& z = tbl::WorkAreas::instance().current();
        const UkladPol& u = UkladPol::dla(z);
        if (u.tekst(z, "UID").empty())
            basekit::FunkcjeKsiegowe::uzupelnijUIDJesliBrakuje();
        if (liczbaPola(z, "KSIEGA") == 0 || ulgaNaZleDlugi(z))
            continue;
        if (!basekit::Ewidencje::CzyZgadzaSieEwidencja(numerEwidencji, liczbaPola(z, "NR_EWID")))
            continue;
        const rt::Date data = u.data(z, "DATA");
        if (przytnij(u.tekst(z, "OZN_VAT")) == "FP" && !data.empty() && data >= odciecieFP && !fpWKsiedze)
            continue;
        const rt::Date dataKsiegowania = basekit::FunkcjeKsiegowe::dataKsiegowania(e.Rok);
        // A document the user left out of the method (no KAS_PIT) is booked as a whole.
        const int m = (liczbaPola(z, "ROZL_TYP") == 0 || !basekit::FunkcjeKsiegowe::moznaZastosowacKasowyPIT() ||
                       data.empty())
                          ? 0
                          : metoda(data);
        if (m == 1) {
            // Booked payment by payment; revenue unpaid on the 730th day is booked that day.
            // What is unpaid is counted by that day: payments after it are not booked, so
            // they must not shrink the remainder either.
            const int ksiega = liczbaPola(z, "KSIEGA");
            const rt::Date termin = data.addDays(730);
            if ((ksiega == 7 || ksiega == 8) && termin >= dataOd && termin <= dataDo) {
                rt::Decimal reszta = basekit::FunkcjeRozliczenia::wartoscRozrachunku();
                for (const Wplata& p : wczesniejszeWplatyRekordu(e.Rok, termin))
                    reszta -= p.kwota;
                if (!reszta.isZero())
                    zaplata(e.Rok, u.tekst(z, "NAZWA_SKR"), u.tekst(z, "NUMER_DOK"), data, termin, reszta);
            }
            continue;
        }
        if (e.Rok < dataOd.year() || e.Rok > dataDo.year())
            continue;
        if (powrot && dataKsiegowania < dataPowrotu)
            continue;
        if (dataKsiegowania < dataOd || dataKsiegowania > dataDo)
            continue;
        if (numerWDzienniku && u.liczba(z, "PKPIR") != rt::Decimal(nNumer) && z.recLock()) {
            u.zapisz(z, "PKPIR", rt::Value(nNumer));
            z.recUnlock();
        }
        kopiuj(nNumer, !u.logiczna(z, "KUP"), [&] {
            uzupelnijRokKsiegowy(e);
            uzupelnijNieodliczonyVatRecznie();
        });
        ++nNumer;
    }
    e.Zamknij();
    nNumerKoncowy = nNumer - 1;
}

// --- Cash-method payments ---------------------------------------------------------------

namespace {

using rt::Decimal;

Decimal r2(const Decimal& x) { return rt::ZAOKRAGLIJ(x, 2); }
Decimal r4(const Decimal& x) { return rt::ZAOKRAGLIJ(x, 4); }

// Intermediate shares keep enough places for the rounding carried through the groups.
constexpr int SKALA = 12;

// a × b / c, multiplied first; 0 without a divisor (nothing to share by).
Decimal udzial(const Decimal& a, const Decimal& b, const Decimal& c)
{
    return c.isZero() ? Decimal() : (a * b).divide(c, SKALA);
}

// The later of the payment and document dates: a payment made before its document is
// booked on the document's date.
rt::Date dataKsiegowaniaZaplaty(const rt::Date& data, const rt::Date& dataDok)
{
    return data < dataDok ? dataDok : data;
}

struct Dokument {
    int rok = 0;
    std::string nazwaSkr;
    std::string numer;
    rt::Date data;
    bool operator==(const Dokument&) const = default;
    auto operator<=>(const Dokument&) const = default;
};

Dokument dokumentRekordu(const tbl::WorkArea& a)
{
    const UkladPol& u = UkladPol::dla(a);
    return {static_cast<int>(u.liczba(a, "ROK").toInt64()), przytnij(u.tekst(a, "NAZWA_SKR")),
            przytnij(u.tekst(a, "NUMER_DOK")), u.data(a, "DATA")};
}

struct ZaplataDokumentu {
    rt::Date dataKs;
    Decimal kwota;
    std::string waluta;
};

std::filesystem::path korzenDanych(const std::string& katalog)
{
    return katalog.empty() ? tbl::Dictionary::instance().dataRoot() : std::filesystem::path(katalog);
}

// A year's table of the data root, when its file exists (never created here).
bool jestTabelaRoku(const std::filesystem::path& korzen, int rok, std::string_view tabela)
{
    const tbl::TableDef* def = tbl::Dictionary::instance().find(tabela);
    std::error_code ec;
    return def && std::filesystem::exists(korzen / std::to_string(rok) / def->fileName, ec);
}

// The document's payments from ZAPLATK of its year folder.
std::vector<ZaplataDokumentu> zaplatyDokumentu(const std::filesystem::path& korzen, const Dokument& d)
{
    std::vector<ZaplataDokumentu> w;
    if (!jestTabelaRoku(korzen, d.rok, "ZAPLATK"))
        return w;
    auto z = tbl::openTable(*tbl::Dictionary::instance().find("ZAPLATK"), false, korzen / std::to_string(d.rok));
    for (z->goTop(); !z->eof(); z->skip())
        if (z->getN("ROK") == Decimal(d.rok) && przytnij(z->getC("NAZWA_SKR")) == d.nazwaSkr &&
            przytnij(z->getC("NUMER_DOK")) == d.numer && z->getD("DATA_DOK") == d.data)
            w.push_back({dataKsiegowaniaZaplaty(z->getD("DATA"), d.data), z->getN("KWOTA"), z->getC("WALUTA")});
    return w;
}

// The currency of a group of payments: blanks for the home currency.
std::string walutaGrupy(const std::string& waluta)
{
    return basekit::Waluta::krajowa(waluta) ? std::string("   ") : waluta;
}

// What the document's records come to together, for a payment of the whole document.
struct SumyDokumentu {
    Decimal wWalucie;
    Decimal wZlotych;
};

// A group of one day's payments of a document in one currency, in the home currency:
// home-currency payments as paid, unless they make exactly the document's foreign value
// (then they count as paid in its currency); the document's currency at its rate, a
// payment of the whole document at the document's own home value; none for a third
// currency, which has no rate here. `waluta` becomes the currency the group counts in.
std::optional<Decimal> kwotaGrupy(const Decimal& kwota, std::string& waluta, const std::string& walutaDok,
                                  const Decimal& kurs, const Decimal& wartoscZ, const SumyDokumentu& dokument)
{
    if (przytnij(waluta).empty() && !przytnij(walutaDok).empty() && kwota == wartoscZ)
        waluta = walutaDok;
    if (basekit::Waluta::krajowa(waluta))
        return kwota;
    if (basekit::Waluta::normalizuj(waluta) != basekit::Waluta::normalizuj(walutaDok))
        return std::nullopt;
    const Decimal wZlotych = r2(basekit::Kursy::przelicz(kwota, kurs, waluta));
    if (r2(dokument.wWalucie) == r2(kwota) && wZlotych != r2(dokument.wZlotych))
        return dokument.wZlotych;
    return wZlotych;
}

// The part of `kwota` that still fits into `miejsce` (both of one sign as a rule): the
// whole when it is not larger in absolute value, else `miejsce`.
Decimal zmiesc(const Decimal& kwota, const Decimal& miejsce)
{
    return kwota.abs() > miejsce.abs() ? miejsce : kwota;
}

} // namespace

bool PodatkowaKsiegaPrzychodowIRozchodow::wMetodzieKasowej()
{
    const tbl::WorkArea& a = tbl::WorkAreas::instance().current();
    const UkladPol& u = UkladPol::dla(a);
    if (liczbaPola(a, "KSIEGA") == 0 || ulgaNaZleDlugi(a) || liczbaPola(a, "ROZL_TYP") == 0 ||
        !basekit::FunkcjeKsiegowe::moznaZastosowacKasowyPIT())
        return false;
    const rt::Date data = u.data(a, "DATA");
    if (data.empty())
        return false;
    if (przytnij(u.tekst(a, "OZN_VAT")) == "FP" && data >= rt::Date(2020, 10, 1) &&
        !czlonki::ustawiony("oUstawieniaFirmy", "PKPIRFP"))
        return false;
    return metoda(data) == 1;
}

PodatkowaKsiegaPrzychodowIRozchodow::ListaWplat
PodatkowaKsiegaPrzychodowIRozchodow::wczesniejszeWplatyRekordu(int nRok, const rt::Date& dData)
{
    tbl::WorkArea& a = tbl::WorkAreas::instance().current();
    const UkladPol& u = UkladPol::dla(a);
    Dokument d = dokumentRekordu(a);
    d.rok = nRok;
    const std::string waluta = u.tekst(a, "WALUTA");
    const Decimal kurs = u.liczba(a, "KURS");
    const std::uint32_t ten = a.recNo();

    const Decimal wartoscZ = u.liczba(a, "WARTOSC_Z");
    // The records of the document that take payments, in file order, with what each takes.
    std::vector<std::pair<std::uint32_t, Decimal>> miejsca;
    SumyDokumentu sumy;
    for (a.goTop(); !a.eof(); a.skip()) {
        Dokument r = dokumentRekordu(a);
        r.rok = nRok;
        if (r != d)
            continue;
        if (liczbaPola(a, "ROZL_TYP") != 0) {
            sumy.wWalucie += basekit::FunkcjeRozliczenia::wartoscRozrachunkuWWalucie();
            sumy.wZlotych += basekit::FunkcjeRozliczenia::wartoscRozrachunku();
        }
        if (a.recNo() == ten || wMetodzieKasowej())
            miejsca.emplace_back(a.recNo(), basekit::FunkcjeRozliczenia::wartoscRozrachunku());
    }
    a.goTo(ten);

    // The earlier payments as the book took them: by day and currency.
    std::map<std::pair<rt::Date, std::string>, Decimal> grupy;
    for (const ZaplataDokumentu& z : zaplatyDokumentu(korzenDanych(katalogDanych), d))
        if (z.dataKs < dData)
            grupy[{z.dataKs, walutaGrupy(z.waluta)}] += z.kwota;
    std::map<rt::Date, Decimal> wgDni;
    for (auto [klucz, kwota] : grupy) {
        std::string w = klucz.second;
        if (const auto k = kwotaGrupy(kwota, w, waluta, kurs, wartoscZ, sumy))
            wgDni[klucz.first] += *k;
    }

    ListaWplat lista;
    for (auto [dzien, kwota] : wgDni)
        for (auto& [rekord, miejsce] : miejsca) {
            if (kwota.isZero())
                break;
            const Decimal czesc = zmiesc(kwota, miejsce);
            if (czesc.isZero())
                continue;
            if (rekord == ten)
                lista.push_back({dzien, czesc});
            miejsce -= czesc;
            kwota -= czesc;
        }
    return lista;
}

std::pair<Decimal, Decimal> PodatkowaKsiegaPrzychodowIRozchodow::obliczUdzial(const std::string& stawka,
                                                                              const ListaWplat& lista, std::size_t k,
                                                                              const rt::Date& data, bool bezNP)
{
    using basekit::StawkiVat;
    const tbl::WorkArea& a = tbl::WorkAreas::instance().current();
    const UkladPol& u = UkladPol::dla(a);
    Decimal baza = u.liczba(a, "BRUTTO");
    if (bezNP)
        baza -= u.liczba(a, "NETTO_NP");
    // The share of payment k leans on the shares of the payments before it in every group;
    // each is worked out once.
    std::map<std::pair<std::size_t, std::size_t>, std::pair<Decimal, Decimal>> policzone;
    std::function<std::pair<Decimal, Decimal>(std::size_t, std::size_t)> licz = [&](std::size_t szukana,
                                                                                      std::size_t kk) {
        if (const auto it = policzone.find({szukana, kk}); it != policzone.end())
            return it->second;
        const Decimal kwota = lista[kk - 1].kwota;
        Decimal przeniesienie;
        std::pair<Decimal, Decimal> wynik;
        for (std::size_t i = 0; i < aStawki.size(); ++i) {
            const std::string& r = aStawki[i];
            if (bezNP && r == StawkiVat::KOD_NP)
                continue;
            const Decimal n = StawkiVat::FieldNettoSBD(r, data).value_or(Decimal());
            const Decimal v = StawkiVat::FieldVATSBD(r, data).value_or(Decimal());
            const std::pair<Decimal, Decimal> p = kk > 1 ? licz(i, kk - 1) : std::pair<Decimal, Decimal>{};
            const Decimal x = p.first + p.second + udzial(kwota, n + v, baza) - przeniesienie;
            const Decimal g = r2(x);
            przeniesienie = r4(g) - r4(x);
            const Decimal s = StawkiVatKodow::wartoscVAT(r, data);
            const Decimal netto = r2(g.divide(Decimal(1) + s, SKALA));
            if (i == szukana) {
                wynik = {netto - p.first, g - netto - p.second};
                break;
            }
        }
        policzone[{szukana, kk}] = wynik;
        return wynik;
    };
    const auto it = std::find(aStawki.begin(), aStawki.end(), stawka);
    if (it == aStawki.end() || k == 0 || k > lista.size())
        return {};
    return licz(static_cast<std::size_t>(it - aStawki.begin()), k);
}

namespace {

// Amount of payment k in column `kolumna` of `kolumny`, whose amounts are `wartosci` and
// the record's whole book value `razem`: each column's share of the payment, the
// rounding carried on from column to column.
Decimal udzialKolumny(const std::vector<int>& kolumny, const std::vector<Decimal>& wartosci, const Decimal& razem,
                      const PodatkowaKsiegaPrzychodowIRozchodow::ListaWplat& lista, std::size_t k, int kolumna)
{
    const auto miejsce = std::find(kolumny.begin(), kolumny.end(), kolumna);
    if (miejsce == kolumny.end() || k == 0 || k > lista.size())
        return {};
    const std::vector<int>& aKolumny = kolumny;
    std::map<std::pair<std::size_t, std::size_t>, Decimal> policzone;
    std::function<Decimal(std::size_t, std::size_t)> licz = [&](std::size_t szukana, std::size_t kk) {
        if (const auto it = policzone.find({szukana, kk}); it != policzone.end())
            return it->second;
        const Decimal kwota = lista[kk - 1].kwota;
        Decimal przeniesienie;
        Decimal wynik;
        for (std::size_t i = 0; i < aKolumny.size(); ++i) {
            if (wartosci[i].isZero())
                continue;
            const Decimal p = kk > 1 ? licz(i, kk - 1) : Decimal();
            const Decimal x = p + udzial(kwota, wartosci[i], razem) - przeniesienie;
            const Decimal s = r2(x);
            przeniesienie = r4(s) - r4(x);
            if (i == szukana) {
                wynik = r2(s - p);
                break;
            }
        }
        policzone[{szukana, kk}] = wynik;
        return wynik;
    };
    return licz(static_cast<std::size_t>(miejsce - kolumny.begin()), k);
}

} // namespace

Decimal PodatkowaKsiegaPrzychodowIRozchodow::obliczUdzialPKPiR(int kolumna, const ListaWplat& lista, std::size_t k)
{
    using basekit::FunkcjeKsiegowe;
    std::vector<Decimal> wartosci;
    for (int c : aKolumny)
        wartosci.push_back(FunkcjeKsiegowe::wartoscKsiegowaCalkowita(c));
    return udzialKolumny(aKolumny, wartosci, FunkcjeKsiegowe::wartoscKsiegowaCalkowita(), lista, k, kolumna);
}

void PodatkowaKsiegaPrzychodowIRozchodow::zaplata(int nRok, const std::string& cNazwaSkr, const std::string& cNumerDok,
                                                  const rt::Date& dDataDok, const rt::Date& dData, const Decimal& nKwota)
{
    using basekit::FunkcjeKsiegowe;
    using basekit::StawkiVat;
    (void)cNazwaSkr;
    (void)cNumerDok;
    (void)dDataDok;   // the document is the current record; its payments are found by it
    if (dData.empty() || dData < dataOd || dData > dataDo)
        return;
    tbl::WorkAreas& w = tbl::WorkAreas::instance();
    const int zrodlo = w.selected();
    struct Powrot {
        int obszar;
        ~Powrot() { tbl::WorkAreas::instance().select(obszar); }
    } powrot{zrodlo};
    tbl::WorkArea& dok = w.current();
    const UkladPol& ud = UkladPol::dla(dok);

    const int rejestr = liczbaPola(dok, "REJESTR");
    const int typ = liczbaPola(dok, "TYP_FAKT");
    const Decimal wartosc = basekit::FunkcjeRozliczenia::wartoscRozrachunku();
    const bool bezNP = rejestr == 1 && (typ == 0 || typ == 20) && wartosc != StawkiVat::FieldTotalBrutto();

    if (czlonki::ustawiony("oUstawieniaFirmy", "PKPIR_NR") && ud.liczba(dok, "PKPIR") != Decimal(nNumer) &&
        dok.recLock()) {
        ud.zapisz(dok, "PKPIR", rt::Value(nNumer));
        dok.recUnlock();
    }

    ListaWplat lista = wczesniejszeWplatyRekordu(nRok, dData);
    Decimal przed;
    for (const Wplata& p : lista)
        przed += p.kwota;
    // The payment that completes the record's value takes what the earlier ones left, so
    // that the rows of a paid document add up to it to the grosz.
    const bool ostatnia = przed + nKwota == wartosc;
    lista.push_back({dData, nKwota});
    const std::size_t n = lista.size();

    // The payment row belongs to the year of the document's folder, as the journal
    // renumbering finds its document by it.
    kopiuj(nNumer, false, [&] {
        uzupelnijRokKsiegowy(nRok);
        uzupelnijNieodliczonyVatRecznie();
    });
    ++nNumer;

    w.select(nWorkSpace);
    tbl::WorkArea& nowy = w.current();
    const UkladPol& un = UkladPol::dla(nowy);
    if (!nowy.isLocked())
        nowy.recLock();
    auto naDokumencie = [&](auto&& f) {
        w.select(zrodlo);
        auto r = f();
        w.select(nWorkSpace);
        return r;
    };
    auto kolumna = [](int c) { return "K_" + std::to_string(c); };
    Decimal suma;

    // The rate groups of the row: the payment's share, worked out on the document record.
    auto stawki = [&](bool bezNieopodatkowanych, Decimal* sumaNetto) {
        for (const std::string& r : aStawki) {
            const auto [nr, vr] = naDokumencie([&] {
                return std::pair{StawkiVat::FieldNettoSBD(r, dData).value_or(Decimal()),
                                 StawkiVat::FieldVATSBD(r, dData).value_or(Decimal())};
            });
            if (nr.isZero() && vr.isZero())
                continue;
            const std::pair<Decimal, Decimal> czesc = naDokumencie([&] {
                if (!ostatnia)
                    return obliczUdzial(r, lista, n, dData, bezNieopodatkowanych);
                std::pair<Decimal, Decimal> s{nr, vr};
                if (bezNieopodatkowanych && r == StawkiVat::KOD_NP)
                    s = {};
                // Each earlier payment as its own row had it, on its own day.
                for (std::size_t k = 1; k < n; ++k) {
                    const auto p = obliczUdzial(r, lista, k, lista[k - 1].data, bezNieopodatkowanych);
                    s.first -= p.first;
                    s.second -= p.second;
                }
                return s;
            });
            StawkiVat::FieldNettoSBD(r, dData, czesc.first);
            StawkiVat::FieldVATSBD(r, dData, czesc.second);
            const Decimal netto = StawkiVat::FieldNettoSBD(r, dData).value_or(Decimal());
            suma += netto + StawkiVat::FieldVATSBD(r, dData).value_or(Decimal());
            if (sumaNetto)
                *sumaNetto += netto;
        }
    };
    if (rejestr == 0) {
        // The columns' shares are worked out on the row as it stands and written
        // afterwards, so that no column's share reads another's new amount.
        std::vector<std::pair<int, Decimal>> nowe;
        for (int c : aKolumny) {
            Decimal v = FunkcjeKsiegowe::wartoscKsiegowaCalkowita(c);
            if (v.isZero())
                continue;
            if (ostatnia) {
                for (std::size_t k = 1; k < n; ++k)
                    v -= obliczUdzialPKPiR(c, lista, k);
            } else {
                v = obliczUdzialPKPiR(c, lista, n);
            }
            nowe.emplace_back(c, v);
        }
        for (const auto& [c, v] : nowe)
            if (un.ma(kolumna(c))) {
                un.zapisz(nowy, kolumna(c), v);
                suma += un.liczba(nowy, kolumna(c));
            }
    } else if (rejestr == 1) {
        const Decimal netto = StawkiVat::FieldTotalNetto();
        const Decimal k7 = FunkcjeKsiegowe::wartoscKsiegowaCalkowita(7);
        const Decimal k8 = FunkcjeKsiegowe::wartoscKsiegowaCalkowita(8);
        stawki(bezNP, nullptr);
        const Decimal noweNetto = StawkiVat::FieldTotalNetto();
        Decimal n7, n8;
        if (netto == k7 && k8.isZero()) {
            n7 = noweNetto;
        } else if (netto == k8 && k7.isZero()) {
            n8 = noweNetto;
        } else if (!netto.isZero()) {
            n7 = r2(udzial(k7, noweNetto, netto));
            n8 = r2(udzial(k8, noweNetto, netto));
        } else {
            // No net to scale by: the columns take the payment's part of the record's value.
            n7 = r2(udzial(k7, nKwota, wartosc));
            n8 = r2(udzial(k8, nKwota, wartosc));
        }
        if (un.ma("K_7"))
            un.zapisz(nowy, "K_7", n7);
        if (un.ma("K_8"))
            un.zapisz(nowy, "K_8", n8);
    } else {
        const Decimal nettoDokumentu = StawkiVat::FieldTotalNetto();
        // The document's columns, before the row's amounts change.
        const std::vector<int> wpisowe{7, 8, 10, 11, 12, 13, 14, 16, 17};
        const bool podzial = std::any_of(wpisowe.begin(), wpisowe.end(),
                                         [&](int c) { return !un.liczba(nowy, kolumna(c)).isZero(); });
        std::map<int, Decimal> dokumentu;
        for (int c : wpisowe)
            dokumentu[c] = podzial ? un.liczba(nowy, kolumna(c)) : FunkcjeKsiegowe::wartoscKsiegowaCalkowita(c);
        const int ksiega = liczbaPola(nowy, "KSIEGA");
        // A payment row's columns: the cost columns scaled to the row's net (a record
        // without its own split has the whole net in its column), then each column's share
        // of the net, the earlier payments taken as net in the proportion of this one.
        auto kolumnyWiersza = [&](const Decimal& netto) {
            std::map<int, Decimal> kw;
            for (int c : wpisowe) {
                if (!podzial)
                    kw[c] = c == ksiega ? netto : Decimal();
                else if (c >= 10 && c <= 15 && !nettoDokumentu.isZero())
                    kw[c] = r2(udzial(dokumentu[c], netto, nettoDokumentu));
                else
                    kw[c] = dokumentu[c];
            }
            return kw;
        };
        auto udzialyWiersza = [&](std::size_t k, const Decimal& netto, const std::map<int, Decimal>& kw) {
            const Decimal kwota = lista[k - 1].kwota;
            const Decimal czynnik = !kwota.isZero() ? netto.divide(kwota, SKALA)
                                                    : (wartosc.isZero() ? Decimal() : nettoDokumentu.divide(wartosc, SKALA));
            ListaWplat l(lista.begin(), lista.begin() + static_cast<std::ptrdiff_t>(k));
            for (std::size_t j = 0; j + 1 < k; ++j)
                l[j].kwota = l[j].kwota * czynnik;
            l[k - 1].kwota = netto;
            std::vector<Decimal> wartosci;
            Decimal razem;
            for (int c : aKolumny)
                wartosci.push_back(kw.count(c) ? kw.at(c) : Decimal());
            for (const auto& [c, v] : kw)
                razem += v;
            std::map<int, Decimal> u;
            for (int c : aKolumny)
                if (kw.count(c) && !kw.at(c).isZero())
                    u[c] = udzialKolumny(aKolumny, wartosci, razem, l, k, c);
            return u;
        };

        Decimal sumaNetto;
        stawki(false, &sumaNetto);
        const std::map<int, Decimal> wiersz = kolumnyWiersza(sumaNetto);
        std::map<int, Decimal> nowe;
        if (!ostatnia) {
            nowe = udzialyWiersza(n, sumaNetto, wiersz);
        } else {
            // What the earlier payments' rows took, worked out again as they did it; this
            // payment takes the rest, so the rows add up to the document.
            for (int c : aKolumny)
                if (wiersz.count(c) && !wiersz.at(c).isZero())
                    nowe[c] = dokumentu.count(c) ? dokumentu[c] : Decimal();
            for (std::size_t k = 1; k < n; ++k) {
                const Decimal nettoK = naDokumencie([&] {
                    Decimal s;
                    for (const std::string& r : aStawki)
                        s += obliczUdzial(r, lista, k, lista[k - 1].data, false).first;
                    return s;
                });
                for (const auto& [c, v] : udzialyWiersza(k, nettoK, kolumnyWiersza(nettoK)))
                    if (nowe.count(c))
                        nowe[c] -= v;
            }
        }
        for (const auto& [c, v] : wiersz)
            if (un.ma(kolumna(c)) && (podzial || nowe.count(c)))
                un.zapisz(nowy, kolumna(c), nowe.count(c) ? nowe.at(c) : v);
        obliczBezOdliczen();
    }

    un.zapisz(nowy, "MIES_KS", rt::Value(dData.month()));
    un.zapisz(nowy, "DZIEN", rt::Value(dData.day()));
    un.zapisz(nowy, "DATA_ZDAR", rt::Value(dData));
    un.zapisz(nowy, "BRUTTO", rt::Value(suma));
    nowy.recUnlock();
}

void PodatkowaKsiegaPrzychodowIRozchodow::przegladajZaplaty()
{
    struct Grupa {
        Dokument dok;
        rt::Date dataKs;
        std::string waluta;
        Decimal kwota;
    };
    const std::filesystem::path korzen = korzenDanych(katalogDanych);
    const tbl::SelectGuard zaznaczenie;

    // The payments by the day they are booked: a payment made before its document counts
    // from the document's date, also when it was made before the period.
    std::vector<Grupa> grupy;
    {
        tbl::EnumeratorRekordow e("ZAPLATK", 0, katalogDanych);
        // Every year's payments: the period is chosen by the booking day below.
        e.sql = "SELECT * FROM ZAPLATK";
        if (!e.Otworz())
            return;
        while (e.Nastepny()) {
            const tbl::WorkArea& z = tbl::WorkAreas::instance().current();
            const rt::Date dataDok = z.getD("DATA_DOK");
            const rt::Date dataKs = dataKsiegowaniaZaplaty(z.getD("DATA"), dataDok);
            if (dataKs.empty() || dataKs < dataOd || dataKs > dataDo)
                continue;
            const std::string waluta = walutaGrupy(z.getC("WALUTA"));
            const Dokument d{e.Rok, przytnij(z.getC("NAZWA_SKR")), przytnij(z.getC("NUMER_DOK")), dataDok};
            auto it = std::find_if(grupy.begin(), grupy.end(), [&](const Grupa& g) {
                return g.dok == d && g.dataKs == dataKs && g.waluta == waluta;
            });
            if (it == grupy.end())
                grupy.push_back({d, dataKs, waluta, z.getN("KWOTA")});
            else
                it->kwota += z.getN("KWOTA");
        }
        e.Zamknij();
    }
    std::stable_sort(grupy.begin(), grupy.end(), [](const Grupa& x, const Grupa& y) { return x.dataKs < y.dataKs; });

    // The journal of each year, opened once.
    std::map<int, int> dzienniki;
    struct Zamknij {
        std::map<int, int>& d;
        ~Zamknij()
        {
            for (const auto& [rok, obszar] : d)
                if (obszar > 0)
                    tbl::ZAMKNIJZBIOR(obszar);
        }
    } zamknij{dzienniki};
    auto dziennik = [&](int rok) -> tbl::WorkArea* {
        auto it = dzienniki.find(rok);
        if (it == dzienniki.end()) {
            int obszar = 0;
            if (jestTabelaRoku(korzen, rok, ZapisKsiegowy::DZIENNIK)) {
                const tbl::SelectGuard g;
                tbl::OpenOptions o;
                o.folder = korzen / std::to_string(rok);
                o.alias = "KASOWY_PIT_DZIENNIK_" + std::to_string(rok);
                obszar = std::max(0, tbl::OTWORZZBIOR(ZapisKsiegowy::DZIENNIK, o));
            }
            it = dzienniki.emplace(rok, obszar).first;
        }
        return it->second > 0 ? tbl::WorkAreas::instance().find(it->second) : nullptr;
    };

    // What this walk booked already per document record and day (payments of one day in
    // several currencies).
    std::map<std::tuple<Dokument, std::uint32_t, rt::Date>, Decimal> zaksiegowane;

    for (Grupa& g : grupy) {
        tbl::WorkArea* j = dziennik(g.dok.rok);
        if (!j)
            continue;
        tbl::WorkAreas::instance().select(j->number());
        std::vector<std::uint32_t> rekordy;
        for (j->goTop(); !j->eof(); j->skip())
            if (dokumentRekordu(*j) == g.dok)
                rekordy.push_back(j->recNo());
        const UkladPol& u = UkladPol::dla(*j);

        // The sums of the whole document (a payment of the whole in its currency is booked
        // at its own home value).
        SumyDokumentu sumy;
        for (std::uint32_t r : rekordy) {
            j->goTo(r);
            if (liczbaPola(*j, "ROZL_TYP") != 0) {
                sumy.wWalucie += basekit::FunkcjeRozliczenia::wartoscRozrachunkuWWalucie();
                sumy.wZlotych += basekit::FunkcjeRozliczenia::wartoscRozrachunku();
            }
        }

        std::optional<Decimal> pozostalo;
        for (std::uint32_t r : rekordy) {
            if (pozostalo && pozostalo->isZero())
                break;
            j->goTo(r);
            if (!wMetodzieKasowej())
                continue;
            if (!pozostalo) {
                const std::string walutaDok = u.tekst(*j, "WALUTA");
                pozostalo = kwotaGrupy(g.kwota, g.waluta, walutaDok, u.liczba(*j, "KURS"), u.liczba(*j, "WARTOSC_Z"), sumy);
                if (!pozostalo) {
                    // No rate joins the two currencies: this payment stays out of the book,
                    // the others go on.
                    rt::NIEPOWODZENIE("W metodzie kasowej PIT dla dokumentu " + g.dok.numer + " waluta zapłaty " +
                                      przytnij(g.waluta) + " jest obca i inna niż waluta dokumentu " +
                                      przytnij(walutaDok));
                    break;
                }
            }
            // The record takes what it has not been paid yet: by the earlier payments and by
            // this walk's payments of the same day.
            Decimal miejsce = basekit::FunkcjeRozliczenia::wartoscRozrachunku();
            for (const Wplata& p : wczesniejszeWplatyRekordu(g.dok.rok, g.dataKs))
                miejsce -= p.kwota;
            const auto klucz = std::tuple{g.dok, r, g.dataKs};
            miejsce -= zaksiegowane[klucz];
            const Decimal kwota = zmiesc(*pozostalo, miejsce);
            // A record of another register takes its part too, without a row in this book.
            const bool wTejEwidencji =
                basekit::Ewidencje::CzyZgadzaSieEwidencja(numerEwidencji, liczbaPola(*j, "NR_EWID"));
            const int ksiega = liczbaPola(*j, "KSIEGA");
            const bool poTerminie = (ksiega == 7 || ksiega == 8) && g.dataKs >= u.data(*j, "DATA").addDays(730);
            if (!kwota.isZero() && wTejEwidencji && !poTerminie)
                zaplata(g.dok.rok, g.dok.nazwaSkr, g.dok.numer, g.dok.data, g.dataKs, kwota);
            zaksiegowane[klucz] += kwota;
            *pozostalo -= kwota;
            tbl::WorkAreas::instance().select(j->number());
        }
    }
}

int PodatkowaKsiegaPrzychodowIRozchodow::otworz(rt::Date dataOd, rt::Date dataDo, std::optional<int> numerEwidencji,
                                                std::optional<bool> uwzgledniajNiezaksiegowane,
                                                const std::string& katalogDanych, bool lBezOkna, int nNumerPoczatkowy)
{
    OkresRejestru okres;
    okres.dataOd = dataOd;
    okres.dataDo = dataDo;
    okres.numerEwidencji = numerEwidencji;
    okres.uwzgledniajNiezaksiegowane = uwzgledniajNiezaksiegowane;
    okres.katalogDanych = katalogDanych;
    okres.lBezOkna = lBezOkna;
    okres.nNumerPoczatkowy = nNumerPoczatkowy;
    const int obszar = zbudujRejestrKPiR(okres, TekstOkna, [&](int o, const OkresRejestru& z) {
        PodatkowaKsiegaPrzychodowIRozchodow k(o);
        z.ustaw(k);
        k.nNumerPoczatkowy = z.nNumerPoczatkowy;
        k.przygotuj();
        nNumerPoczatkowy = k.nNumerPoczatkowy;
    });
    if (obszar < 0)
        return obszar;

    tbl::WorkAreas::instance().select(obszar);
    tbl::WorkArea& a = tbl::WorkAreas::instance().current();
    if (czlonki::ustawiony("oFirma", "KPiRwedlugDatyDokumentu"))
        przenumeruj(TabelaKPiR::PORZADEK_DATY_DOKUMENTU, nNumerPoczatkowy);
    else if (czlonki::ustawiony("oFirma", "KPiRsortowanieWCiaguDniaJakJest"))
        a.setOrder(TabelaKPiR::PORZADEK_NUMERU);
    else
        przenumeruj(TabelaKPiR::PORZADEK_KSIEGOWANIA, nNumerPoczatkowy);
    a.goTop();
    return obszar;
}

} // namespace ksiegi

namespace ksiegi {
namespace {

// By name, for the callers in other libraries and macro texts:
// `PodatkowaKsiegaPrzychodowIRozchodow():otworz(dataOd, dataDo, numerEwidencji)` and the
// numbering context.
RT_REGISTER_CLASS("PodatkowaKsiegaPrzychodowIRozchodow", std::function<std::shared_ptr<rt::Object>()>([] {
    auto k = std::make_shared<rt::ClassObject>("PodatkowaKsiegaPrzychodowIRozchodow",
                                               [](std::span<const rt::Value>) -> rt::Value {
        throw rt::Error("PodatkowaKsiegaPrzychodowIRozchodow powstaje przez otworz().");
    });
    k->addClassMethod("otworz", [](std::span<const rt::Value> a) {
        const rt::Date od = argumentOtworz::data(a, 0), doDnia = argumentOtworz::data(a, 1);
        const std::optional<int> ewidencja = argumentOtworz::liczba(a, 2);
        const std::optional<bool> niezaksiegowane = argumentOtworz::logiczna(a, 3);
        const std::string katalog = argumentOtworz::tekst(a, 4);
        const bool bezOkna = argumentOtworz::logiczna(a, 5).value_or(false);
        const int numer = argumentOtworz::liczba(a, 6).value_or(0);
        return rt::Value(PodatkowaKsiegaPrzychodowIRozchodow::otworz(od, doDnia, ewidencja,
                                                                     niezaksiegowane, katalog, bezOkna, numer));
    });
    k->addClassMethod("rozpocznijKontekst", [](std::span<const rt::Value>) {
        PodatkowaKsiegaPrzychodowIRozchodow::rozpocznijKontekst();
        return rt::Value();
    });
    k->addClassMethod("zakonczKontekst", [](std::span<const rt::Value>) {
        PodatkowaKsiegaPrzychodowIRozchodow::zakonczKontekst();
        return rt::Value();
    });
    k->addClassMethod("initClass", [](std::span<const rt::Value>) {
        PodatkowaKsiegaPrzychodowIRozchodow::initClass();
        return rt::Value();
    });
    return std::static_pointer_cast<rt::Object>(k);
}));

} // namespace
} // namespace ksiegi
