// The "Inne" menu of the document lists with row marking (entered documents, journal):
// the VAT marking or the numbered register of all marked documents changed at once, and
// the attachments of the marked documents printed or saved into a folder.
//
// Use: the list keeps one object made with itself and its marks; its "Inne" button calls
// inne(button), or a list with items of its own fills its menu with dodajDoInne first.
// The dialogs return at once; their OK writes. Each document is written under its own
// record lock; a refused lock leaves that document as it was.
#pragma once

#include "runtime/Value.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QWidget;

namespace tbl {
class WorkArea;
}
namespace gui {
class Kontrolka;
}
namespace corekit {
class CustomMenu;
class OknoModalne;
class PlanZaznaczanie;
}
namespace cardkit {
class PrzyciskOznaczenSpecjalnychVAT;
}

namespace ksiegi {

class PlanDokumentu;

class ZmianaZaznaczonych {
public:
    static constexpr const char* TytulOznaczenia = "Zmiana oznaczenia dokumentów";
    static constexpr const char* TytulEwidencji = "Zmiana ewidencji dokumentów";
    static constexpr const char* BrakZaznaczonych = "Proszę zaznaczyć przynajmniej jeden dokument";
    static constexpr const char* RozneRejestry = "Nie można zmienić oznaczenia dokumentów dla różnych rejestrów VAT";
    static constexpr const char* PytanieOznaczenia =
        "Czy jesteś pewien, że chcesz zapisać oznaczenia dokumentu dla wszystkich zaznaczonych dokumentów?";
    static constexpr const char* PytanieEwidencji =
        "Czy jesteś pewien, że chcesz zmienić ewidencję dla wszystkich zaznaczonych dokumentów?";
    static constexpr const char* TytulZalacznikow = "Załączniki";
    static constexpr const char* BrakZalacznikow = "Brak załączników do zapisania.";
    static constexpr const char* BrakZalacznikowDoWydruku = "Brak załączników do wydrukowania.";
    static constexpr const char* WydrukZalacznikow = "DRUKUJPLIKI";

    // `lista` and `znaczniki` are the same window; it outlives this object.
    ZmianaZaznaczonych(PlanDokumentu& lista, corekit::PlanZaznaczanie& znaczniki);
    ~ZmianaZaznaczonych();   // closes a dialog still open
    ZmianaZaznaczonych(const ZmianaZaznaczonych&) = delete;
    ZmianaZaznaczonych& operator=(const ZmianaZaznaczonych&) = delete;

    // Pops up at the button a menu filled by dodajDoInne; the menu stays until the next one.
    corekit::CustomMenu& inne(gui::Kontrolka* przycisk);
    corekit::CustomMenu* menuInne() const { return menu_.get(); }
    // The four items with the number of marked documents in their captions, each disabled
    // when its condition fails; the register item only with numbered registers in use.
    void dodajDoInne(corekit::CustomMenu& menu);

    // The dialogs; false (after the message) when nothing is marked or the marked documents
    // lie in different kinds of VAT register (sales, purchase, none).
    bool edytujWiele();
    bool edytujEwidencjeWielu();
    // The writes for the current record of `a`; false when its lock was refused.
    // `typ`: TYP_FAKT, or nothing to keep each document's own.
    static bool edytujWieleZapisz(tbl::WorkArea& a, const std::string& oznaczenie, std::optional<int> typ,
                                  const cardkit::PrzyciskOznaczenSpecjalnychVAT* oznaczenia);
    static bool edytujEwidencjeWieluZapisz(tbl::WorkArea& a, std::optional<int> numer);

    // Attachments of the marked documents: all printed as one job titled "Załączniki", or
    // copied into a folder the user picks (a file of that name there is not overwritten).
    void drukujZalaczniki();
    void zapiszZalaczniki();
    std::vector<std::filesystem::path> zalacznikiZaznaczonych();

    // The dialog open now, or null.
    corekit::OknoModalne* okno() const;
    // Picks the target folder of zapiszZalaczniki; nothing when the user cancelled. Empty:
    // the desktop's folder dialog.
    inline static std::function<std::optional<std::filesystem::path>()> wyborKatalogu;

private:
    corekit::OknoModalne* otworzOkno(int wysokosc, const std::string& tytul);
    void przyciskiOkna(std::function<void()> ok);

    PlanDokumentu& lista_;
    corekit::PlanZaznaczanie& znaczniki_;
    std::unique_ptr<corekit::CustomMenu> menu_;
    std::unique_ptr<corekit::OknoModalne> okno_;
};

} // namespace ksiegi
