// The VAT-rate service STAWKIVAT: the sets of rates kept in the table STVAT, each valid from
// its date, and the set in force on a given day. Reached by name as `STAWKIVAT():Wczytaj()`.
#pragma once

#include "runtime/Date.h"
#include "runtime/Decimal.h"
#include "runtime/Value.h"

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace basekit {

// One set of rates: valid from `od` until the next set's date.
struct ZestawStawek {
    rt::Date od;
    bool okresPrzejsciowy = false;
    std::array<rt::Decimal, 5> stawki{};    // PTU_A .. PTU_E, percent
    std::array<std::string, 4> opisy{};     // PTU_A_N .. PTU_D_N
};

class StawkiVat : public rt::Object {
public:
    // The process's service (the one the name STAWKIVAT gives).
    static std::shared_ptr<StawkiVat> instancja();

    // Reads the sets from STVAT again. A table that is not declared gives no sets; one that
    // cannot be read is reported and gives none.
    void Wczytaj();
    bool wczytane() const { return wczytane_; }

    // Every set by date (read on first use). Sets without a date are left out.
    const std::vector<ZestawStawek>& zestawy();
    // The set in force on that day: the latest one dated on or before it; of two sets with
    // one date the one entered later. None before the first set or for the empty date.
    std::optional<ZestawStawek> obowiazujace(const rt::Date& dzien);

    // The rate groups of a book record, by the suffix of their fields NETTO<code> and
    // VAT<code>: the four rate slots, the transitional slots 81 to 84, then the net-only
    // groups 0 %, exempt and not subject to VAT (KOD_NP), which have no VAT field.
    static constexpr const char* KOD_NP = "_NP";
    static const std::vector<std::string>& WszystkieStawki();
    // On the current record of the selected work area. The groups keep their fields
    // whatever the date (the date chooses the rate, not the field). None when the record
    // has no such field.
    static std::optional<rt::Decimal> FieldNettoSBD(const std::string& kod, const rt::Date& dzien);
    static std::optional<rt::Decimal> FieldVATSBD(const std::string& kod, const rt::Date& dzien);
    // Write the amount; false when the record has no such field. The caller holds the lock.
    static bool FieldNettoSBD(const std::string& kod, const rt::Date& dzien, const rt::Decimal& kwota);
    static bool FieldVATSBD(const std::string& kod, const rt::Date& dzien, const rt::Decimal& kwota);
    // Net, and net plus VAT, over every group of the current record.
    static rt::Decimal FieldTotalNetto();
    static rt::Decimal FieldTotalBrutto();

    std::string className() const override { return "STAWKIVAT"; }
    // Messages: Wczytaj(); stawki(date) the five rates as an array, NIL when no set is in
    // force; okresPrzejsciowy(date) the transition flag of that set (false when none).
    rt::Value send(std::string_view message, std::span<const rt::Value> args) override;
    bool hasMember(std::string_view message) const override;

private:
    std::vector<ZestawStawek> zestawy_;
    bool wczytane_ = false;
};

} // namespace basekit
