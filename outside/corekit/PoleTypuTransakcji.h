// Transaction type drop-down of the book entry (`TYP_FAKT`). The codes are numbers shared
// by the whole suite, 0 to 24 without gaps, named by the class operations below; the list
// offered follows the register: sales types for the sales register, purchase types for a
// purchase register, every type outside the registers. Types 12 to 15 are the corrections
// that the VAT register lists leave out (their filters keep TYP_FAKT < 12 or >= 16).
#pragma once

#include "corekit/PoleZwijane.h"

#include <string>
#include <vector>

namespace corekit {

class PoleTypuTransakcji : public PoleZwijane {
public:
    PoleTypuTransakcji(gui::Kontrolka* parent, gui::Pos pos, gui::Size size);

    void create(const rt::Value& pomoc = {}) override;
    // A type code; NIL or an unknown code gives 0 (domestic). A code the register does not
    // offer is still shown: a loaded document keeps its type.
    void ustawDana(const rt::Value& v) override;
    rt::Value pobierzDana() const override;   // number
    int pobierzTypTransakcji() const;
    // As ustawDana; -1 (an account or contractor without a default type) changes nothing.
    void ustawTypTransakcji(int typ);
    // The offer follows the register. When the register turns to the other side (none,
    // sales, purchase) and the type is not offered there, the type becomes 0; within one
    // side, or at the first call, the type stays.
    void ustawRodzajRejestru(int rejestr);
    int rodzajRejestru() const { return rejestr_; }
    // Every type offered, whatever the register (the filters of the register lists).
    void wszystkie();
    std::vector<int> oferowane() const { return oferowane_; }

    static std::string nazwa(int typ);                    // "" for an unknown code
    static std::string typTransakcji(int typ, int /*rejestr*/ = -1) { return nazwa(typ); }
    static std::vector<int> dlaRejestru(int rejestr);     // the types offered for a register
    static bool usluga(int typ);                          // a service: the service name applies
    static int liczbaTypow() { return 25; }

    // The codes by name.
    static int krajowa() { return 0; }
    static int wewnatrzwspolnotowe() { return 1; }
    static int wewnatrzwspolnotoweNabycieTowarow() { return 2; }
    static int eksportTowarow() { return 3; }
    static int importUslugArt28b() { return 4; }
    static int importTowarow() { return 5; }
    static int pozaTerytoriumKraju() { return 6; }
    static int pozaTerytoriumKrajuArt100() { return 7; }
    static int odwrotneObciazenie() { return 8; }
    static int importUslug() { return 9; }
    static int wewnatrzwspolnotoweNabycieSrodkaTransportu() { return 10; }
    static int wewnatrzwspolnotoweNabyciePaliwSilnikowych() { return 11; }
    static int korektaPodatkuNaliczonegoSrodkiTrwale() { return 12; }
    static int korektaPodatkuNaliczonegoOdPozostalychNabyc() { return 13; }
    static int korektaPodatkuNaleznegoArt89aUst1() { return 14; }
    static int korektaPodatkuNaleznegoArt89aUst4() { return 15; }
    static int mechanizmPodzielonejPlatnosci() { return 16; }
    static int korektaPodatkuNaliczonegoArt89bUst1() { return 17; }   // values negative
    static int korektaPodatkuNaliczonegoArt89bUst4() { return 18; }   // values positive
    static int wewnatrzwspolnotowaSprzedazTowarowNaOdleglosc() { return 19; }
    static int sprzedazNaOdlegloscTowarowImportowanych() { return 20; }
    static int wewnatrzwspolnotoweSwiadczenieUslugNaOdleglosc() { return 21; }
    static int importTowarowArt33a() { return 22; }
    static int odwrotneObciazenieUslugi() { return 23; }
    static int sprzedazZwolniona() { return 24; }

    // The VAT settings panel's service-name field: shown only while a service type is
    // chosen (may stay null).
    gui::Kontrolka* oNazwaUsl = nullptr;

protected:
    void poZmianieUzytkownika(const rt::Value& poprzednia) override;

private:
    void zbuduj(const std::vector<int>& oferta, int wartosc);
    void pokazNazweUslugi();
    std::vector<int> oferowane_;   // the register's offer
    std::vector<int> pozycje_;     // the list's items: the offer and a kept value
    int rejestr_ = -1;        // -1: not told yet
    bool wszystkie_ = false;
};

} // namespace corekit
