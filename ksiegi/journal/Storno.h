// Reversal of a posted document: a counter-document appended to the journal of a year that
// mirrors the reversed row with negated amounts and the mark STORNO, and the same write in
// bad-debt correction mode (ZlyDlug). The reversed row is never written. The dialog
// "Storno" picks the records the counter-document takes part in. The journal window calls
// this on its current row.
#pragma once

#include "corekit/OknoModalne.h"
#include "runtime/Date.h"
#include "runtime/Value.h"

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

namespace corekit {
class PoleZaznaczenia;
}

namespace ksiegi {

class Storno {
public:
    // The network section shared by posting, un-posting, reversal and bad-debt correction.
    static constexpr const char* SekcjaKsiegowania = "Księgowanie dokumentów";
    static constexpr const char* Powiadomienie = "Został utworzony dokument stornujący.";

    struct Opcje {
        bool rejestryVat = true;    // the counter-document takes part in the VAT registers
        bool ksiega = true;         // ... in the tax book or the revenue record
        bool rozrachunki = true;    // ... in the settlements
        int rok = 0;                // year whose journal receives it; 0: RokKsiegowy
        bool zlyDlug = false;       // bad-debt correction mode
        bool wyczyscGTU = false;    // the GTU_ marks of the copy cleared
        rt::Date dataKorekty;       // bad-debt mode: correction date
        rt::Date dataZlegoDlugu;    // bad-debt mode, sales: written to ZLY_DLUG_D
        std::string powiadomienie = Powiadomienie;
    };

    // Writes the counter-document of the current row of work area `obszar` and shows the
    // closing notice. Answers the new row's record number in its year's journal, 0 when
    // nothing was written (no row, a period question answered No, the section not
    // entered, the copy refused). Afterwards `obszar` stands on the new row when it lies
    // in the same journal, else where it stood.
    static std::uint32_t zapisz(int obszar, const Opcje& o);

    // The journal's action: the dialog "Storno" over the current row of `obszar`.
    static void pokaz(int obszar);

    // The journal's `storno` message with its nine optional arguments (VAT registers,
    // book, settlements, year, bad-debt mode, clear GTU_, correction date, ZLY_DLUG_D
    // date, notice): the dialog when the first or second is not logical, else the write;
    // arguments of another type take their defaults.
    static void storno(int obszar, std::span<const rt::Value> argumenty);

    // Enters and leaves the section "Księgowanie dokumentów"; false when it was not entered.
    static bool wejdzDoSekcji();
    static void opuscSekcje();

    // The journal of a year: the open year's folder (empty path) or <data root>/<year>.
    static std::filesystem::path folderRoku(int rok);
};

// The dialog "Storno": three ticked boxes; OK writes with their values.
class OknoStorna : public corekit::OknoModalne {
public:
    explicit OknoStorna(int obszar);
    void ok();

    corekit::PoleZaznaczenia* oRejestryVat = nullptr;
    corekit::PoleZaznaczenia* oKsiega = nullptr;
    corekit::PoleZaznaczenia* oRozrachunki = nullptr;

private:
    int obszar_;
};

} // namespace ksiegi
