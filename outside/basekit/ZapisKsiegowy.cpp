// The book document record declared once for WPISY, DZIENNIK and WPISYT: posting copies
// records between them field by field, so all three are built from the same lists.
#include "basekit/ZapisKsiegowy.h"

#include <stdexcept>

namespace basekit {

namespace {

using tbl::FieldDef;
using tbl::FieldType;

using namespace tbl::pola;

// Money everywhere in the record: two decimals; ten integer digits with a minus sign
// (a counter-document negates every amount), eleven without.
FieldDef Z(std::string n) { return N(std::move(n), 14, 2); }

void dodaj(std::vector<FieldDef>& p, std::initializer_list<FieldDef> grupa)
{
    p.insert(p.end(), grupa);
}

} // namespace

const std::vector<std::string>& ZapisKsiegowy::kodyStawek()
{
    // 22, 12, 07, 03: the four rate slots (also the rates of a foreign country);
    // 81 to 84: the rates of a transitional period.
    static const std::vector<std::string> k{"22", "12", "07", "03", "81", "82", "83", "84"};
    return k;
}

const std::vector<std::string>& ZapisKsiegowy::kolumnyKsiegi()
{
    static const std::vector<std::string> k = [] {
        std::vector<std::string> v;
        for (int n = 7; n <= 17; ++n)
            v.push_back("K_" + std::to_string(n));
        return v;
    }();
    return k;
}

const std::vector<std::string>& ZapisKsiegowy::oznaczeniaSpecjalneVat()
{
    // The last two are the bad-debt and cash-method VAT flags, which travel with the marks.
    static const std::vector<std::string> k{
        "GTU_01", "GTU_02", "GTU_03", "GTU_04", "GTU_05", "GTU_06", "GTU_07", "GTU_08",
        "GTU_09", "GTU_10", "GTU_11", "GTU_12", "GTU_13", "WSTO_EE", "IED", "SW",
        "EE", "TP", "TT_WNT", "TT_D", "MR_T", "MR_UZ", "I_42", "I_63",
        "B_SPV", "B_SPV_DOST", "B_MPV_PROW", "ZLY_DLUG", "KAS_VAT"};
    return k;
}

std::vector<tbl::FieldDef> ZapisKsiegowy::pola()
{
    std::vector<FieldDef> p;

    // Identity: record key (the row number on the SQL server, the last sort key of a
    // day), the unique document identifier and its portal synchronisation state (0, 1, 2).
    dodaj(p, {N("ID", 10), C("UID", 40), N("UID_SYNC", 1)});

    // Booking: accounting year, month and day; document and economic-event dates.
    dodaj(p, {N("ROK", 4), N("MIES_KS", 2), N("DZIEN", 2), D("DATA"), D("DATA_ZDAR")});

    // Document and contractor as stored with the document (the contractor field writes
    // its details here, so a later change of the card file leaves old documents alone).
    dodaj(p, {C("NUMER_DOK", 45), C("NAZWA_SKR", 40), C("NAZWA_PEL", 200), C("ADRES", 100),
              C("KOD", 10), C("MIASTO", 50), C("KRAJ", 60), C("NIP_KOD", 2), C("NIP", 20)});

    // Classification: ledger account (up to three digits), book column or lump-sum rate
    // code, VAT register (0 none, 1 sales, 2..13 purchases), transaction type, VAT
    // document mark ("FP", "RO", "MK", "VAT_RR"...), numbered register, tax-book Lp.
    dodaj(p, {N("KONTO", 3), N("KSIEGA", 4), N("REJESTR", 2), N("TYP_FAKT", 3),
              C("OZN_VAT", 10), N("NR_EWID", 5), N("PKPIR", 6)});

    // Texts: event description and remarks (both sortable, so fixed width); notes and
    // the description of research-and-development costs are free-length memo texts.
    dodaj(p, {C("OPIS", 100), C("UWAGI", 100), M("NOTATKI"), M("OPIS_KDBR")});

    // Gross total and the net/VAT pair of every rate slot.
    p.push_back(Z("BRUTTO"));
    for (const std::string& k : kodyStawek()) {
        p.push_back(Z("NETTO" + k));
        p.push_back(Z("VAT" + k));
    }
    // Net-only amounts: 0 %, exempt, not subject to VAT.
    dodaj(p, {Z("NETTO0"), Z("NETTOZWOL"), Z("NETTO_NP")});

    // VAT deduction: purchases without deduction and their VAT, VAT not deducted by the
    // ratio (VAT_NIEODA: the same when booked by hand), percent not deducted, cap,
    // non-deducted VAT kept out of costs, percent not a tax cost, left out of total sales.
    dodaj(p, {Z("BEZODL"), Z("VAT_BEZODL"), Z("VAT_NIEODL"), Z("VAT_NIEODA"),
              N("BEZODL_P", 6, 2), Z("MAXODL"), L("KUP"), N("BEZKUP_P", 6, 2), L("NSP_OGOL"),
              C("NAZWA_USL", 100)});

    // VAT periods: tax-point, sale and receipt dates; general, sale-side and receipt-side
    // VAT month and year (0 when not set); bad-debt date.
    dodaj(p, {D("DATA_DOST"), D("DATA_SPRZ"), D("DATA_OTRZ"), N("MIES_VAT", 2), N("ROK_VAT", 4),
              N("MIES_VAT_D", 2), N("ROK_VAT_D", 4), N("MIES_VAT_O", 2), N("ROK_VAT_O", 4),
              D("ZLY_DLUG_D")});

    // Book columns, and the partner (PESEL) a tax-book cost belongs to.
    for (const std::string& k : kolumnyKsiegi())
        p.push_back(Z(k));
    p.push_back(C("PESEL", 11));

    // Currency: code (blank for the home currency), rate with its table number and date,
    // the separate rate for VAT with its own table, and the price of one euro in the
    // document's currency (a cross rate, hence more decimals than the quoted rates).
    dodaj(p, {C("WALUTA", 3), N("KURS", 12, 4), C("TABELA", 25), D("TABELA_D"), N("KURSV", 12, 4),
              C("TABELAV", 25), D("TABELA_DV"), N("KURS_EUR", 12, 6)});

    // Settlement: kind (0 none, 1 receivable, 2 payable), payment form and term, amount
    // to pay and amount paid (in the document currency).
    dodaj(p, {N("ROZL_TYP", 1), C("FORMA_P", 30), D("TERMIN_P"), Z("WARTOSC_R"), Z("WARTOSC_Z")});

    // Flags: correcting document, reversal, cash-method income tax, duplicate reviewed,
    // has attachments.
    dodaj(p, {L("KOREKTA"), L("STORNO"), L("KAS_PIT"), L("ZDUPLDOK"), L("ZALACZNIK")});

    // Health contribution: left out of the base, or an own amount.
    dodaj(p, {L("N_ZDROW"), Z("ZDROW")});

    // Taken from the ledger account: rental kind (0 none, 1 revenue, 2 cost) and the
    // registration number of the vehicle whose costs the account collects.
    dodaj(p, {N("NAJEM_TYP", 1), C("NUMER_REJ", 15)});

    // E-invoice system: document type used instead of a number ("OFF", "BFK", "DI"),
    // the number itself and its date.
    dodaj(p, {C("KSEF_TYP", 3), C("KSEF_REF", 45), D("KSEF_DATA")});

    // Special VAT marks of the control file, bad debt and cash-method VAT.
    for (const std::string& k : oznaczeniaSpecjalneVat())
        p.push_back(L(k));

    // Authors and dates of the entry and of its last change (user names are searched by
    // substring, hence the generous width).
    dodaj(p, {C("WST_UZYTK", 100), D("WST_DATA"), C("ZMI_UZYTK", 100), D("ZMI_DATA")});

    return p;
}

std::vector<tbl::IndexDef> ZapisKsiegowy::indeksy()
{
    // Orders 1 to 21 in the numbering the document lists use. The numbers the lists leave
    // unused (8, 13, 14, 15, 18, 20) hold the look-up keys of the record: identity, the
    // year's UID, the payment-to-document key, event date, number with contractor, term.
    // Names and descriptions sort without regard to case; numbers and identifiers exactly.
    return {
        {"KONTO", {"KONTO"}, false},                                     // 1
        {"NAZWA_SKR", {"NAZWA_SKR"}, true},                              // 2
        {"NUMER_DOK", {"NUMER_DOK"}, false},                             // 3
        {"DATA", {"DATA"}, false},                                       // 4
        {"UWAGI", {"UWAGI"}, true},                                      // 5
        {"BRUTTO", {"BRUTTO"}, false},                                   // 6
        {"OPIS", {"OPIS"}, true},                                        // 7
        {"ID", {"ID"}, false},                                           // 8
        {"MIES_VAT", {"MIES_VAT"}, false},                               // 9
        {"DATA_KS", {"ROK", "MIES_KS", "DZIEN", "ID"}, false},           // 10
        {"NR_EWID", {"NR_EWID"}, false},                                 // 11
        {"REJESTR", {"REJESTR"}, false},                                 // 12
        {"UID", {"ROK", "UID"}, false},                                  // 13
        {"DOKUMENT", {"ROK", "NAZWA_SKR", "NUMER_DOK", "DATA"}, false},  // 14
        {"DATA_ZDAR", {"DATA_ZDAR"}, false},                             // 15
        {"NIP", {"NIP_KOD", "NIP"}, false},                              // 16
        {"PKPIR", {"PKPIR"}, false},                                     // 17
        {"NUMER_SKR", {"NUMER_DOK", "NAZWA_SKR"}, false},                // 18
        {"KSEF_REF", {"KSEF_REF"}, false},                               // 19
        {"TERMIN_P", {"TERMIN_P"}, false},                               // 20
        {"KSIEGA", {"KSIEGA"}, false},                                   // 21
    };
}

tbl::TableDef ZapisKsiegowy::definicja(std::string_view tabela)
{
    tbl::TableDef t;
    t.name = std::string(tabela);
    t.fileName = t.name + ".dbf";
    if (tabela == WPISY || tabela == DZIENNIK)
        t.folder = tbl::Folder::Year;
    else if (tabela == WPISYT)
        t.folder = tbl::Folder::Temporary;
    else
        throw std::invalid_argument("Tabela " + t.name + " nie ma układu zapisu księgowego");
    t.fields = pola();
    t.indexes = indeksy();
    return t;
}

namespace {

const tbl::Declare wpisy{ZapisKsiegowy::definicja(ZapisKsiegowy::WPISY)};
const tbl::Declare dziennik{ZapisKsiegowy::definicja(ZapisKsiegowy::DZIENNIK)};
const tbl::Declare wpisyT{ZapisKsiegowy::definicja(ZapisKsiegowy::WPISYT)};

} // namespace

} // namespace basekit
