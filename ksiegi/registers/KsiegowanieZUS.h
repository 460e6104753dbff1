// Posting of an owner's monthly ZUS contributions to the tax book: the check of the
// owners table, the menu "Księguj bez DW" / "Księguj z DW" at the pressed button and the
// dialog that chooses the month and the owner. The contributions themselves come from the
// payroll library, which this version does not include: after the choice the user is told
// so and nothing is posted.
#pragma once

#include "corekit/CustomMenu.h"
#include "gui/Kontrolka.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace ksiegi {

class KsiegowanieZUS {
public:
    struct Wspolnik {
        std::uint32_t rekord;   // record number in WSPOLNIK
        std::string nazwa;      // trimmed NAZWISKO, a blank, trimmed IMIE
    };

    static constexpr const char* BRAK_WSPOLNIKOW =
        "Nie ma podanych żadnych wspólników. Wprowadź wspólników. Jako wspólnika możesz wprowadzić siebie ze 100% "
        "udziałem.";
    static constexpr const char* BRAK_UDZIALOW = "Nie istnieje wspólnik dla którego zdefiniowano jakiekolwiek udziały.";
    static constexpr const char* BRAK_MODULU_PLAC =
        "Księgowanie składek ZUS wymaga modułu płac, którego ta wersja programu nie zawiera. Składki nie zostały "
        "zaksięgowane.";

    // `KsiegowanieZUS():new(oButton)`: checks the owners (the two failures above stop it;
    // the caller's work area is selected again either way). Without a button it goes on
    // at once without internal proofs; with one it pops up its menu at the button and is
    // kept until the next posting starts (ostatnie()).
    static std::shared_ptr<KsiegowanieZUS> nowe(gui::Kontrolka* oButton = nullptr);

    // The dialog "Wybór wspólnika i miesiąca księgowania ZUS" (one owner: "Wybór miesiąca
    // księgowania ZUS"); OK goes on to KsiegujZUSWspolnika. lDW: with internal proofs.
    void Ksieguj(bool lDW);
    // The month's documents of one owner (record nWspolnik of WSPOLNIK).
    void KsiegujZUSWspolnika(int nMiesiac, std::uint32_t nWspolnik, bool lDW);

    // Owners with any share, in table order.
    std::vector<Wspolnik> aWspolnik;
    // The pop-up menu; null when posting started without a button or the checks stopped it.
    corekit::CustomMenu* menu() const { return menu_.get(); }
    // Whether the checks let the posting go on.
    bool rozpoczete() const { return rozpoczete_; }

    // The posting whose menu was popped up last.
    static std::shared_ptr<KsiegowanieZUS> ostatnie();

private:
    bool init(gui::Kontrolka* oButton);
    std::unique_ptr<corekit::CustomMenu> menu_;
    bool rozpoczete_ = false;
};

} // namespace ksiegi
