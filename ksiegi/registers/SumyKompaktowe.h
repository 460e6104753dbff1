// Compact monthly totals of the tax book: one object per month with the column totals,
// revenue, costs and income, corrected by the stock-taking change and cumulated from
// January; window-free. The compact totals window and its printout are elsewhere.
#pragma once

#include "ksiegi/registers/SumyKsiegi.h"

#include <optional>
#include <vector>

namespace ksiegi {

// Use in this order: init, sumuj for every record, oblicz, the stock-taking change on
// nDochod, obliczNarastajaco with the month before (oblicz again would drop the change).
class PodatkowaKsiegaPrzychodowIRozchodowSumaKompaktowaMiesiaca {
public:
    int nMiesiac = 0;
    int nRodzajPKPiR = 0;
    rt::Decimal nPrzychod;
    rt::Decimal nPrzychodNarastajaco;
    rt::Decimal nKoszty;
    rt::Decimal nKosztyNarastajaco;
    rt::Decimal nDochod;
    rt::Decimal nDochodNarastajaco;
    std::optional<rt::Decimal> nInwentaryzacja;
    // Element k (0-based index k) holds book column k for k = 7 .. 6 + N; 0 .. 6 stay 0.
    std::vector<rt::Decimal> aKolumny;
    std::vector<rt::Decimal> aKolumnyNarastajaco;

    void init(int miesiac, int rodzaj);
    // Adds the record when it is booked in this object's month of the year `rokKsiegowy`.
    void sumuj(const tbl::WorkArea& rekord, const rt::Date& dataKsiegowania, int rokKsiegowy);
    void oblicz();
    void obliczNarastajaco(const PodatkowaKsiegaPrzychodowIRozchodowSumaKompaktowaMiesiaca* poprzedni);
    // Heading of a book column for this object's kind; lines joined by a carriage return.
    std::string kolumna(int kolumna) const;
    bool pokazKolumne(int kolumna) const;
    // The column's element, 0 for a column this kind does not keep.
    rt::Decimal kolumnaKwota(int kolumna) const;
    rt::Decimal kolumnaNarastajaco(int kolumna) const;
};

class PodatkowaKsiegaPrzychodowIRozchodowSumyKompaktoweObliczenia {
public:
    std::optional<rt::Decimal> nInwentaryzacjaPoczatkowa;
    std::optional<int> nInwentaryzacjaPoczatkowaMiesiac;

    ZrodloKsiegi zrodlo;
    RodzajKsiegi rodzaj;
    std::filesystem::path katalogInwentaryzacji;

    // The month objects of months 1 to the chosen month.
    std::vector<PodatkowaKsiegaPrzychodowIRozchodowSumaKompaktowaMiesiaca> przygotuj(const OkresSum& okres,
                                                                                   std::optional<int> numerEwidencji = {});
};

} // namespace ksiegi
