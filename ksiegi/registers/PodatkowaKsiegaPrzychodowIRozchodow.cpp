// The tax book register: which documents enter the book, in which order and under which
// numbers.
#include "ksiegi/registers/PodatkowaKsiegaPrzychodowIRozchodow.h"
#include "runtime/Value.h"

#include "basekit/Ewidencje.h"
#include "basekit/FunkcjeKsiegowe.h"
#include "ksiegi/entry/ZapisKsiegowy.h"
#include "ksiegi/registers/CzlonkiObiektow.h"
#include "ksiegi/registers/OtwarcieRejestru.h"
#include "ksiegi/registers/TabelaKPiR.h"
#include "ksiegi/registers/UkladPol.h"
#include "runtime/NameRegistry.h"
#include "runtime/Zmienne.h"
#include "tables/EnumeratorRekordow.h"
#include "tables/Tables.h"
#include "tables/Xql.h"

#include <algorithm>
#include <cctype>
#include <memory>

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
    bool flaga = false;
    if (tbl::Dictionary::instance().find("FIRMA")) {
        tbl::XqlQuery q("FROM FIRMA WHERE ROK={1}", {rt::Value(rok)});
        if (q.found() && q.area() && q.area()->isFieldDefined("KAS_PIT")) {
            const rt::Value v = q.get("KAS_PIT");
            flaga = v.isLogical() && v.asLogical();
        }
    }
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
    const tbl::SelectGuard zaznaczenie;
    const auto i = static_cast<std::size_t>(miesiac - 1);
    if (lKontekst && aNumerPoczatkowy[i] != 0)
        return aNumerPoczatkowy[i];
    const int numer = numerPoczatkowyWgRodzaju(miesiac, [&] {
        // Running on: the month before, built, gives its first number and its rows.
        const int n = numerPoczatkowy(rok, miesiac - 1);
        const int obszar = otworz(rt::Date::firstDayOfMonth(rok, miesiac - 1), rt::Date::lastDayOfMonth(rok, miesiac - 1),
                                  numerEwidencji, uwzgledniajNiezaksiegowaneDokumenty, {}, true, n);
        const tbl::WorkArea* a = obszar > 0 ? tbl::WorkAreas::instance().find(obszar) : nullptr;
        const int wynik = n + static_cast<int>(a ? a->recCount() : 0);
        if (a)
            tbl::ZAMKNIJZBIOR(obszar);
        return wynik;
    });
    if (lKontekst)
        aNumerPoczatkowy[i] = numer;
    return numer;
}

void PodatkowaKsiegaPrzychodowIRozchodow::przygotuj()
{
    if (nNumerPoczatkowy == 0)
        nNumerPoczatkowy = numerPoczatkowy(dataOd.year(), dataOd.month());
    nNumer = nNumerPoczatkowy;
    nNumerKoncowy = nNumer - 1;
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
        const int m = (liczbaPola(z, "ROZL_TYP") == 0 || data.empty()) ? 0 : metoda(data);
        if (m == 1)
            continue;   // booked payment by payment, not through the walk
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

rt::Date jakoData(std::span<const rt::Value> a, std::size_t i)
{
    return a.size() > i && a[i].isDate() ? a[i].asDate() : rt::Date();
}

// By name, for the callers in other libraries and macro texts:
// `PodatkowaKsiegaPrzychodowIRozchodow():otworz(dataOd, dataDo, numerEwidencji)` and the
// numbering context.
RT_REGISTER_CLASS("PodatkowaKsiegaPrzychodowIRozchodow", std::function<std::shared_ptr<rt::Object>()>([] {
    auto k = std::make_shared<rt::ClassObject>("PodatkowaKsiegaPrzychodowIRozchodow",
                                               [](std::span<const rt::Value>) -> rt::Value {
        throw rt::Error("PodatkowaKsiegaPrzychodowIRozchodow powstaje przez otworz().");
    });
    k->addClassMethod("otworz", [](std::span<const rt::Value> a) {
        std::optional<int> ewidencja;
        if (a.size() > 2 && a[2].isNumber())
            ewidencja = static_cast<int>(a[2].asNumber().toInt64());
        std::optional<bool> niezaksiegowane;
        if (a.size() > 3 && a[3].isLogical())
            niezaksiegowane = a[3].asLogical();
        const std::string katalog = a.size() > 4 && a[4].isText() ? a[4].asText() : std::string();
        const bool bezOkna = a.size() > 5 && a[5].isLogical() && a[5].asLogical();
        const int numer = a.size() > 6 && a[6].isNumber() ? static_cast<int>(a[6].asNumber().toInt64()) : 0;
        return rt::Value(PodatkowaKsiegaPrzychodowIRozchodow::otworz(jakoData(a, 0), jakoData(a, 1), ewidencja,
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
