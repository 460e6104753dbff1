// The chart of accounts of each year: table KONTA in the year's folder, one row per
// account with its year ROK; KONTAK2 holds the same rows for a lump-sum company back on the
// tax book. A year other than the open one is read from that year's folder when it exists.
#pragma once

#include "runtime/Decimal.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace cardkit {

struct KontoKsiegowe {     // one KONTA (or KONTAK2) row
    int rok = 0, konto = 0;
    std::string nazwa;
    int ksiega = 0, rejestr = 0, typTransakcji = 0, najemTyp = 0;
    std::string oznVat, zdarzenie, ksefTyp, numerRej;
    rt::Decimal bezKupP, bezOdlP, maxOdl;
    bool kup = false, samochod = false;
    // Special VAT mark codes kept with the account, in the control file's order.
    std::vector<std::string> oznaczeniaSpecjalne;
};

class PlanKont {
public:
    // tabela: "KONTA" or "KONTAK2"; any other name throws std::invalid_argument.
    static std::optional<KontoKsiegowe> znajdz(int rok, int konto, const std::string& tabela = "KONTA");
    // The year's accounts ordered by number.
    static std::vector<KontoKsiegowe> wszystkie(int rok, const std::string& tabela = "KONTA");
    // Adds the row, or replaces the row of that year and number. Account 0 (no account)
    // or a record held elsewhere throws tbl::TableError.
    static void zapisz(const KontoKsiegowe& k, const std::string& tabela = "KONTA");
    // The account exists in the year's plan.
    static bool sprawdz(int rok, int konto, const std::string& tabela = "KONTA");

    // The folder whose table holds the year's accounts: the open year's folder when it is
    // that year's, else <data root>/<year> when it exists, else the open year's folder.
    static std::filesystem::path folderRoku(int rok);
};

} // namespace cardkit
