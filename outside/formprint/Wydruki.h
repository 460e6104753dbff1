// Printouts of documents, `DRUKUJ...`. The print engine does not exist yet: each request
// is recorded with the data it would print, and the user is told that printing is not
// available. The data kept are what a print engine will take over.
#pragma once

#include "gui/Kontrolka.h"
#include "gui/OknoBazowe.h"
#include "gui/Tablica.h"
#include "runtime/Value.h"

#include <string>
#include <vector>

namespace formprint {

struct ZlecenieWydruku {
    std::string nazwa;          // the printout's function name, "DRUKUJDOKUMENTWEWNETRZNY"
    std::string opis;           // what the user was told would be printed
    rt::Array dane;             // the arguments, controls replaced by their values
};

class Wydruki {
public:
    static constexpr const char* NIEDOSTEPNE = "Drukowanie nie jest jeszcze dostępne.";

    // Records the request and tells the user (POWIADOMIENIE); false: nothing was printed.
    static bool zglos(const std::string& nazwa, const std::string& opis, rt::Array dane);

    // The book document from the entry form: the lump-sum flag, the form's fields by slot
    // (each taken as its value, NIL for an empty slot), the VAT panel and the column panel.
    static bool DRUKUJDOKUMENTWEWNETRZNY(bool lRyczalt, const gui::Tablica<gui::Kontrolka*>& pole,
                                         const gui::Kontrolka* stawkiVat, const gui::Kontrolka* kolumny);

    // An owner's data card on the current record of WSPOLNIK: the window that prints it (the
    // owner editor or the owners' list, taken as its title), the owner's computed
    // contributions, and the posting switches: health contributions, social contributions
    // and Labour Fund posted to the tax book. The list hands over the health switch only;
    // the others stay NIL.
    static bool DRUKUJWSPOLNIKA(const gui::OknoBazowe* okno, const rt::Value& skladki,
                                const rt::Value& zdrowotne = {}, const rt::Value& spoleczne = {},
                                const rt::Value& funduszPracy = {});
    // The list of the company's owners, from the owners' list window (taken as its title).
    static bool DRUKUJWSPOLNIKOW(const gui::OknoBazowe* okno);

    // Requests made in this process, oldest first.
    static const std::vector<ZlecenieWydruku>& zlecenia();
    static void wyczysc();
};

} // namespace formprint
