// Posting of entered documents: the chosen rows of WPISY move into the journal DZIENNIK of
// the open year, after the confirmation and the closed-period questions, inside the network
// section "Księgowanie dokumentów". The entered-documents window only calls it: the
// "Księguj" button runs `ksieguj`, the marked-rows button `ksiegujZaznaczone`.
//
// DBF files: the rows to post are taken once (a snapshot of record numbers in booking-date
// order under the list's filter); each is then moved on its own under its record lock
// (KsiegowanieDokumentu: copy, then delete that very record), so a row another workstation
// adds meanwhile is never deleted and a row it holds is left and reported.
// SQL back end: the identities are read by one query of the year; the copy and the delete
// name exactly those identities and run in one transaction, checked before it commits.
#pragma once

#include "tables/Tables.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ksiegi {

class KsiegowanieWpisow {
public:
    static constexpr const char* Sekcja = "Księgowanie dokumentów";
    static constexpr const char* Tytul = "Księgowanie dokumentów";
    static constexpr const char* Pytanie =
        "Wprowadzane dokumenty zostaną zaksięgowane. Czy na pewno chcesz zaksięgować teraz wybrane dokumenty?";
    static constexpr const char* PytanieWyboru =
        "Chcesz zaksięgować wszystkie dokumenty, te które dotyczą obecnego miesiąca księgowego, czy tylko wybrany "
        "dokument?";

    // Which rows are posted: the three choices of the dialog, or a predicate of the caller.
    // A row is judged with its record number (on the SQL back end: its ID).
    class Kryterium {
    public:
        using Predykat = std::function<bool(const tbl::WorkArea& wiersz, std::int64_t rekord)>;
        static Kryterium wszystkie();                      // ".T."
        static Kryterium miesiaca(int miesiac);            // "FIELD->MIES_KS==" + month
        static Kryterium rekordu(std::int64_t rekord);     // "XqlRecNo()==" + record
        static Kryterium predykat(Predykat p, std::string opis = {});
        // The three texts above; nullopt for any other.
        static std::optional<Kryterium> zTekstu(std::string_view tekst);

        bool operator()(const tbl::WorkArea& wiersz, std::int64_t rekord) const { return p_(wiersz, rekord); }
        const std::string& tekst() const { return tekst_; }

    private:
        Kryterium(Predykat p, std::string tekst) : p_(std::move(p)), tekst_(std::move(tekst)) {}
        Predykat p_;
        std::string tekst_;
    };

    enum class Wynik {
        Zaksiegowane,       // the section was entered and the chosen rows handled (maybe none)
        Anulowane,          // "no" to the confirmation or to a closed-period question
        SekcjaZajeta,       // another workstation posts: nothing posted (reported by the section)
        Blad,               // the journal did not open or a copy failed: reported; no row
                            // was deleted without its copy
        BrakDokumentow,     // the list was empty
    };

    struct Raport {
        Wynik wynik = Wynik::BrakDokumentow;
        int zaksiegowane = 0;                // rows moved to the journal
        std::vector<std::string> pominiete;  // numbers of rows another user held
    };

    enum class Zaplecze { Automatyczne, Dbf, Sql };

    // `workSpace`: the list's work area over WPISY (its filter and order are the list's).
    explicit KsiegowanieWpisow(int workSpace);

    // The "Księguj" button: with `lZaznaczone` the current row is posted at once (one row of
    // a marked set, no dialog); otherwise the dialog "Księgowanie dokumentów" offers all
    // documents, the month's, the chosen one, or Anuluj. Nothing for an empty list.
    Raport ksieguj(bool lZaznaczone = false);
    // Posts the WPISY rows for which `kryterium` holds; `lZaznaczone` leaves out the
    // confirmation and the progress window.
    Raport ksiegujDokumenty(const Kryterium& kryterium, bool lZaznaczone = false);
    // The marked rows (record numbers of the list's work area; IDs on the SQL back end):
    // the confirmation once, then each row in a posting of its own.
    Raport ksiegujZaznaczone(const std::vector<std::int64_t>& rekordy);

    // The back end: DBF or SQL as the dictionary says (Automatyczne), or fixed. The SQL text
    // goes to the SQL server when WPISY lives there, else to the query engine over the
    // year's tables.
    static void ustawZaplecze(Zaplecze z);
    static Zaplecze zaplecze();

    // Test hooks: after the rows to post were chosen (before any copy), and after each row
    // moved (its position in the posting, from 1).
    static std::function<void()>& poWyborze();
    static std::function<void(int)>& poDokumencie();

private:
    Raport dbf(const Kryterium& kryterium, int dziennik, const std::function<void()>& krok);
    Raport sql(const Kryterium& kryterium, const std::function<void()>& krok);
    int workSpace_;
};

} // namespace ksiegi
