// The book document record: the one field layout of the entered documents (WPISY), the
// posted journal (DZIENNIK) and the entry editor's work copy (WPISYT), declared once here,
// below the books library, so that the book-entry functions and their tests share it.
#pragma once

#include "tables/Tables.h"

#include <string>
#include <string_view>
#include <vector>

namespace basekit {

class ZapisKsiegowy {
public:
    static constexpr std::string_view WPISY = "WPISY";
    static constexpr std::string_view DZIENNIK = "DZIENNIK";
    static constexpr std::string_view WPISYT = "WPISYT";

    // The shared columns in file order. A column added here reaches all three tables:
    // opening an existing file widens it without losing rows.
    static std::vector<tbl::FieldDef> pola();
    // The shared index orders; order n is element n-1 (the document lists pass these
    // numbers with their columns, order 10 is the booking-date order).
    static std::vector<tbl::IndexDef> indeksy();
    // The dictionary declaration of one of the three tables (WPISY, DZIENNIK, WPISYT);
    // any other name throws std::invalid_argument.
    static tbl::TableDef definicja(std::string_view tabela);

    // VAT-rate slot codes as they stand in NETTO<code>/VAT<code>, in the order in which
    // the record writer clears them.
    static const std::vector<std::string>& kodyStawek();
    // Book columns K_7 ... K_17: tax-book columns, or lump-sum rate positions 1 to 10.
    static const std::vector<std::string>& kolumnyKsiegi();
    // The logical special VAT marks, in the order the marks button and the import use.
    static const std::vector<std::string>& oznaczeniaSpecjalneVat();
};

} // namespace basekit
