// The whole state of the entry form as one window-free value: what the editor loads from
// a book document record, compares with it and writes back. The editor's window mirrors
// it field by field; importers and tests can use it without a window.
#pragma once

#include "ksiegi/entry/KolumnyKsiegi.h"
#include "ksiegi/vat/StawkiVatDokumentu.h"
#include "runtime/Date.h"
#include "runtime/Decimal.h"

#include <optional>
#include <set>
#include <string>

namespace tbl {
class WorkArea;
}

namespace ksiegi {

struct KursWaluty {
    rt::Decimal kurs;
    std::string tabela;
    rt::Date data;
    bool operator==(const KursWaluty&) const = default;
};

// The contractor's details as stored with the document (written by the contractor field).
struct DaneKontrahenta {
    std::string nazwaPelna, adres, kod, miasto, kraj, nipKod, nip;
    bool operator==(const DaneKontrahenta&) const = default;
    // "street code town" with single blanks, no blank for an empty part.
    std::string adresWJednymWierszu() const;
    // Country code followed by the number, as the NIP field shows it.
    std::string nipZKodem() const;
};

class DokumentKsiegowy {
public:
    explicit DokumentKsiegowy(bool ryczalt = false) : kolumny(ryczalt) {}

    // Identity and e-invoice system.
    std::string uid;
    int uidSync = 0;
    bool jestPoleTypuKsef = true;     // the form has the KSeF type field
    std::string typKsef;              // its value
    std::string poleKsef;             // the KSeF number field's text
    rt::Date ksefData;

    // Document.
    int konto = 0;
    int ksiega = 0;
    std::string kontrahent;           // short name
    DaneKontrahenta daneKontrahenta;
    std::string numer;
    rt::Date data;
    int dzien = 0, miesiacKs = 0, rokKs = 0;   // booking date parts
    rt::Date dataZdarzenia;
    std::string opis, uwagi;
    int rejestr = 0;
    rt::Decimal razem;
    int typTransakcji = 0;
    std::string oznaczenieVat;
    std::set<std::string> oznaczeniaSpecjalne;   // special VAT marks that are set
    std::optional<int> numerEwidencji;
    bool korekta = false;
    bool nieZdrowotne = false;
    rt::Decimal zdrowotne;            // own health amount; 0 = none
    std::optional<bool> kasowyPit;    // empty: the company is not on the cash method
    bool zalacznik = false;
    std::string notatki, opisKdbr;
    int najemTyp = 0;                 // the chosen account's rental kind
    std::string numerRej;             // and vehicle registration number

    // VAT settings panel.
    rt::Date dataOtrzymania, dataSprzedazy, dataObowiazku;
    rt::Date miesiacVatDostawy, miesiacVatOtrzymania;   // first day of the VAT month
    std::string nazwaUslugi;
    rt::Decimal odliczenieVat = 100;  // deductible percent shown
    bool nieZaliczajDoKup = false;
    std::optional<bool> uwzgledniajWSprzedazyOgolem;    // empty: the panel has no such box
    rt::Date zlyDlugData;
    rt::Decimal maxOdl;

    // Percent counted as tax-deductible cost ("KUP").
    rt::Decimal kup = 100;

    // Settlement.
    int rodzajRozliczenia = 0;        // 0 none, 1 receivable, 2 payable
    std::string formaPlatnosci;
    rt::Date terminPlatnosci;
    rt::Decimal doZaplaty, zaplacono;

    // Currency.
    std::string waluta;
    KursWaluty kurs, kursVat;

    StawkiVatDokumentu stawki;
    KolumnyKsiegi kolumny;

    // What the record keeps of the KSeF number: the trimmed number when no type is chosen.
    std::string numerKsef() const;
    // VAT month and year of a side: "D"/"S" delivery, "Z"/"O" receipt, else the general
    // one (the receipt side of a purchase register, otherwise the delivery side).
    int miesiacZaliczeniaDoVAT(const std::string& strona = {}) const;
    int rokZaliczeniaDoVAT(const std::string& strona = {}) const;
    rt::Date dataZaliczeniaDoVat(const std::string& strona = {}) const;
    rt::Date dataKsiegowania() const;

    // Fills the model from the current record (either table of the layout).
    void wczytaj(const tbl::WorkArea& rekord);
    // The record writer: the model into the current record; `zaplata` false keeps the
    // stored paid amount. The caller selects and locks. uidSync 2 becomes 1.
    void zapisz(tbl::WorkArea& rekord, bool zaplata = true);
    // The first record field that differs from the model, "" when none. With
    // `kursVatWWalucie` the VAT rate is expected empty (values kept in the foreign currency).
    std::string roznica(const tbl::WorkArea& rekord, bool kursVatWWalucie = false) const;

    // The first day of a side's VAT month as the record stores it (month and year of the
    // side when filled, else the general ones; the year falls back to the receipt or
    // delivery date).
    static rt::Date dataZaliczeniaDoVatRekordu(const tbl::WorkArea& rekord, const std::string& strona);
};

} // namespace ksiegi
