// The import window's class operations that the entry editor shares with it: finding the
// contractor, the ledger account and the KPiR column and VAT register of an imported or
// recognised document. The window itself (its sources, staging table and pages) is not here.
#pragma once

#include "ksiegi/options/OpcjeWpisu.h"

#include <optional>
#include <string>

namespace ksiegi {

class PlanImportowania {
public:
    // The contractor's short name in KLIENT: by tax number (digits compared), then by short
    // name, then by full name; with lSprawdzajZawszeNIPKontrahenta a card found by a name
    // is refused when both it and the document carry a different tax number. "" when none.
    // With the tax number and both names empty: the special contractor "Brak kontrahenta".
    static std::string znajdzKontrahenta(const OpcjeWpisu& opcje, const std::string& nip, const std::string& skrot,
                                         const std::string& pelnaNazwa);
    // The ledger account for the document (0 when none). The option set of the document's
    // type (koszt; left out: CzyKoszt of the column and register) decides which account
    // comes first: "wg ustawień kontrahenta" the contractor's account, else the default
    // account; when the one preferred is not in the year's plan, the other, and then the
    // plan's account that best matches column, register and transaction type.
    static int znajdzKonto(const OpcjeWpisu& opcje, const std::string& kontrahent, int domyslneKonto, int kolumna,
                           int rejestr, int typTransakcji, const std::string& opis,
                           std::optional<bool> koszt = std::nullopt);
    // "zgodne z kontem ksiegowym": column or register from the account;
    // "wg konta ksiegowego kontrahenta": from the contractor's account, when it has one.
    static void obsluzOpcjeWprowadzaniaKolumnyRejestr(const OpcjeWpisu& opcje, const OpcjeWpisuTypu& typ, int konto,
                                                      const std::string& kontrahent, int& kolumna, int& rejestr);
};

} // namespace ksiegi
