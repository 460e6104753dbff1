// One answer of a public register: named members read by name (`oWpis:nazwa`), each may be
// missing. A failed look-up is an entry whose `Blad` holds the reason and nothing else.
#pragma once

#include "runtime/Value.h"

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace cardkit {

class WpisRejestru : public rt::Object {
public:
    // Members an entry may carry: nazwa, nazwaSkrocona, NIP, Regon, Adres, KodPocztowy,
    // Miejscowosc, Kraj, Wojewodztwo, Powiat, Gmina, DataRozpoczeciaDzialalnosci, Email,
    // Telefon, formaPrawna, VatCzynny, StatusVAT, Rachunki (array of NRB), KodKraju, Blad.
    static std::shared_ptr<WpisRejestru> blad(std::string tekst);

    std::string className() const override { return "WpisRejestru"; }
    // A member's value; an absent member reads as NIL (the register had nothing to say).
    rt::Value send(std::string_view message, std::span<const rt::Value> args) override;
    bool hasMember(std::string_view message) const override;

    void ustaw(std::string_view nazwa, rt::Value v);
    rt::Value pobierz(std::string_view nazwa) const;
    std::string tekst(std::string_view nazwa) const;   // "" for absent or non-text
    bool ma(std::string_view nazwa) const { return hasMember(nazwa); }
    std::string bladTekst() const { return tekst("Blad"); }
    bool udany() const { return bladTekst().empty(); }

private:
    std::vector<std::pair<std::string, rt::Value>> pola_;  // names as given; looked up folded
};

} // namespace cardkit
