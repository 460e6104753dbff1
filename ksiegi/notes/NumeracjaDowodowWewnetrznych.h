// The internal-proof tables DW (one header per proof) and DWT (its lines) of the open
// accounting year, the free-number look-ups and the writing of a proof. Numbers are given
// out under the file lock of DW: whoever finds the next number and appends the proof holds
// it, so two workstations never write the same number; within one process a number handed
// to an editor is also reserved until that editor writes its proof or goes away.
// The proof's print form and its own editor are not here.
#pragma once

#include "ksiegi/notes/NumerDowoduWewnetrznego.h"
#include "runtime/Date.h"
#include "runtime/Decimal.h"

#include <memory>
#include <string>
#include <vector>

namespace tbl {
class WorkArea;
}

namespace ksiegi {

// One line of a proof: name, quantity, unit of measure, unit price.
struct PozycjaDowoduWewnetrznego {
    std::string nazwa;
    rt::Decimal ilosc;
    std::string jm;
    rt::Decimal cena;
};

class NumeracjaDowodowWewnetrznych {
public:
    static constexpr const char* DW = "DW";
    static constexpr const char* DWT = "DWT";
    static constexpr int NAJWIEKSZY_NUMER = 99999;

    // False when a header with that year, month and number exists.
    static bool wolny(int rok, int miesiac, int numer);
    // One above the highest number of that year and month in DW and among the numbers
    // reserved in this process; 0 when the numbers ran out. Defaults: RokKsiegowy and
    // MiesiacKsiegowy; with numbering per year the month is 0.
    static int kolejnyWolny(int rok = 0, int miesiac = -1);

    // A number handed to one editor; released when the last copy goes.
    class Rezerwacja {
    public:
        explicit Rezerwacja(const NumerDowodu& n);
        ~Rezerwacja();
        Rezerwacja(const Rezerwacja&) = delete;
        Rezerwacja& operator=(const Rezerwacja&) = delete;
        const NumerDowodu numer;
    };
    static std::shared_ptr<Rezerwacja> rezerwuj(const NumerDowodu& n);
    // Reserved by a holder other than `wlasna` (which may be null).
    static bool zarezerwowany(const NumerDowodu& n, const Rezerwacja* wlasna = nullptr);

    // The file lock of DW, held for the object's life. zablokowana() is false when the
    // table could not be opened or the lock was refused (the wait ran out).
    class Blokada {
    public:
        Blokada();
        ~Blokada();
        Blokada(const Blokada&) = delete;
        Blokada& operator=(const Blokada&) = delete;
        bool zablokowana() const { return zablokowana_; }
        tbl::WorkArea* dw() const { return dw_.get(); }
    private:
        std::unique_ptr<tbl::WorkArea> dw_;
        bool zablokowana_ = false;
    };

    struct Naglowek {
        NumerDowodu numer;
        rt::Date data;
        std::string uwagi;
        rt::Decimal razem;
        int stan = 1;          // 1: the proof counts as posted
    };
    // Appends the header to DW through the held lock, then the lines to DWT, in order.
    // False (nothing more written) when the lock is not held or a table refused the append.
    static bool zapisz(Blokada& b, const Naglowek& n, const std::vector<PozycjaDowoduWewnetrznego>& linie);
};

} // namespace ksiegi
