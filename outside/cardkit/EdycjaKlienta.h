// Editor of one contractor card (table KLIENT, shared by all years): short name (required,
// unique, letter case ignored), names and address, NIP with its country code, PESEL,
// EORI, e-mail, the defaults a document takes (payment form, event description, ledger
// account, currency, own transaction type) and the related-party, inactive-VAT-payer and
// blocked flags. EdycjaKlientaDyskretna is the same editor without a window, filled
// through its setters and saved with Ok(). Renaming a card does not carry the new short
// name into documents that name the old one.
#pragma once

#include "corekit/OknoEdycji.h"
#include "runtime/Value.h"

#include <string>
#include <vector>

namespace cardkit {

class EdycjaKlienta : public corekit::OknoEdycji {
public:
    // workSpace: an open area of KLIENT (a list's) or 0, the editor opens the table itself;
    // rekord: 0 a new card, n the card in record n, -n its preview.
    explicit EdycjaKlienta(const std::string& tytul, int workSpace = 0, long rekord = 0,
                           corekit::Odswiezalny* przegladarka = nullptr);

    // The record of the card with this short name in KLIENT (blanks around ignored); 0
    // when there is none.
    static long rekordKarty(const std::string& skrot);

    void TworzPola() override;
    void WypelnijPola() override;
    bool SaZmiany() override;
    bool PolaWypelnione() override;
    bool ZapiszZmiany() override;
    void naOK() override;
    void destroy() override;

    // Setters as the importer fills a card (each fills its field).
    void ustawNazweSkrocona(const std::string& t);
    void ustawNazwePelna(const std::string& t);
    void ustawUlice(const std::string& t);
    void ustawAdres(const std::string& t) { ustawUlice(t); }
    void ustawKod(const std::string& t);
    void ustawMiejscowosc(const std::string& t);
    void ustawKraj(const std::string& t);
    // The number and its country code (a code in front of the number is split off when
    // kod is empty).
    void ustawNip(const std::string& nip, const std::string& kod = {});

    // The short name last saved by this editor ("" before the first save).
    const std::string& zapisanySkrot() const { return zapisanySkrot_; }

    // The window ended without a save (Anuluj, close box, destroy).
    gui::Zdarzenie bNaAnuluj;

    // Slots of the form.
    static constexpr int NazwaSkrocona = 1, NazwaPelna = 2, Ulica = 3, Kod = 4, Miejscowosc = 5, Kraj = 6, Nip = 7,
                         Pesel = 8, Eori = 9, Email = 10, FormaZaplaty = 11, Zdarzenie = 12, KontoKs = 13,
                         Waluta = 14, WlasnyTyp = 15, TypTransakcji = 16, Tp = 17, VatNieczynny = 18, Blokada = 19,
                         LiczbaPol = 19;

private:
    std::vector<rt::Value> stan() const;
    std::vector<rt::Value> wypelnione_;
    std::string zapisanySkrot_;
    bool zapisano_ = false;
};

// The contractor editor without a window (an import adding cards one after another).
class EdycjaKlientaDyskretna : public EdycjaKlienta {
public:
    EdycjaKlientaDyskretna();
    // Built and filled with an empty card; false when KLIENT could not be opened.
    bool Init() override;
};

} // namespace cardkit
