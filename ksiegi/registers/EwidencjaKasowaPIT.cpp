// The cash-method invoice register: which invoices enter it, their numbers and the date on
// which each was settled.
#include "ksiegi/registers/EwidencjaKasowaPIT.h"

#include "basekit/Ewidencje.h"
#include "basekit/FunkcjeKsiegowe.h"
#include "ksiegi/entry/ZapisKsiegowy.h"
#include "ksiegi/registers/CzlonkiObiektow.h"
#include "ksiegi/registers/OtwarcieRejestru.h"
#include "ksiegi/registers/TabelaKPiR.h"
#include "ksiegi/registers/UkladPol.h"
#include "runtime/NameRegistry.h"
#include "runtime/Value.h"
#include "runtime/Zmienne.h"
#include "tables/EnumeratorRekordow.h"
#include "tables/Xql.h"

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <span>

namespace ksiegi {

using Kasowa = EwidencjaFakturDokumentujacychPrzychodyRozliczaneMetodaKasowa;

namespace {

const tbl::Declare efdprmk{Kasowa::definicja()};

int liczbaPola(const tbl::WorkArea& a, std::string_view pole)
{
    return static_cast<int>(UkladPol::dla(a).liczba(a, pole).toInt64());
}

// ZAPLATK is a table of the year folder: the payments of an invoice are read from the
// folder its document came from, and the tables' year folder is put back on every way out.
class FolderZaplat {
public:
    explicit FolderZaplat(const std::filesystem::path& folder)
    {
        tbl::Dictionary& d = tbl::Dictionary::instance();
        rok_ = d.year();
        folder_ = d.folderPath(tbl::Folder::Year);
        d.setYearFolder(folder);
    }
    ~FolderZaplat()
    {
        tbl::Dictionary& d = tbl::Dictionary::instance();
        // A folder that only followed the root and the year keeps following them.
        if (folder_ == d.dataRoot() / std::to_string(rok_))
            d.setYear(rok_);
        else
            d.setYearFolder(folder_);
    }
    FolderZaplat(const FolderZaplat&) = delete;
    FolderZaplat& operator=(const FolderZaplat&) = delete;

private:
    int rok_ = 0;
    std::filesystem::path folder_;
};

} // namespace

tbl::TableDef Kasowa::definicja()
{
    tbl::TableDef t = tabelaRoboczaRejestru(TABELA, "EFDPRMK.dbf");
    t.fields.push_back(tbl::pola::D("DATA_UN"));
    t.indexes = {{"NR", {"NR"}, false}};
    return t;
}

Kasowa::EwidencjaFakturDokumentujacychPrzychodyRozliczaneMetodaKasowa(int obszar)
{
    init(obszar);
    // The settlement date is the register's own, never copied from the document.
    std::erase(aStruct, std::string("DATA_UN"));
}

void Kasowa::przygotuj()
{
    nNumer = 1;
    EwidencjaKsiegowa::przygotuj();
}

void Kasowa::przegladajDokumenty(const std::string& tabela)
{
    using czlonki::ustawiony;
    using basekit::FunkcjeKsiegowe;

    tbl::EnumeratorRekordow e(tabela, 10, katalogDanych);
    e.OdRoku = dataOd.year();
    e.DoRoku = dataDo.year();
    e.Otworz();

    const rt::Date odciecieFP(2020, 10, 1);
    const bool fpWKsiedze = ustawiony("oUstawieniaFirmy", "PKPIRFP");
    const bool pkpir = ustawiony("oFirma", "pkpir");
    const bool ryczalt = ustawiony("oFirma", "ryczalt");

    while (e.Nastepny()) {
        FunkcjeKsiegowe::uzupelnijUIDJesliBrakuje();
        const tbl::WorkArea& z = tbl::WorkAreas::instance().current();
        const UkladPol& u = UkladPol::dla(z);
        if (!basekit::Ewidencje::CzyZgadzaSieEwidencja(numerEwidencji, liczbaPola(z, "NR_EWID")))
            continue;
        const rt::Date data = u.data(z, "DATA");
        if (data < dataOd || data > dataDo)
            continue;
        if (rt::przytnij(u.tekst(z, "OZN_VAT")) == "FP" && data >= odciecieFP && !fpWKsiedze)
            continue;
        if (!FunkcjeKsiegowe::moznaZastosowacKasowyPIT())
            continue;
        const int ksiega = liczbaPola(z, "KSIEGA");
        bool bierze = false;
        if (pkpir)
            bierze = (ksiega == 7 || ksiega == 8) && !FunkcjeKsiegowe::ulgaNaZleDlugi();
        else if (ryczalt)
            bierze = ksiega != 0 && ksiega != 5 && !FunkcjeKsiegowe::ulgaNaZleDlugiWRyczalcie();
        if (!bierze)
            continue;
        kopiuj(nNumer++, true, [&] {
            uzupelnijRokKsiegowy(e);
            UzupelnijDateUregulowaniaNaleznosci(e);
        });
    }
    e.Zamknij();
}

rt::Date Kasowa::UzupelnijDateUregulowaniaNaleznosci(const tbl::EnumeratorRekordow& enumerator)
{
    tbl::WorkArea& a = tbl::WorkAreas::instance().current();
    const UkladPol& u = UkladPol::dla(a);
    rt::Date d;
    {
        const FolderZaplat folder(enumerator.folderRoku(enumerator.Rok));
        tbl::XqlQuery q("FROM ZAPLATK WHERE ROK={1} AND NAZWA_SKR={2} AND NUMER_DOK={3} AND DATA_DOK={4}",
                        {rt::Value(enumerator.Rok), rt::Value(u.tekst(a, "NAZWA_SKR")),
                         rt::Value(u.tekst(a, "NUMER_DOK")), rt::Value(u.data(a, "DATA"))});
        while (q.found() && q.next()) {
            const rt::Value v = q.get("DATA");
            const rt::Date zaplata = v.isDate() ? v.asDate() : rt::Date();
            if (d.empty() || d < zaplata)
                d = zaplata;
        }
    }
    if (!a.isLocked())
        a.recLock();
    u.zapisz(a, "DATA_UN", rt::Value(d));
    return d;
}

int Kasowa::otworz(rt::Date dataOd, rt::Date dataDo, std::optional<int> numerEwidencji,
                   std::optional<bool> uwzgledniajNiezaksiegowane, const std::string& katalogDanych, bool lBezOkna)
{
    OkresRejestru okres;
    okres.dataOd = dataOd;
    okres.dataDo = dataDo;
    okres.numerEwidencji = numerEwidencji;
    okres.uwzgledniajNiezaksiegowane = uwzgledniajNiezaksiegowane;
    okres.katalogDanych = katalogDanych.empty() ? rt::Zmienne::instance().text("KatalogKorzenia") : katalogDanych;
    okres.lBezOkna = lBezOkna;
    const int obszar = zbudujRejestr(TABELA, okres, TekstOkna, [](int o, const OkresRejestru& z) {
        Kasowa k(o);
        z.ustaw(k);
        k.przygotuj();
    });
    if (obszar < 0)
        return obszar;

    tbl::WorkAreas::instance().select(obszar);
    tbl::WorkArea& a = tbl::WorkAreas::instance().current();
    a.setOrder(PORZADEK_NUMERU);
    a.goTop();
    return obszar;
}

namespace {

// By name, for the outside menus and macro texts:
// `EwidencjaFakturDokumentujacychPrzychodyRozliczaneMetodaKasowa():otworz(dataOd, dataDo, numerEwidencji)`.
RT_REGISTER_CLASS("EwidencjaFakturDokumentujacychPrzychodyRozliczaneMetodaKasowa",
                  std::function<std::shared_ptr<rt::Object>()>([] {
                      auto k = std::make_shared<rt::ClassObject>(
                          "EwidencjaFakturDokumentujacychPrzychodyRozliczaneMetodaKasowa",
                          [](std::span<const rt::Value>) -> rt::Value {
                              throw rt::Error("EwidencjaFakturDokumentujacychPrzychodyRozliczaneMetodaKasowa "
                                              "powstaje przez otworz().");
                          });
                      k->addClassMethod("otworz", [](std::span<const rt::Value> a) {
                          const rt::Date od = argumentOtworz::data(a, 0), doDnia = argumentOtworz::data(a, 1);
                          const std::optional<int> ewidencja = argumentOtworz::liczba(a, 2);
                          const std::optional<bool> niezaksiegowane = argumentOtworz::logiczna(a, 3);
                          const std::string katalog = argumentOtworz::tekst(a, 4);
                          const bool bezOkna = argumentOtworz::logiczna(a, 5).value_or(false);
                          return rt::Value(Kasowa::otworz(od, doDnia, ewidencja, niezaksiegowane,
                                                          katalog, bezOkna));
                      });
                      return std::static_pointer_cast<rt::Object>(k);
                  }));

} // namespace

} // namespace ksiegi
