// The card-file tables in the data dictionary: contractors (KLIENT) and special
// contractors (KONTRSP) shared by all years, the chart of accounts (KONTA, and KONTAK2 of a
// company back on the tax book) in each year's folder, payment forms (FZAPLATY). Also the
// small reading helpers the card files share; rows are read without creating a file.
#pragma once

#include "tables/Tables.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace cardkit {

class TabeleKartotek {
public:
    static const tbl::TableDef& klient();
    static const tbl::TableDef& konta();
    static const tbl::TableDef& kontaK2();
    static const tbl::TableDef& formyZaplaty();
    static const tbl::TableDef& kontrahenciSpecjalni();

    // The special VAT marks an account carries, one logical field each, in the order of the
    // control file: GTU_01 ... GTU_13, WSTO_EE, IED, SW, EE, TP, ..., ZLY_DLUG, KAS_VAT.
    static const std::vector<std::string>& oznaczeniaSpecjalneVat();

    // The table's file opened for reading (no lock taken, nothing created): null when the
    // file does not exist yet. folder empty: the declaration's folder.
    static std::unique_ptr<tbl::WorkArea> doOdczytu(const tbl::TableDef& def,
                                                    const std::filesystem::path& folder = {});
    // Opened for writing: created, or its structure brought up to the declaration.
    static std::unique_ptr<tbl::WorkArea> doZapisu(const tbl::TableDef& def,
                                                   const std::filesystem::path& folder = {});
    // Locks the current record for a change; a refusal throws tbl::TableError naming the
    // table, so a card is never reported saved when it was not.
    static void zablokuj(tbl::WorkArea& a);

    // Field reads that tolerate an older file without the field (empty value then).
    static std::string tekst(const tbl::WorkArea& a, const char* pole);
    static rt::Decimal liczba(const tbl::WorkArea& a, const char* pole);
    static bool logiczne(const tbl::WorkArea& a, const char* pole);
    // Writes only fields the file has.
    static void zapisz(tbl::WorkArea& a, const char* pole, const rt::Value& v);

    static std::string przytnij(const std::string& s);
};

} // namespace cardkit
