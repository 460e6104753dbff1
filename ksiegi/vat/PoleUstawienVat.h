// The VAT dates panel of the entry form (slot 26): sale, tax-point and receipt dates, the
// months of output and input VAT, the bad-debt date, the deduction percent with its
// not-a-cost mark, the service name and the include-in-total-sales mark. The owner sets
// the sides (lSprzedaz, lZakup) and reads and writes the record through the getters, or
// through WypelnijPola / ZapiszZmiany / SaZmiany. Left out: waliduj and the exact moves of
// the layout (ustawWidocznosc shows, hides, enables and disables only).
#pragma once

#include "corekit/StaticScalable.h"
#include "runtime/Date.h"

#include <functional>
#include <optional>

namespace tbl {
class WorkArea;
}
namespace corekit {
class Napis;
class PoleDaty;
class PoleTekstowe;
class PoleZaznaczenia;
class PoleZlotowki;
}

namespace ksiegi {

class PoleStawekVAT;

class PoleUstawienVat : public corekit::StaticScalable {
public:
    PoleUstawienVat(gui::Kontrolka* parent, gui::Pos pos, gui::Size size);

    std::function<int()> bMiesiacKsiegowy;
    std::function<int()> bRodzajRejestru;
    std::function<bool()> bZlyDlug;
    bool lSprzedaz = true;
    bool lZakup = true;

    // Builds the fields; both VAT months start on the first day of the booking month of
    // the accounting year, the percent on 100.
    void create(const rt::Value& pomoc = {}) override;

    PoleStawekVAT* oPoleStawekVAT = nullptr;
    corekit::PoleDaty* oDataSprzedazy = nullptr;
    corekit::PoleDaty* oDataObowiazkuPodatkowego = nullptr;
    // Month fields: a date field whose day part is hidden; it keeps the whole date set.
    corekit::PoleDaty* oMiesiacZaliczeniaDoVatDostawy = nullptr;
    corekit::PoleDaty* oDataZlyDlug = nullptr;
    corekit::PoleDaty* oDataOtrzymania = nullptr;
    corekit::PoleDaty* oMiesiacZaliczeniaDoVatOtrzymania = nullptr;
    corekit::PoleZlotowki* oOdliczenieVAT = nullptr;
    corekit::PoleTekstowe* oNazwaUslugi = nullptr;
    corekit::PoleZaznaczenia* oNieZaliczajDoKup = nullptr;
    // Only for a company with exempt sales (oFirma:sprzedazZwolniona).
    corekit::PoleZaznaczenia* oUwzgledniajWSprzedazyOgolem = nullptr;

    // A date goes into the sale, tax-point, output-month, receipt and input-month fields
    // unchanged; any other value changes nothing.
    void ustawDana(const rt::Value& v) override;
    void UstawDateZaliczeniaDoVatSprzedazy(const rt::Date& d);
    void UstawDateZaliczeniaDoVatZakupow(const rt::Date& d);
    void UstawDateSprzedazy(const rt::Date& d);
    void UstawDateObowiazkuPodatkowego(const rt::Date& d);
    void UstawDateOtrzymania(const rt::Date& d);
    // Only a sales-register document (kind 1) marked as a bad debt takes the date.
    void ustawDateDoZlegoDlugu(const rt::Date& d);

    // A side's readers give the empty date or 0 while the side is off.
    rt::Date pobierzDateOtrzymania() const;
    rt::Date pobierzDateSprzedazy() const;
    rt::Date pobierzDateObowiazkuPodatkowego() const;
    // The receipt side first: a document with both sides reports the input-VAT month.
    int pobierzMiesiac() const;
    int pobierzMiesiacDostawy() const;
    int pobierzMiesiacOtrzymania() const;
    int pobierzRok() const;
    int pobierzRokDostawy() const;
    int pobierzRokOtrzymania() const;
    rt::Date pobierzDateDoZlegoDlugu() const;
    rt::Date pobierzDateZaliczeniaDoVatSprzedazy() const;
    rt::Date pobierzDateZaliczeniaDoVatZakupow() const;

    void ustawWidocznosc();

    // DATA_SPRZ, DATA_DOST, DATA_OTRZ, MIES_VAT(_D/_O), ROK_VAT(_D/_O), ZLY_DLUG_D,
    // BEZODL_P (100 - percent), KUP, NAZWA_USL, NSP_OGOL (not the include mark; false
    // without the check box).
    void WypelnijPola(const tbl::WorkArea& r);
    void ZapiszZmiany(tbl::WorkArea& r) const;
    bool SaZmiany(const tbl::WorkArea& r) const;

    // Change handlers of the user's edits: the sale date drives the tax-point and receipt
    // dates, each date its VAT month, the output month the input month.
    void zmianaDatySprzedazy();
    void zmianaDatyObowiazkuPodatkowego();
    void zmianaDatyOtrzymania();

private:
    static rt::Date data(const corekit::PoleDaty* p);
    bool zlyDlugDotyczy() const;
    void wlacz(gui::Kontrolka* k, bool w) const;

    corekit::Napis* oDataZlyDlugNapis_ = nullptr;
    corekit::Napis* oOdliczenieVATNapis_ = nullptr;
    std::optional<bool> lOstatniaSprzedaz_, lOstatniZakup_, lOstatniZlyDlug_;
};

} // namespace ksiegi
