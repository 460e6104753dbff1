// Bad-debt ("zły dług") corrections: for the posted document under the journal's cursor,
// which tax is corrected and in which direction (income tax of the tax book, lump-sum
// tax, output VAT art. 89a, input VAT art. 89b; in minus while unpaid, in plus once
// paid), the year chooser, the dialog of dates and relief, and the correction document
// written by Storno in bad-debt mode into the chosen year's journal.
//
// Use: zlyDlug(area) from the journal's menu; it goes on through the year chooser and
// the dialog, each calling zlyDlug again with what was picked.
#pragma once

#include "corekit/OknoModalne.h"
#include "runtime/Date.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace corekit {
class PoleDaty;
class PoleZaznaczenia;
class PoleZwijane;
class PrzyciskZIkona;
} // namespace corekit

namespace ksiegi {

class ZlyDlug {
public:
    static constexpr const char* Powiadomienie = "Został utworzony dokument \"zły dług\".";

    struct Rodzaj {
        std::string tekst;           // "należnego art. 89a ust.1 (in minus)", ...
        bool inPlus = false;         // the second date is the payment date, else the term
        bool ulgaWymuszona = false;  // income-tax kinds: the book relief always counts
        // "Data zapłaty" or "Termin płatności".
        std::string etykietaDaty() const;
        // In plus today, in minus the payment term + 90 days.
        rt::Date proponowanaData(const rt::Date& termin) const;
    };

    // The kind for the current row of the selected work area; nullopt after the refusal
    // (a failure box) for a document the correction does not apply to.
    static std::optional<Rodzaj> rodzaj();

    // With a year and a correction date the correction is written at once (the relief
    // choice decides whether it also counts in the tax book or revenue record); with a
    // year only the dialog is shown; without a year the year chooser first.
    static void zlyDlug(int obszar, int rok = 0, const rt::Date& dataKorekty = {}, const rt::Date& drugaData = {},
                        bool ulga = false);

    // The year chooser: `DaneRoczne():WybierzRok` when a library registered it, else the
    // suite's own list of the open and later years with data. Calls `wybrany` with the
    // picked year; nothing when cancelled.
    static void wybierzRok(const std::string& tytul, const std::function<void(int)>& wybrany);
};

// "Korekta podatku <kind> [zły dług]": document date, term or payment date, correction
// date with "Dzisiaj", "90 dni", "150 dni", and the relief box.
class OknoZlegoDlugu : public corekit::OknoModalne {
public:
    OknoZlegoDlugu(const ZlyDlug::Rodzaj& rodzaj, const rt::Date& dataDokumentu, const rt::Date& termin,
                   bool ulgaPoczatkowa);

    corekit::PoleDaty* oDataDokumentu = nullptr;
    corekit::PoleDaty* oDrugaData = nullptr;
    corekit::PoleDaty* oDataKorekty = nullptr;
    corekit::PoleZaznaczenia* oUlga = nullptr;

    // Set by OK: the correction date (empty when the field was emptied), the second date
    // and the relief box.
    bool zatwierdzone = false;
    rt::Date dataKorekty, drugaData;
    bool ulga = false;

private:
    rt::Date termin_;
};

// The suite's own year chooser of the bad-debt correction.
class OknoRokuZlegoDlugu : public corekit::OknoModalne {
public:
    OknoRokuZlegoDlugu(const std::string& tytul, const std::vector<int>& lata);
    corekit::PoleZwijane* oRok = nullptr;
    int wybrany = 0;   // 0 until OK
};

} // namespace ksiegi
