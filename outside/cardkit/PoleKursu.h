// Exchange-rate field of a document: the rate (four decimals), the number of the rate
// table and the table's date. Tied to the form's currency field and its document and
// event dates, it fetches the previous working day's NBP rate for them on request.
#pragma once

#include "basekit/Kursy.h"
#include "corekit/PoleLiczby.h"
#include "runtime/Date.h"

#include <string>

namespace cardkit {

class PoleKursu : public corekit::PoleLiczby {
public:
    // waluta gives the currency code (its pobierzDana is a text); dataDokumentu and
    // dataZdarzenia give dates. Any of them may be null.
    PoleKursu(gui::Kontrolka* parent, gui::Pos pos, gui::Size size, gui::Kontrolka* waluta = nullptr,
              gui::Kontrolka* dataDokumentu = nullptr, gui::Kontrolka* dataZdarzenia = nullptr);

    // The rate: a number; NIL or "" reads as 0.
    void ustawDana(const rt::Value& v) override;
    rt::Value pobierzDana() const override;       // rt::Decimal, 0 when empty
    void ustawTabele(const std::string& tabela);
    std::string pobierzTabele() const { return tabela_; }
    void ustawDateTabeli(const rt::Date& data);
    rt::Date pobierzDateTabeli() const { return dataTabeli_; }
    // Rate, table and date at once (as another rate field holds them).
    void ustaw(const rt::Decimal& kurs, const std::string& tabela, const rt::Date& data);

    // The day whose previous working day's table applies: the event date when the form
    // has one, else the document date.
    rt::Date dzienKursu() const;
    std::string waluta() const;
    // Fetches the rate of the last table before dzienKursu() for the currency. The home
    // currency gives rate 1 with no table and asks nothing. When there is no rate the
    // field is cleared and the reason shown (NIEPOWODZENIE); false then.
    bool pobierzZDniaPoprzedzajacego();

    static constexpr int CYFRY = 6;
    static constexpr int MIEJSCA = 4;

private:
    void opisz();

    gui::Kontrolka* waluta_;
    gui::Kontrolka* dataDokumentu_;
    gui::Kontrolka* dataZdarzenia_;
    std::string tabela_;
    rt::Date dataTabeli_;
};

} // namespace cardkit
