// The bad-debt relief register of income tax: which documents enter it, in which order and
// under which numbers, and the two relief values of a row.
#include "ksiegi/registers/EwidencjaZlychDlugow.h"

#include "basekit/Ewidencje.h"
#include "basekit/FunkcjeKsiegowe.h"
#include "ksiegi/registers/CzlonkiObiektow.h"
#include "ksiegi/registers/OtwarcieRejestru.h"
#include "ksiegi/registers/SumyKsiegi.h"
#include "ksiegi/registers/TabelaKPiR.h"
#include "ksiegi/registers/UkladPol.h"
#include "runtime/NameRegistry.h"
#include "runtime/Value.h"
#include "runtime/Zmienne.h"
#include "tables/EnumeratorRekordow.h"
#include "tables/Tables.h"
#include "tables/Xql.h"

#include <memory>

namespace ksiegi {

std::array<int, 12> UlgaNaZleDlugi::aNumerPoczatkowy{};
bool UlgaNaZleDlugi::lKontekst = false;

namespace {

// A bad-debt relief document of income tax: the record carries the bad-debt mark.
bool ulgaNaZleDlugi(const tbl::WorkArea& a) { return UkladPol::dla(a).logiczna(a, "ZLY_DLUG"); }

int liczbaPola(const tbl::WorkArea& a, std::string_view pole)
{
    return static_cast<int>(UkladPol::dla(a).liczba(a, pole).toInt64());
}

rt::Decimal sumaKolumn(const tbl::WorkArea& rekord, std::initializer_list<int> kolumny)
{
    rt::Decimal suma;
    for (int k : kolumny)
        suma = suma + sumy::wartoscKsiegowa(rekord, k);
    return suma;
}

} // namespace

UlgaNaZleDlugi::UlgaNaZleDlugi(int obszar) { init(obszar); }

void UlgaNaZleDlugi::initClass()
{
    lKontekst = false;
    aNumerPoczatkowy.fill(0);
}

void UlgaNaZleDlugi::rozpocznijKontekst()
{
    lKontekst = true;
    aNumerPoczatkowy.fill(0);
}

void UlgaNaZleDlugi::zakonczKontekst() { initClass(); }

rt::Decimal UlgaNaZleDlugi::wartoscZobowiazanIWierzytelnosciZwiekszajacychPodstawe(const tbl::WorkArea& rekord)
{
    return sumaKolumn(rekord, {10, 11, 12, 13, 14, 17});
}

rt::Decimal UlgaNaZleDlugi::wartoscZobowiazanIWierzytelnosciZwiekszajacychPodstawe()
{
    return wartoscZobowiazanIWierzytelnosciZwiekszajacychPodstawe(tbl::WorkAreas::instance().current());
}

rt::Decimal UlgaNaZleDlugi::wartoscZobowiazanIWierzytelnosciZmniejszajacychPodstawe(const tbl::WorkArea& rekord)
{
    return sumaKolumn(rekord, {7, 8});
}

rt::Decimal UlgaNaZleDlugi::wartoscZobowiazanIWierzytelnosciZmniejszajacychPodstawe()
{
    return wartoscZobowiazanIWierzytelnosciZmniejszajacychPodstawe(tbl::WorkAreas::instance().current());
}

UlgaNaZleDlugi& UlgaNaZleDlugi::uzupelnijNieodliczonyVatRecznie()
{
    zapiszNieodliczonyVatRecznie();
    return *this;
}

int UlgaNaZleDlugi::numerPoczatkowy(int rok, int miesiac)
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

void UlgaNaZleDlugi::przegladajDokumenty(const std::string& tabela)
{
    using czlonki::ustawiony;
    const bool wedlugDaty = ustawiony("oFirma", "KPiRwedlugDatyDokumentu");
    const int porzadek = wedlugDaty ? 4 : 10;
    const std::string kolejnosc = wedlugDaty ? "[DATA], [ID]" : "[ROK], [MIES_KS], [DZIEN], [ID]";
    const int pierwszyRok = wedlugDaty ? dataOd.year() - 1 : dataOd.year();
    const int ostatniRok = wedlugDaty ? dataDo.year() + 1 : dataDo.year();

    if (nNumerPoczatkowy == 0)
        nNumerPoczatkowy = numerPoczatkowy(dataOd.year(), dataOd.month());
    int numer = nNumer_.value_or(nNumerPoczatkowy);

    tbl::EnumeratorRekordow e(tabela, porzadek, katalogDanych);
    e.sql = tbl::XQLPARSE("SELECT * FROM [" + tabela + "] WHERE ROK>={1} AND ROK<={2} ORDER BY " + kolejnosc,
                          {rt::Value(pierwszyRok), rt::Value(ostatniRok)});
    e.OdRoku = pierwszyRok;
    e.DoRoku = ostatniRok;
    e.Otworz();

    const rt::Date odciecieFP(2020, 10, 1);
    const bool fpWKsiedze = ustawiony("oUstawieniaFirmy", "PKPIRFP");
    const bool numerWDokumencie = ustawiony("oUstawieniaFirmy", "PKPIR_NR");
    const bool powrot = ustawiony("oFirma", "powrotNaPkpir");
    const rt::Date dataPowrotu = powrot ? basekit::FunkcjeKsiegowe::dataPowrotuNaPKPiR() : rt::Date();

    while (e.Nastepny()) {
        tbl::WorkArea& z = tbl::WorkAreas::instance().current();
        const UkladPol& u = UkladPol::dla(z);
        // The booking date takes the folder's year when the record's ROK is blank.
        const rt::Date dataKsiegowania = basekit::FunkcjeKsiegowe::dataKsiegowania(e.Rok);
        if (powrot && dataKsiegowania < dataPowrotu)
            continue;
        if (!ulgaNaZleDlugi(z))
            continue;
        if (!basekit::Ewidencje::CzyZgadzaSieEwidencja(numerEwidencji, liczbaPola(z, "NR_EWID")))
            continue;
        const rt::Date data = u.data(z, "DATA");
        if (rt::przytnij(u.tekst(z, "OZN_VAT")) == "FP" && !data.empty() && data >= odciecieFP && !fpWKsiedze)
            continue;
        if (dataKsiegowania < dataOd || dataKsiegowania > dataDo)
            continue;
        if (numerWDokumencie && u.liczba(z, "PKPIR") != rt::Decimal(numer) && z.recLock()) {
            u.zapisz(z, "PKPIR", rt::Value(numer));
            z.recUnlock();
        }
        kopiuj(numer, !u.logiczna(z, "KUP"), [&] {
            uzupelnijRokKsiegowy(e);
            uzupelnijNieodliczonyVatRecznie();
        });
        ++numer;
    }
    e.Zamknij();
    nNumer_ = numer;
    nNumerKoncowy = numer - 1;
}

int UlgaNaZleDlugi::otworz(rt::Date dataOd, rt::Date dataDo, std::optional<int> numerEwidencji,
                           std::optional<bool> uwzgledniajNiezaksiegowane, const std::string& katalogDanych,
                           bool lBezOkna, int nNumerPoczatkowy)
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
        UlgaNaZleDlugi u(o);
        z.ustaw(u);
        u.nNumerPoczatkowy = z.nNumerPoczatkowy;
        u.przygotuj();
    });
    if (obszar < 0)
        return obszar;

    tbl::WorkAreas::instance().select(obszar);
    tbl::WorkArea& a = tbl::WorkAreas::instance().current();
    a.setOrder(TabelaKPiR::PORZADEK_NUMERU);
    a.goTop();
    return obszar;
}

} // namespace ksiegi

namespace ksiegi {
namespace {

// By name, for the callers in other libraries and macro texts:
// `UlgaNaZleDlugi():otworz(dataOd, dataDo, numerEwidencji)` and the numbering context.
RT_REGISTER_CLASS("UlgaNaZleDlugi", std::function<std::shared_ptr<rt::Object>()>([] {
    auto k = std::make_shared<rt::ClassObject>("UlgaNaZleDlugi", [](std::span<const rt::Value>) -> rt::Value {
        throw rt::Error("UlgaNaZleDlugi powstaje przez otworz().");
    });
    k->addClassMethod("otworz", [](std::span<const rt::Value> a) {
        const rt::Date od = argumentOtworz::data(a, 0), doDnia = argumentOtworz::data(a, 1);
        const std::optional<int> ewidencja = argumentOtworz::liczba(a, 2);
        const std::optional<bool> niezaksiegowane = argumentOtworz::logiczna(a, 3);
        const std::string katalog = argumentOtworz::tekst(a, 4);
        const bool bezOkna = argumentOtworz::logiczna(a, 5).value_or(false);
        const int numer = argumentOtworz::liczba(a, 6).value_or(0);
        return rt::Value(UlgaNaZleDlugi::otworz(od, doDnia, ewidencja, niezaksiegowane, katalog,
                                                bezOkna, numer));
    });
    k->addClassMethod("rozpocznijKontekst", [](std::span<const rt::Value>) {
        UlgaNaZleDlugi::rozpocznijKontekst();
        return rt::Value();
    });
    k->addClassMethod("zakonczKontekst", [](std::span<const rt::Value>) {
        UlgaNaZleDlugi::zakonczKontekst();
        return rt::Value();
    });
    k->addClassMethod("initClass", [](std::span<const rt::Value>) {
        UlgaNaZleDlugi::initClass();
        return rt::Value();
    });
    return std::static_pointer_cast<rt::Object>(k);
}));

} // namespace
} // namespace ksiegi
