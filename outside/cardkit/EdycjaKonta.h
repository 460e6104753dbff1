// Editor of one ledger account of a year (a KONTA row, or KONTAK2 of a lump-sum company
// back on the tax book): number (required, 1..999, unique in the year), name, the defaults
// a document booked on it takes (book column or lump-sum rate, VAT register, transaction
// type, VAT document marking, special VAT marks, KSeF type, event description), the
// percent not counted as cost, the percent of VAT not deducted (both 0..100), the
// deduction cap, the KUP flag, the vehicle flag with its registration number, and the
// rental kind. The register, type and marking offers follow the column as in the entry
// form. Changing an account's number does not renumber documents booked on it.
#pragma once

#include "corekit/OknoEdycji.h"
#include "runtime/Value.h"

#include <string>
#include <vector>

namespace cardkit {

class EdycjaKonta : public corekit::OknoEdycji {
public:
    // workSpace: an open area of the year's table (a list's) or 0, the editor opens the
    // table of year `rok` (0: the accounting year) itself; rekord: 0 a new account, n the
    // account in record n, -n its preview. tabela: "KONTA" or "KONTAK2".
    EdycjaKonta(const std::string& tytul, int workSpace = 0, long rekord = 0,
                corekit::Odswiezalny* przegladarka = nullptr, int rok = 0, const std::string& tabela = "KONTA");
    ~EdycjaKonta() override;

    // The record of the account in the year's table; 0 when there is none.
    static long rekordKonta(int rok, int konto, const std::string& tabela = "KONTA");

    bool Init() override;
    void TworzPola() override;
    void WypelnijPola() override;
    bool SaZmiany() override;
    bool PolaWypelnione() override;
    bool ZapiszZmiany() override;

    int rok() const { return rok_; }
    const std::string& tabela() const { return tabela_; }
    bool ryczalt() const { return ryczalt_; }
    // The number last saved by this editor (0 before the first save).
    int zapisaneKonto() const { return zapisaneKonto_; }

    // Slots of the form.
    static constexpr int Numer = 1, Nazwa = 2, Ksiega = 3, Rejestr = 4, TypTransakcji = 5, OznVat = 6,
                         OznaczeniaSpecjalne = 7, KsefTyp = 8, Zdarzenie = 9, BezKupP = 10, BezOdlP = 11,
                         MaxOdl = 12, Kup = 13, Samochod = 14, NumerRej = 15, NajemTyp = 16, LiczbaPol = 16;

private:
    void poZmianieKsiegi();
    void poZmianieRejestru();
    std::vector<rt::Value> stan() const;
    int rok_;
    std::string tabela_;
    bool ryczalt_;
    bool wlasnyObszar_ = false;
    int zapisaneKonto_ = 0;
    std::vector<rt::Value> wypelnione_;
};

} // namespace cardkit
