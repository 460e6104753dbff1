// The contractor card file (table KLIENT, shared by all years): one card per short name.
// Reading never creates the table; saving adds a card or replaces the one of that name.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace cardkit {

struct Klient {            // one KLIENT card
    std::string skrot, nazwaPelna, ulica, kod, miasto,
        kraj,              // ISO code; "" or "PL" is Poland
        nipKod, nip, formaZaplaty, zdarzenie;
    bool tp = false;       // related party
    int kontoKs = 0;       // the contractor's ledger account
    // Further defaults a document takes from its contractor.
    std::string waluta;
    bool wlasnyTypTransakcji = false;   // LTYP_FAKT: typTransakcji applies
    int typTransakcji = 0;
    bool vatNieczynny = false;          // not an active VAT payer
    bool blokada = false;
    std::string pesel, eori;
};

class KartotekaKlientow {
public:
    // Blanks at both ends of the short name are ignored; an empty name finds nothing.
    static std::optional<Klient> znajdz(const std::string& skrot);
    // Every card, ordered by short name (letter case ignored).
    static std::vector<Klient> wszystkie();
    // Adds the card, or replaces the card with that short name. An empty short name or a
    // record held on another workstation throws tbl::TableError.
    static void zapisz(const Klient& k);
};

} // namespace cardkit
