// Loading, comparing and writing one book document record. The writer's field order is
// the record's contract with posting and the registers; comparisons use the values the
// writer would store, so an untouched loaded document never counts as changed.
#include "ksiegi/entry/DokumentKsiegowy.h"
#include "runtime/Value.h"

#include "ksiegi/entry/ZapisKsiegowy.h"
#include "tables/Tables.h"

#include <algorithm>

namespace ksiegi {

namespace {

using rt::przytnij;

std::string przytnijPrawo(const std::string& s)
{
    const auto e = s.find_last_not_of(' ');
    return e == std::string::npos ? std::string() : s.substr(0, e + 1);
}

int liczba(const tbl::WorkArea& r, std::string_view pole)
{
    return static_cast<int>(r.getN(pole).toInt64());
}

bool stronaDostawy(const std::string& s) { return s == "D" || s == "S"; }
bool stronaOtrzymania(const std::string& s) { return s == "Z" || s == "O"; }

const rt::Decimal Sto(100);

} // namespace

std::string DaneKontrahenta::adresWJednymWierszu() const
{
    std::string a = przytnij(przytnij(przytnij(adres) + " " + przytnij(kod)) + " " + przytnij(miasto));
    return a;
}

std::string DaneKontrahenta::nipZKodem() const
{
    return przytnij(przytnij(nipKod) + przytnij(nip));
}

std::string DokumentKsiegowy::numerKsef() const
{
    if (jestPoleTypuKsef && !przytnij(typKsef).empty())
        return {};
    return przytnij(poleKsef);
}

rt::Date DokumentKsiegowy::dataZaliczeniaDoVat(const std::string& strona) const
{
    if (stronaDostawy(strona))
        return miesiacVatDostawy;
    if (stronaOtrzymania(strona))
        return miesiacVatOtrzymania;
    return rejestr >= 2 ? miesiacVatOtrzymania : miesiacVatDostawy;
}

int DokumentKsiegowy::miesiacZaliczeniaDoVAT(const std::string& strona) const
{
    const rt::Date d = dataZaliczeniaDoVat(strona);
    return d.empty() ? 0 : d.month();
}

int DokumentKsiegowy::rokZaliczeniaDoVAT(const std::string& strona) const
{
    const rt::Date d = dataZaliczeniaDoVat(strona);
    return d.empty() ? 0 : d.year();
}

rt::Date DokumentKsiegowy::dataKsiegowania() const
{
    return rt::GOTOWADATA(rokKs, miesiacKs, dzien);
}

rt::Date DokumentKsiegowy::dataZaliczeniaDoVatRekordu(const tbl::WorkArea& r, const std::string& strona)
{
    const bool d = stronaDostawy(strona);
    const bool o = stronaOtrzymania(strona);
    int mies = d ? liczba(r, "MIES_VAT_D") : o ? liczba(r, "MIES_VAT_O") : 0;
    const bool miesiacStrony = mies != 0;
    if (mies == 0)
        mies = liczba(r, "MIES_VAT");
    int rok = d ? liczba(r, "ROK_VAT_D") : o ? liczba(r, "ROK_VAT_O") : 0;
    if (rok == 0)
        rok = liczba(r, "ROK_VAT");
    if (mies < 1 || mies > 12)
        return {};
    if (rok == 0) {
        const rt::Date zrodlo = (d && miesiacStrony) ? r.getD("DATA_DOST") : r.getD("DATA_OTRZ");
        if (zrodlo.empty())
            return {};
        rok = zrodlo.year();
        // A VAT month far before the document's month belongs to the following year.
        const rt::Date data = r.getD("DATA");
        const int rokKs = liczba(r, "ROK");
        if (!data.empty()) {
            if (mies + 6 <= data.month() && mies + 6 <= liczba(r, "MIES_KS") && data.year() == rok && rokKs == rok)
                ++rok;
            else if (mies < data.month() && (rokKs > rok || data.year() > rok))
                ++rok;
        }
    }
    return rt::GOTOWADATA(rok, mies, 1);
}

void DokumentKsiegowy::wczytaj(const tbl::WorkArea& r)
{
    uid = r.getC("UID");
    uidSync = liczba(r, "UID_SYNC");
    poleKsef = r.getC("KSEF_REF");
    ksefData = r.getD("KSEF_DATA");
    numer = r.getC("NUMER_DOK");
    kontrahent = r.getC("NAZWA_SKR");
    konto = liczba(r, "KONTO");
    if (jestPoleTypuKsef)
        typKsef = r.getC("KSEF_TYP");
    data = r.getD("DATA");
    ksiega = liczba(r, "KSIEGA");
    dzien = liczba(r, "DZIEN");
    miesiacKs = liczba(r, "MIES_KS");
    if (r.isFieldDefined("ROK_KS"))
        rokKs = liczba(r, "ROK_KS");
    dataZdarzenia = r.getD("DATA_ZDAR");
    kup = Sto - r.getN("BEZKUP_P");
    opis = przytnij(r.getC("OPIS"));
    uwagi = r.getC("UWAGI");
    waluta = r.getC("WALUTA");
    kurs = KursWaluty{r.getN("KURS"), r.getC("TABELA"), r.getD("TABELA_D")};
    kursVat = KursWaluty{r.getN("KURSV"), r.getC("TABELAV"), r.getD("TABELA_DV")};
    rejestr = liczba(r, "REJESTR");
    miesiacVatDostawy = dataZaliczeniaDoVatRekordu(r, "S");
    miesiacVatOtrzymania = dataZaliczeniaDoVatRekordu(r, "Z");
    bool przejsciowy = false;
    for (const char* k : {"81", "82", "83", "84"})
        if (r.getN(std::string("NETTO") + k) != rt::Decimal(0) || r.getN(std::string("VAT") + k) != rt::Decimal(0))
            przejsciowy = true;
    stawki.OkresPrzejsciowy = przejsciowy;
    stawki.WypelnijPola(r);
    kolumny.WypelnijPola(r);
    kolumny.ustawKsiege(ksiega);
    razem = r.getN("BRUTTO");
    dataSprzedazy = r.getD("DATA_SPRZ");
    dataObowiazku = r.getD("DATA_DOST");
    dataOtrzymania = r.getD("DATA_OTRZ");
    korekta = r.getL("KOREKTA");
    if (kasowyPit)
        kasowyPit = r.getL("KAS_PIT");
    nieZdrowotne = r.getL("N_ZDROW");
    zdrowotne = r.getN("ZDROW");
    typTransakcji = liczba(r, "TYP_FAKT");
    oznaczenieVat = r.getC("OZN_VAT");
    oznaczeniaSpecjalne.clear();
    for (const std::string& z : ZapisKsiegowy::oznaczeniaSpecjalneVat())
        if (r.getL(z))
            oznaczeniaSpecjalne.insert(z);
    daneKontrahenta.nip = r.getC("NIP");
    daneKontrahenta.nipKod = r.getC("NIP_KOD");
    daneKontrahenta.nazwaPelna = r.getC("NAZWA_PEL");
    daneKontrahenta.adres = r.getC("ADRES");
    daneKontrahenta.kod = r.getC("KOD");
    daneKontrahenta.miasto = r.getC("MIASTO");
    daneKontrahenta.kraj = r.getC("KRAJ");
    nazwaUslugi = r.getC("NAZWA_USL");
    odliczenieVat = Sto - r.getN("BEZODL_P");
    maxOdl = r.getN("MAXODL");
    nieZaliczajDoKup = r.getL("KUP");
    // The panel keeps a bad-debt date only for a sales document marked as a bad debt.
    zlyDlugData = (rejestr == 1 && oznaczeniaSpecjalne.count("ZLY_DLUG")) ? r.getD("ZLY_DLUG_D") : rt::Date();
    notatki = r.getC("NOTATKI");
    opisKdbr = r.getC("OPIS_KDBR");
    if (uwzgledniajWSprzedazyOgolem)
        uwzgledniajWSprzedazyOgolem = !r.getL("NSP_OGOL");
    doZaplaty = r.getN("WARTOSC_R");
    zaplacono = r.getN("WARTOSC_Z");
    const int typ = liczba(r, "ROZL_TYP");
    rodzajRozliczenia = (typ == 1 || typ == 2) ? typ : 0;
    formaPlatnosci = r.getC("FORMA_P");
    terminPlatnosci = r.getD("TERMIN_P");
    numerEwidencji = liczba(r, "NR_EWID");
    zalacznik = r.getL("ZALACZNIK");
    najemTyp = liczba(r, "NAJEM_TYP");
    numerRej = r.getC("NUMER_REJ");
}

void DokumentKsiegowy::zapisz(tbl::WorkArea& r, bool zaplata)
{
    if (uidSync == 2)
        uidSync = 1;
    r.put("UID", uid);
    r.put("UID_SYNC", uidSync);
    r.put("KSEF_TYP", jestPoleTypuKsef ? typKsef : std::string());
    r.put("KSEF_REF", numerKsef());
    r.put("KSEF_DATA", ksefData);
    r.put("KONTO", konto);
    r.put("KSIEGA", ksiega);
    r.put("NAZWA_SKR", kontrahent);
    r.put("NUMER_DOK", numer);
    r.put("DATA", data);
    r.put("DZIEN", dzien);
    r.put("MIES_KS", miesiacKs);
    r.put("DATA_ZDAR", dataZdarzenia);
    r.put("OPIS", opis);
    r.put("UWAGI", uwagi);
    r.put("REJESTR", rejestr);
    r.put("BRUTTO", razem);
    r.put("DATA_OTRZ", dataOtrzymania);
    r.put("DATA_SPRZ", dataSprzedazy);
    r.put("DATA_DOST", dataObowiazku);
    r.put("MIES_VAT", miesiacZaliczeniaDoVAT());
    r.put("ROK_VAT", rokZaliczeniaDoVAT());
    r.put("MIES_VAT_D", miesiacZaliczeniaDoVAT("D"));
    r.put("ROK_VAT_D", rokZaliczeniaDoVAT("D"));
    r.put("MIES_VAT_O", miesiacZaliczeniaDoVAT("O"));
    r.put("ROK_VAT_O", rokZaliczeniaDoVAT("O"));
    r.put("KOREKTA", korekta);
    r.put("N_ZDROW", nieZdrowotne);
    r.put("ZDROW", zdrowotne);
    r.put("ROZL_TYP", rodzajRozliczenia);
    r.put("FORMA_P", formaPlatnosci);
    r.put("TERMIN_P", terminPlatnosci);
    r.put("TYP_FAKT", typTransakcji);
    r.put("OZN_VAT", oznaczenieVat);
    r.put("NR_EWID", numerEwidencji.value_or(0));
    r.put("NAZWA_USL", nazwaUslugi);
    r.put("ZLY_DLUG_D", zlyDlugData);
    r.put("BEZODL_P", Sto - odliczenieVat);
    r.put("MAXODL", maxOdl);
    r.put("KUP", nieZaliczajDoKup);
    r.put("WARTOSC_R", doZaplaty);
    r.put("BEZKUP_P", Sto - kup);
    r.put("WALUTA", waluta);
    r.put("KURS", kurs.kurs);
    r.put("TABELA", kurs.tabela);
    r.put("TABELA_D", kurs.data);
    r.put("KURSV", kursVat.kurs);
    r.put("TABELAV", kursVat.tabela);
    r.put("TABELA_DV", kursVat.data);
    r.put("ZALACZNIK", zalacznik);
    if (kasowyPit)
        r.put("KAS_PIT", *kasowyPit);
    for (const std::string& z : ZapisKsiegowy::oznaczeniaSpecjalneVat())
        r.put(z, oznaczeniaSpecjalne.count(z) > 0);
    r.put("NOTATKI", notatki);
    r.put("OPIS_KDBR", opisKdbr);
    if (zaplata)
        r.put("WARTOSC_Z", zaplacono);
    // The contractor's details as the contractor field stores them with the document.
    r.put("NAZWA_PEL", daneKontrahenta.nazwaPelna);
    r.put("ADRES", daneKontrahenta.adres);
    r.put("KOD", daneKontrahenta.kod);
    r.put("MIASTO", daneKontrahenta.miasto);
    r.put("KRAJ", daneKontrahenta.kraj);
    r.put("NIP_KOD", daneKontrahenta.nipKod);
    r.put("NIP", daneKontrahenta.nip);
    for (const std::string& k : ZapisKsiegowy::kodyStawek()) {
        r.put("NETTO" + k, rt::Decimal(0));
        r.put("VAT" + k, rt::Decimal(0));
    }
    stawki.ZapiszZmiany(r);
    kolumny.ZapiszZmiany(r);
    r.put("NSP_OGOL", !uwzgledniajWSprzedazyOgolem.value_or(true));
}

std::string DokumentKsiegowy::roznica(const tbl::WorkArea& r, bool kursVatWWalucie) const
{
    auto tekst = [&](std::string_view pole, const std::string& wartosc) {
        return przytnij(r.getC(pole)) != przytnij(wartosc);
    };
    auto tekstWprost = [&](std::string_view pole, const std::string& wartosc) {
        return przytnijPrawo(r.getC(pole)) != przytnijPrawo(wartosc);
    };
    auto num = [&](std::string_view pole, const rt::Decimal& wartosc) { return r.getN(pole) != wartosc; };
    auto dat = [&](std::string_view pole, const rt::Date& wartosc) { return r.getD(pole) != wartosc; };
    auto log = [&](std::string_view pole, bool wartosc) { return r.getL(pole) != wartosc; };
#define KSIEGI_ROZNE(warunek, nazwa) \
    if (warunek)                     \
        return nazwa;

    // The contractor's stored details, as the contractor field tells its own changes.
    KSIEGI_ROZNE(tekstWprost("NAZWA_PEL", daneKontrahenta.nazwaPelna), "NAZWA_PEL")
    KSIEGI_ROZNE(tekstWprost("ADRES", daneKontrahenta.adres), "ADRES")
    KSIEGI_ROZNE(tekstWprost("KOD", daneKontrahenta.kod), "KOD")
    KSIEGI_ROZNE(tekstWprost("MIASTO", daneKontrahenta.miasto), "MIASTO")
    KSIEGI_ROZNE(tekstWprost("KRAJ", daneKontrahenta.kraj), "KRAJ")
    KSIEGI_ROZNE(tekst("NUMER_DOK", numer), "NUMER_DOK")
    KSIEGI_ROZNE(tekst("KSEF_TYP", jestPoleTypuKsef ? typKsef : std::string()), "KSEF_TYP")
    KSIEGI_ROZNE(tekst("KSEF_REF", numerKsef()), "KSEF_REF")
    KSIEGI_ROZNE(tekst("OPIS", opis), "OPIS")
    KSIEGI_ROZNE(tekst("UWAGI", uwagi), "UWAGI")
    KSIEGI_ROZNE(tekst("NAZWA_USL", nazwaUslugi), "NAZWA_USL")
    KSIEGI_ROZNE(tekst("FORMA_P", formaPlatnosci), "FORMA_P")
    KSIEGI_ROZNE(tekst("UID", uid), "UID")
    KSIEGI_ROZNE(log("NSP_OGOL", !uwzgledniajWSprzedazyOgolem.value_or(true)), "NSP_OGOL")
    KSIEGI_ROZNE(num("UID_SYNC", uidSync), "UID_SYNC")
    KSIEGI_ROZNE(dat("KSEF_DATA", ksefData), "KSEF_DATA")
    KSIEGI_ROZNE(num("KONTO", konto), "KONTO")
    KSIEGI_ROZNE(tekstWprost("NAZWA_SKR", kontrahent), "NAZWA_SKR")
    KSIEGI_ROZNE(num("KSIEGA", ksiega), "KSIEGA")
    KSIEGI_ROZNE(num("NAJEM_TYP", najemTyp), "NAJEM_TYP")
    KSIEGI_ROZNE(dat("DATA", data), "DATA")
    KSIEGI_ROZNE(num("DZIEN", dzien), "DZIEN")
    KSIEGI_ROZNE(num("MIES_KS", miesiacKs), "MIES_KS")
    KSIEGI_ROZNE(dat("DATA_ZDAR", dataZdarzenia), "DATA_ZDAR")
    KSIEGI_ROZNE(num("REJESTR", rejestr), "REJESTR")
    KSIEGI_ROZNE(stawki.SaZmiany(r), "NETTO/VAT")
    KSIEGI_ROZNE(kolumny.SaZmiany(r), "K_")
    KSIEGI_ROZNE(num("BRUTTO", razem), "BRUTTO")
    KSIEGI_ROZNE(dat("DATA_OTRZ", dataOtrzymania), "DATA_OTRZ")
    KSIEGI_ROZNE(log("KOREKTA", korekta), "KOREKTA")
    KSIEGI_ROZNE(log("N_ZDROW", nieZdrowotne), "N_ZDROW")
    KSIEGI_ROZNE(num("ROZL_TYP", rodzajRozliczenia), "ROZL_TYP")
    KSIEGI_ROZNE(dat("TERMIN_P", terminPlatnosci), "TERMIN_P")
    KSIEGI_ROZNE(num("WARTOSC_R", doZaplaty), "WARTOSC_R")
    KSIEGI_ROZNE(num("WARTOSC_Z", zaplacono), "WARTOSC_Z")
    KSIEGI_ROZNE(num("TYP_FAKT", typTransakcji), "TYP_FAKT")
    KSIEGI_ROZNE(tekstWprost("OZN_VAT", oznaczenieVat), "OZN_VAT")
    for (const std::string& z : ZapisKsiegowy::oznaczeniaSpecjalneVat())
        KSIEGI_ROZNE(log(z, oznaczeniaSpecjalne.count(z) > 0), z)
    KSIEGI_ROZNE(przytnij(przytnij(r.getC("NIP_KOD")) + przytnij(r.getC("NIP"))) != daneKontrahenta.nipZKodem(), "NIP")
    KSIEGI_ROZNE(num("NR_EWID", numerEwidencji.value_or(0)), "NR_EWID")
    KSIEGI_ROZNE(num("BEZODL_P", Sto - odliczenieVat), "BEZODL_P")
    KSIEGI_ROZNE(num("MAXODL", maxOdl), "MAXODL")
    KSIEGI_ROZNE(log("KUP", nieZaliczajDoKup), "KUP")
    KSIEGI_ROZNE(num("BEZKUP_P", Sto - kup), "BEZKUP_P")
    KSIEGI_ROZNE(tekstWprost("WALUTA", waluta), "WALUTA")
    KSIEGI_ROZNE(num("KURS", kurs.kurs), "KURS")
    KSIEGI_ROZNE(tekstWprost("TABELA", kurs.tabela), "TABELA")
    KSIEGI_ROZNE(dat("TABELA_D", kurs.data), "TABELA_D")
    const KursWaluty oczekiwany = kursVatWWalucie ? KursWaluty{} : kursVat;
    KSIEGI_ROZNE(num("KURSV", oczekiwany.kurs), "KURSV")
    KSIEGI_ROZNE(tekstWprost("TABELAV", oczekiwany.tabela), "TABELAV")
    KSIEGI_ROZNE(dat("TABELA_DV", oczekiwany.data), "TABELA_DV")
    KSIEGI_ROZNE(log("ZALACZNIK", zalacznik), "ZALACZNIK")
    if (kasowyPit)
        KSIEGI_ROZNE(log("KAS_PIT", *kasowyPit), "KAS_PIT")
    KSIEGI_ROZNE(num("ZDROW", zdrowotne), "ZDROW")
    KSIEGI_ROZNE(dat("ZLY_DLUG_D", zlyDlugData), "ZLY_DLUG_D")
    if (rejestr != 0) {
        KSIEGI_ROZNE(dat("DATA_DOST", dataObowiazku), "DATA_DOST")
        KSIEGI_ROZNE(dat("DATA_SPRZ", dataSprzedazy), "DATA_SPRZ")
        KSIEGI_ROZNE(num("MIES_VAT", miesiacZaliczeniaDoVAT()), "MIES_VAT")
        KSIEGI_ROZNE(num("ROK_VAT", rokZaliczeniaDoVAT()), "ROK_VAT")
        KSIEGI_ROZNE(num("MIES_VAT_D", miesiacZaliczeniaDoVAT("D")), "MIES_VAT_D")
        KSIEGI_ROZNE(num("ROK_VAT_D", rokZaliczeniaDoVAT("D")), "ROK_VAT_D")
        KSIEGI_ROZNE(num("MIES_VAT_O", miesiacZaliczeniaDoVAT("O")), "MIES_VAT_O")
        KSIEGI_ROZNE(num("ROK_VAT_O", rokZaliczeniaDoVAT("O")), "ROK_VAT_O")
    }
    KSIEGI_ROZNE(tekst("NOTATKI", notatki), "NOTATKI")
    KSIEGI_ROZNE(tekst("OPIS_KDBR", opisKdbr), "OPIS_KDBR")
#undef KSIEGI_ROZNE
    return {};
}

} // namespace ksiegi
