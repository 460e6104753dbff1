// Book column of a book entry (`KSIEGA`): a column of the tax book (KPiR) for a company
// that keeps it, or the position of a lump-sum rate (1..10, the record columns K_7..K_16)
// for a lump-sum company; 0 none. The columns offered follow the book layout of the
// booking year; a value set from outside is shown even when that year's layout lacks it.
#pragma once

#include "corekit/PoleZwijane.h"

#include "runtime/Decimal.h"

#include <string>
#include <vector>

namespace cardkit {

class PoleKsiegi : public corekit::PoleZwijane {
public:
    PoleKsiegi(gui::Kontrolka* parent, gui::Pos pos, gui::Size size, bool lRyczalt);

    // "Stawka ryczałtu" for a lump-sum company, else "Kolumna PKPiR".
    static std::string napis(bool lRyczalt);

    void create(const rt::Value& pomoc = {}) override;
    // A code number; NIL, another type or a negative number give 0.
    void ustawDana(const rt::Value& v) override;
    rt::Value pobierzDana() const override;    // number, 0 none
    // The chosen KPiR column is a cost column (10 to 16); always false for a lump sum.
    bool koszt() const;
    static bool kolumnaKosztowa(int ksiega) { return ksiega >= 10 && ksiega <= 16; }
    bool ryczalt() const { return lRyczalt_; }
    // The KPiR layout kind of the field's year (1 to 2002 with the representation column
    // 12, 2 from 2003, 3 from 2016, 4 from 2026); 0 for a lump sum.
    int typKsiazki() const;
    static int rodzajPKPiR(int rok);
    // The year whose layout is offered (0, the start: the layout of today).
    void uaktualnijDostepneWartosci(int rok);
    int rok() const { return rok_; }
    // Codes offered for a year, 0 first.
    static std::vector<int> kolumnyPKPiR(int rok);
    static std::vector<int> pozycjeRyczaltu(int rok);
    // The lump-sum rate of each position 1..10 in the year; 0 where the year has none.
    static std::vector<rt::Decimal> stawkiRyczaltu(int rok);
    // The caption of a code in the list ("7 - Sprzedaż towarów handlowych i usług",
    // "Stawka 8,5%").
    static std::string opis(int kod, bool lRyczalt, int rok);
    std::vector<int> oferowane() const { return pozycje_; }

private:
    void zbuduj(int wartosc);
    bool lRyczalt_;
    int rok_ = 0;
    std::vector<int> pozycje_;
};

} // namespace cardkit
