// Posting of an owner's monthly ZUS contributions as book documents: social insurance,
// Labour Fund and (from 2022) health insurance, one document each. The check of the owners
// table, the menu "Księguj bez DW" / "Księguj z DW" at the pressed button, the dialog that
// chooses the month and the owner, then KsiegujZUSWspolnika -> KsiegujZUS (one kind: dates
// and sums over the owner and the co-operating persons added to him) ->
// proceduraKsiegowania (the entry editor filled through its setters: shown to the user, or
// saved silently into WPISY). The amounts come from the payroll library's `ZUSWspolnika`,
// reached by name.
#pragma once

#include "corekit/CustomMenu.h"
#include "gui/Kontrolka.h"

#include "runtime/Date.h"
#include "runtime/Decimal.h"

#include <cstdint>
#include <memory>
#include <optional>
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
    // Nothing was posted for the month (from 2022 / before).
    static constexpr const char* BRAK_SKLADEK =
        "Nie można zaksięgować miesięcznych składek ZUS na ubezpieczenie społeczne, zdrowotne oraz Funduszu Pracy, "
        "gdyż ich suma w tym miesiącu jest równa zeru lub ustawiono nie księgowanie stawek do PKPiR";
    static constexpr const char* BRAK_SKLADEK_DO_2021 =
        "Nie można zaksięgować miesięcznych składek ZUS na ubezpieczenie społeczne oraz Funduszu Pracy, gdyż ich "
        "suma w tym miesiącu jest równa zeru lub ustawiono nie księgowanie stawek do PKPiR";
    // The payroll library's class and the purpose of the special contractor.
    static constexpr const char* KLASA_ZUS = "ZUSWspolnika";
    static constexpr const char* CEL_KONTRAHENTA = "Księgowanie ZUS";
    // Kinds of contribution document.
    enum Rodzaj { SPOLECZNE = 1, FUNDUSZ_PRACY = 2, ZDROWOTNE = 3 };

    // The owner's social-insurance data of the year is missing (owner's trimmed PESEL).
    static std::string brakDanych(const std::string& pesel, int rokKsiegowy);

    // `KsiegowanieZUS():new(oButton)`: checks the owners (the two failures above stop it;
    // the caller's work area is selected again either way). Without a button it goes on
    // at once without internal proofs; with one it pops up its menu at the button and is
    // kept until the next posting starts (ostatnie()).
    static std::shared_ptr<KsiegowanieZUS> nowe(gui::Kontrolka* oButton = nullptr);

    // The dialog "Wybór wspólnika i miesiąca księgowania ZUS" (one owner: "Wybór miesiąca
    // księgowania ZUS"); OK goes on to KsiegujZUSWspolnika. lDW: with internal proofs.
    void Ksieguj(bool lDW);
    // The month's documents of one owner (record nWspolnik of WSPOLNIK): kinds 1, 2 and,
    // from 2022, 3; tells the user when none was made.
    KsiegowanieZUS& KsiegujZUSWspolnika(int nMiesiac, std::uint32_t nWspolnik, bool lDW);

    // One kind of document for booking month nMiesiac of RokKsiegowy. nullopt when the
    // owner's data of the year is missing (told unless lDyskretnie), else whether the
    // document was made. cObszarRoboczy: the silent editor's work area (0: its own WPISY).
    static std::optional<bool> KsiegujZUS(int nMiesiac, std::uint32_t nWspolnik, int nRodzaj = FUNDUSZ_PRACY,
                                          bool lDW = false, bool lDyskretnie = false, int cObszarRoboczy = 0);
    // Makes the document of kind nRodzaj with that kind's amount; nRok and nMiesiac name it
    // (the contribution month). True when the editor was opened (normal mode) or the
    // document saved (silent mode); false for another kind, an amount 0 or a refused save.
    static bool proceduraKsiegowania(int nRodzaj, bool lDW, bool lDyskretnie, const std::string& cPESEL,
                                     const rt::Date& dData, int cObszarRoboczy, int nRok, int nMiesiac,
                                     const rt::Decimal& nSpoleczne, const rt::Decimal& nFunduszPracy,
                                     const rt::Decimal& nZdrowotne);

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
