// Declaration of FIRMA in the data dictionary: identification, legal form, tax office and
// accounts, taxation form, VAT settings, seat address, invoice numbering, and the columns
// of other subsystems kept in the same row.
#include "kalvero/company/TabelaFirma.h"

namespace kalvero {

namespace {

using namespace tbl::pola;

tbl::TableDef zbuduj()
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
        N("WSP_SPVAT", 6, 2), L("WSP_SPVATA"), N("WSP_SPVPPS", 6, 2), L("SP_ZWOL"), C("OSOBA_FAKT", 60),
        L("M_WYSTAW"), C("MW_NAZWA", 200), C("MW_ADRES1", 100), C("MW_ADRES2", 100), C("MW_ID_WEW", 50),
    };
    t.indexes = {{"ROK", {"ROK"}, false}};
    return t;
}

const tbl::Declare deklaracja{zbuduj()};

} // namespace

const tbl::TableDef& TabelaFirma::definicja()
{
    static const tbl::TableDef d = zbuduj();
    return d;
}

} // namespace kalvero
