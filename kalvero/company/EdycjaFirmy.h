// The company editor: creates and edits the company's row of the open accounting year in
// FIRMA (identification, legal form, tax office, accounts, taxation form, VAT settings,
// seat address). Fields live in numbered slots Pole[n] shared by every method.
#pragma once

#include "corekit/OknoEdycji.h"
#include "gui/Tablica.h"
#include "runtime/Value.h"

#include <memory>
#include <optional>
#include <string>

namespace corekit {
class CustomMenu;
class GrupaZakladek;
class RamkaGrupujaca;
class Panel;
} // namespace corekit

namespace kalvero {

class DaneZRejestrow;

class EdycjaFirmy : public corekit::OknoEdycji {
public:
    // nRecno: NIL edit the company, 0 a new company, -2 the company of a new year.
    explicit EdycjaFirmy(const std::string& cTitle = "Edycja danych firmy", const rt::Value& nRecno = {},
                         corekit::Odswiezalny* oBrowser = nullptr);
    ~EdycjaFirmy() override;

    // The checks before a window is built (rights, other windows, options, the SQL row),
    // then the window; false when no window was built.
    bool Init() override;

    void TworzPola() override;
    void WypelnijPola() override;
    bool SaZmiany() override;
    bool PolaWypelnione() override;
    bool ZapiszZmiany() override;
    void organizujPrzyciski() override;

    // Rules of the form.
    void zmianaVAT();
    void podstawaZwolnieniaZVAT();
    void sprawdzWVat(const std::string& cNIP);
    void zmianaFormyOpodatkowania(gui::Kontrolka* pself = nullptr);
    void zmianaRyczaltu();
    void zmianaPowrotuNaSkale();
    void zmianaFormyPrawnej();
    void zmianaNIPu();
    rt::Value setInputFocus();
    void UstawZakladke(const rt::Value& xZakladka);
    void szybkiStart();
    rt::Value wypelnijZRejestruKontrahentow(const rt::Value& oWpis);

    // Set by the owner editor after it wrote DATA_R_DZ; read once by setInputFocus.
    static bool lOdswiezDateRozpoczeciaDzialalnosci;

    bool nowaFirma() const { return lNowaFirma_; }
    bool nowyRok() const { return lNowyRok_; }
    int rok() const { return rok_; }

    corekit::GrupaZakladek* oGrupaZakladek = nullptr;
    corekit::PrzyciskZIkona* oPodstawaZwolnieniaZVAT = nullptr;
    gui::Tablica<gui::Kontrolka*> aZbiornik;
    // The frames and the first row of the first tab, as built for the year.
    corekit::RamkaGrupujaca* oRamkaOpodatkowania = nullptr;
    corekit::RamkaGrupujaca* oRamkaVat = nullptr;
    int nPierwszyWiersz = 0;
    // The pop-up of example wordings while it lives.
    corekit::CustomMenu* menuPodstawy() const { return menuPodstawy_.get(); }

    static const char* const aPodstawa[3];

private:
    bool init();
    // Puts the FIRMA work area on the row of the open year; false when it has none.
    bool naWierszuRoku();
    void zaladuj();
    bool logiczne(int n) const;
    void ustaw(int n, const rt::Value& v);
    void wlacz(int n, bool w);
    void pokaz(int n, bool p);
    void wylaczIWyczysc(int n);  // disable and set to false

    bool lNowaFirma_ = false;
    bool lNowyRok_ = false;
    int rok_ = 0;
    std::unique_ptr<corekit::CustomMenu> menuPodstawy_;
    std::unique_ptr<DaneZRejestrow> rejestry_;
};

} // namespace kalvero
