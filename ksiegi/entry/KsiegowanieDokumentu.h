// Moving one book document between the entered documents (WPISY) and the journal
// (DZIENNIK) of a year as one unit, and the repair of a move that a killed process left
// half done. The document is known by its UID in both tables.
//
// A move takes the source record's lock first, so two users (or two windows) never move
// the same document twice; it copies the record into the target (the table layer writes
// the record before the count), and only then deletes the source. A process killed
// between the copy and the delete leaves the document in both tables: `uporzadkuj` keeps
// the journal copy and deletes the entered one. It is run before every posting and may be
// run at start-up (by name: `KsiegowanieDokumentu():uporzadkuj()`).
#pragma once

#include "runtime/Value.h"

#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <string_view>

namespace tbl {
class WorkArea;
}

namespace ksiegi {

class KsiegowanieDokumentu {
public:
    enum class Wynik {
        Przeniesiony,      // copied to the target and deleted from the source
        JuzPrzeniesiony,   // the source was gone or the target held it: nothing copied
        Zablokowany,       // another user holds the record: nothing changed
        Blad,              // the target did not open or the copy failed: nothing deleted
    };

    // WPISY -> DZIENNIK for the current record of `wpisy`, in the same year folder
    // (`folder` empty: the open year's folder).
    static Wynik zaksieguj(tbl::WorkArea& wpisy, const std::filesystem::path& folder = {});
    // The same move for a bulk posting: the journal is already open (a registered work
    // area) and `uidy` holds the UIDs it has, kept up to date here, so that a document
    // costs no walk of the journal.
    struct OtwartyDziennik {
        tbl::WorkArea& dziennik;
        std::set<std::string>& uidy;
    };
    static Wynik zaksieguj(tbl::WorkArea& wpisy, OtwartyDziennik& dziennik);
    // DZIENNIK -> WPISY for the current record of `dziennik`.
    static Wynik odksieguj(tbl::WorkArea& dziennik, const std::filesystem::path& folder = {});

    // Documents found in both tables of the year (same UID) lose their WPISY copy; blank
    // rows that a killed append left in either table (every byte a space: no data at all)
    // are removed.
    // Records another user holds are left for a later run. Answers how many were removed.
    static int uporzadkuj(const std::filesystem::path& folder = {});

    // Puts `obszar` on the record whose ID is `id` (the identity the SQL back end gives a
    // saved row); false when there is none.
    static bool ustawNaId(tbl::WorkArea& obszar, const rt::Value& id);

    // Test hook: runs after the copy is written and before the source is deleted.
    static std::function<void()>& poSkopiowaniu();
};

} // namespace ksiegi
