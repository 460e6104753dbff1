// Declarations of the card-file tables. Widths follow the document record, which copies
// contractor and account data, so a copied value always fits.
#include "cardkit/TabeleKartotek.h"

#include "runtime/Value.h"

namespace cardkit {

namespace {

using namespace tbl::pola;

tbl::TableDef zbudujKlient()
{
    tbl::TableDef t;
    t.name = "KLIENT";
    t.fileName = "KLIENT.dbf";
    t.folder = tbl::Folder::Shared;
    t.fields = {
        C("NAZWA_SKR", 40), C("NAZWA_PEL", 200), C("ADRES", 100), C("KOD", 10), C("MIASTO", 50),
        // ISO country code; empty or "PL" is Poland.
        C("KRAJ", 60), C("NIP_KOD", 2), C("NIP", 20), C("PESEL", 11), C("EORI", 20), C("EMAIL", 100),
        // Defaults a document takes from its contractor.
        C("FORMA_P", 30), C("ZDARZENIE", 100), N("KONTO_KS", 3), C("WALUTA", 3), L("LTYP_FAKT"),
        N("TYP_FAKT", 3),
        // Related party, not an active VAT payer, blocked.
        L("TP"), L("VATNCZYN"), L("BLOKADA"),
        // VAT group and local-government unit the contractor belongs to (their short names).
        C("GRUPA_VAT", 40), C("JST", 40), C("UMOWA_NR", 50), D("UMOWA_D"),
        // Recipient and correspondence addresses of the e-invoice.
        C("O_NAZWA", 200), C("O_ROLA", 2), C("O_KRAJ", 60), C("O_ADRES", 100), C("O_MIASTO", 50), C("O_KOD", 10),
        L("KORESPOND"), C("K_KRAJ", 60), C("K_ADRES", 100), C("K_MIASTO", 50), C("K_KOD", 10),
    };
    return t;
}

tbl::TableDef zbudujKonta(const char* nazwa)
{
    tbl::TableDef t;
    t.name = nazwa;
    t.fileName = std::string(nazwa) + ".dbf";
    t.folder = tbl::Folder::Year;
    t.fields = {
        N("ROK", 4), N("KONTO", 3), C("NAZWA", 60),
        // Defaults of a document booked on the account: book column or lump-sum rate
        // code, VAT register, transaction type, VAT document mark, event description,
        // KSeF document type.
        N("KSIEGA", 4), N("REJESTR", 2), N("TYP_FAKT", 3), C("OZN_VAT", 10), C("ZDARZENIE", 100),
        C("KSEF_TYP", 3),
        // Vehicle account (and the vehicle's registration number), rental kind.
        L("SAMOCHOD"), C("NUMER_REJ", 15), N("NAJEM_TYP", 1),
        // Percent not a tax cost, percent of VAT not deducted, deduction cap; KUP: the
        // non-deducted VAT is kept out of costs.
        N("BEZKUP_P", 6, 2), N("BEZODL_P", 6, 2), N("MAXODL", 12, 2), L("KUP"),
    };
    for (const std::string& o : TabeleKartotek::oznaczeniaSpecjalneVat())
        t.fields.push_back(L(o));
    return t;
}

tbl::TableDef zbudujFormy()
{
    tbl::TableDef t;
    t.name = "FZAPLATY";
    t.fileName = "FZAPLATY.dbf";
    t.folder = tbl::Folder::Shared;
    t.fields = {
        C("NAZWA", 30),
        // Follow-up document: 1 bank transfer, 2 cash document, 0 none. Days from the
        // document date to the due date. ROZLICZ: the whole amount counts as paid.
        N("DOKUMENT", 1), N("DNI", 3), L("ROZLICZ"),
        // Described payment term of the e-invoice.
        L("TERMIN_O"), N("TERMIN_IL", 3), C("TERMIN_JC", 20), C("TERMIN_ZP", 60),
    };
    auto forma = [](const char* n, int dok, int dni, bool rozlicz) {
        return tbl::Row{{"NAZWA", n}, {"DOKUMENT", dok}, {"DNI", dni}, {"ROZLICZ", rozlicz}};
    };
    t.initialRows = {forma("gotówka", 2, 0, true), forma("przelew", 1, 14, false),
                     forma("karta płatnicza", 0, 0, true), forma("kompensata", 0, 0, false)};
    return t;
}

tbl::TableDef zbudujSpecjalnych()
{
    tbl::TableDef t;
    t.name = "KONTRSP";
    t.fileName = "KONTRSP.dbf";
    t.folder = tbl::Folder::Shared;
    t.fields = {C("CEL", 60), C("NAZWA_SKR", 40)};
    return t;
}

const tbl::Declare deklaracjaKlient{zbudujKlient()};
const tbl::Declare deklaracjaKonta{zbudujKonta("KONTA")};
const tbl::Declare deklaracjaKontaK2{zbudujKonta("KONTAK2")};
const tbl::Declare deklaracjaFormy{zbudujFormy()};
const tbl::Declare deklaracjaSpecjalnych{zbudujSpecjalnych()};

} // namespace

const tbl::TableDef& TabeleKartotek::klient()
{
    static const tbl::TableDef d = zbudujKlient();
    return d;
}

const tbl::TableDef& TabeleKartotek::konta()
{
    static const tbl::TableDef d = zbudujKonta("KONTA");
    return d;
}

const tbl::TableDef& TabeleKartotek::kontaK2()
{
    static const tbl::TableDef d = zbudujKonta("KONTAK2");
    return d;
}

const tbl::TableDef& TabeleKartotek::formyZaplaty()
{
    static const tbl::TableDef d = zbudujFormy();
    return d;
}

const tbl::TableDef& TabeleKartotek::kontrahenciSpecjalni()
{
    static const tbl::TableDef d = zbudujSpecjalnych();
    return d;
}

const std::vector<std::string>& TabeleKartotek::oznaczeniaSpecjalneVat()
{
    static const std::vector<std::string> o{
        "GTU_01", "GTU_02", "GTU_03", "GTU_04", "GTU_05", "GTU_06", "GTU_07", "GTU_08", "GTU_09", "GTU_10",
        "GTU_11", "GTU_12", "GTU_13", "WSTO_EE", "IED", "SW", "EE", "TP", "TT_WNT", "TT_D",
        "MR_T", "MR_UZ", "I_42", "I_63", "B_SPV", "B_SPV_DOST", "B_MPV_PROW", "ZLY_DLUG", "KAS_VAT"};
    return o;
}

std::unique_ptr<tbl::WorkArea> TabeleKartotek::doOdczytu(const tbl::TableDef& def, const std::filesystem::path& folder)
{
    const std::filesystem::path p =
        folder.empty() ? tbl::Dictionary::instance().pathOf(def) : folder / def.fileName;
    std::error_code ec;
    if (!std::filesystem::exists(p, ec))
        return nullptr;
    auto a = tbl::openDbf(p, false, &def);
    a->goTop();
    return a;
}

std::unique_ptr<tbl::WorkArea> TabeleKartotek::doZapisu(const tbl::TableDef& def, const std::filesystem::path& folder)
{
    if (!folder.empty()) {
        std::error_code ec;
        std::filesystem::create_directories(folder, ec);
    }
    auto a = tbl::openTable(def, false, folder);
    a->goTop();
    return a;
}

void TabeleKartotek::zablokuj(tbl::WorkArea& a)
{
    if (!a.forceRecLock())
        throw tbl::TableError("Rekord zbioru " + a.describe() + " jest używany na innym stanowisku.");
}

std::string TabeleKartotek::tekst(const tbl::WorkArea& a, const char* pole)
{
    return a.isFieldDefined(pole) ? a.getC(pole) : std::string();
}

rt::Decimal TabeleKartotek::liczba(const tbl::WorkArea& a, const char* pole)
{
    return a.isFieldDefined(pole) ? a.getN(pole) : rt::Decimal();
}

bool TabeleKartotek::logiczne(const tbl::WorkArea& a, const char* pole)
{
    return a.isFieldDefined(pole) && a.getL(pole);
}

void TabeleKartotek::zapisz(tbl::WorkArea& a, const char* pole, const rt::Value& v)
{
    if (a.isFieldDefined(pole))
        a.put(pole, v);
}

std::string TabeleKartotek::przytnij(const std::string& s) { return rt::przytnij(s); }

} // namespace cardkit
