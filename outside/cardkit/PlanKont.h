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
    // The record number of the account's row in the year's table, 0 when there is none.
    static long rekord(int rok, int konto, const std::string& tabela = "KONTA");

    // The folder whose table holds the year's accounts: the open year's folder when it is
    // that year's, else <data root>/<year> when it exists, else the open year's folder.
    static std::filesystem::path folderRoku(int rok);

    // "KONTA" or "KONTAK2" for a table name (blanks and letter case ignored; "" is
    // KONTA); any other name throws std::invalid_argument.
    static std::string tabelaKont(const std::string& tabela);
    // The table's accounts carry lump-sum rate positions in KSIEGA: KONTA of a company on
    // the lump sum (process variable Ryczalt). KONTAK2 always holds tax-book columns.
    static bool ryczaltowy(const std::string& tabela = "KONTA");

    // A starter chart for a year: for the tax book sales of goods and of services (column
    // 7, sales register), other revenue (8), purchase of goods (10) and side costs (11)
    // with the purchase register of taxed sales, wages (13), other expenses (14, purchase
    // register), vehicle running costs (14, vehicle account with the car-running register)
    // and settlements (no column, no register); for the lump sum one revenue account per
    // rate the year has, and settlements. Numbers of the year's layout, see PoleKsiegi.
    static std::vector<KontoKsiegowe> planDomyslny(int rok, bool ryczalt);
    // Saves planDomyslny when the year's table has no account yet; returns how many were
    // saved, 0 (nothing written) when the year has accounts already.
    static int utworzDomyslny(int rok, const std::string& tabela = "KONTA");
};

} // namespace cardkit
