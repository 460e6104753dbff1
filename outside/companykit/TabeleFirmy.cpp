// Declarations of FIRMA and WSPOLNIK in the data dictionary.
#include "companykit/TabeleFirmy.h"

#include <string>

namespace companykit {

namespace {

using namespace tbl::pola;

// FIRMA: identification, legal form, tax office and accounts, taxation form, VAT settings,
// seat address, invoice numbering, and the columns of other subsystems kept in the same row.
tbl::TableDef zbudujFirme()
{
    tbl::TableDef t;
    t.name = "FIRMA";
    t.fileName = "FIRMA.dbf";
    t.folder = tbl::Folder::Year;
    t.fields = {
        N("ROK", 4),
        C("NAZWASKR", 40), C("NAZWAPELNA", 200), C("NIP", 20), C("NIP_KOD", 2), C("REGON", 14),
        C("EORI", 17), C("KRS", 10), C("BDO", 30), C("ZEZWOLENIE", 30), C("MIKRO_R", 26),
        C("RODZAJ_DZ", 50), D("DATA_R_DZ"), C("STATUS_POD", 1), C("ZAWIESZONA", 12),
        C("FORMA_PRAW", 1), C("RODZ_PODM", 1),
        C("URZADSKARB", 100), C("KONTO", 40), C("WALUTA", 3), C("KONTO_VAT", 40),
        L("RYCZALT"), L("KARTA_POD"), L("BEZ_F_OPD"), L("RYCZ_KW1"), L("RYCZ_KW2"), L("RYCZ_KW3"),
        L("RYCZ_KW4"), L("RYCZALT_N"), L("PNS2022"), L("KAS_PIT"),
        L("WVAT"), C("WVAT12", 12), L("REJ_NVAT"), L("VAT_KW1"), L("VAT_KW2"), L("VAT_KW3"), L("VAT_KW4"),
        L("VAT_UE_KW1"), L("VAT_UE_KW2"), L("VAT_UE_KW3"), L("VAT_UE_KW4"),
        C("M_KAS", 12), C("M_KASR", 12), L("M_KASS"), L("SME"),
        C("VAT7IMIE", 25), C("VAT7NAZ", 25), C("VAT7TEL", 16), N("PODZWO_T", 1), C("PODZWO_F", 254),
        C("KRAJ", 60), C("WOJEWODZTW", 40), C("POWIAT", 30), C("GMINA", 30), C("ULICA", 50),
        C("NRDOMU", 7), C("NRLOKALU", 7), C("MIEJSCOWOS", 30), C("KOD", 10), C("POCZTA", 30),
        C("TELEFON", 60), C("EMAIL", 60), C("EMAIL_US", 60), C("ILN", 13), C("ENDPOINT", 50),
        C("MIEJSCE_DZ", 100), C("ODDZIAL", 100), C("ADRES_KOR", 200),
        C("FORMAT_FA", 30), N("TYP_NUMER", 1),
        // Kept for the subsystems that own them; the company editor leaves them alone.
        // The taxed-sales share in percent: in WSP_SPVAT when the undeducted VAT is posted
        // by hand, in WSP_SPVATA when it is posted automatically, 100 in the other one.
        // SP_ZWOL (exempt sales) and WSP_SPVPPS (other sales left out of the share): "T"/"N".
        N("WSP_SPVAT", 6, 2), N("WSP_SPVATA", 6, 2), C("WSP_SPVPPS", 1), C("SP_ZWOL", 1), C("OSOBA_FAKT", 60),
        L("M_WYSTAW"), C("MW_NAZWA", 200), C("MW_ADRES1", 100), C("MW_ADRES2", 100), C("MW_ID_WEW", 50),
    };
    t.indexes = {{"ROK", {"ROK"}, false}};
    return t;
}

std::string nazwaPola(const char* przedrostek, int miesiac)
{
    return std::string(przedrostek) + (miesiac < 10 ? "0" : "") + std::to_string(miesiac);
}

// WSPOLNIK: personal data, identifiers, tax office, the share history of the year and the
// exemption periods, one row per owner or partner, in the year's folder.
tbl::TableDef zbudujWspolnika()
{
    tbl::TableDef t;
    t.name = "WSPOLNIK";
    t.fileName = "WSPOLNIK.dbf";
    t.folder = tbl::Folder::Year;
    t.fields = {
        C("IMIE", 30),
        C("NAZWISKO", 50),
        C("PESEL", 11),
        C("NIP", 13),
        C("URZADSKARB", 100),
        N("UDZIAL", 7, 2),
        C("KOD_T_UB", 6),
        L("PKPIR_Z"),
        // Contribution posting: social contributions in the book, deducted in their own
        // month, Labour Fund in the return; the owner (PESEL) a co-operating person's
        // contributions are added to; the payroll data of the year (XML).
        L("PKPIR"),
        L("SKLADKI"),
        L("FP_PIT"),
        C("WSP_PESEL", 11),
        M("ZUS_WSP"),
        // Exemption periods of the year as XML; a new year starts with it empty.
        M("OKR_ZWOL"),
        // Lump-sum record: contributions settled per period (years up to 2021), the rental
        // revenue limit (100000 or 200000) and one common limit for private and business rent.
        L("EP_MIES"),
        N("LIMIT_N", 12, 2),
        L("BEZ_2_LIM"),
    };
    // Share on the first day of each month (six decimals: a third is 33.333333), and the
    // changes inside the month as "DD=share" items joined by ";" (the share editor refuses
    // a month whose items would not fit).
    for (int m = 1; m <= 12; ++m)
        t.fields.push_back(N(nazwaPola("UDZIAL", m), 10, 6));
    for (int m = 1; m <= 12; ++m)
        t.fields.push_back(C(nazwaPola("ZMIANA", m), 254));
    // The owner's share in the rental income and in the rental record of each month, in
    // percent like the shares above.
    for (int m = 1; m <= 12; ++m)
        t.fields.push_back(N(nazwaPola("NAUDZ", m), 10, 6));
    for (int m = 1; m <= 12; ++m)
        t.fields.push_back(N(nazwaPola("NAUDZ", m) + "E", 10, 6));
    return t;
}

const tbl::Declare deklaracjaFirmy{zbudujFirme()};
const tbl::Declare deklaracjaWspolnika{zbudujWspolnika()};

} // namespace

const tbl::TableDef& TabelaFirma::definicja()
{
    static const tbl::TableDef d = zbudujFirme();
    return d;
}

const tbl::TableDef& TabelaWspolnik::definicja()
{
    static const tbl::TableDef d = zbudujWspolnika();
    return d;
}

} // namespace companykit
