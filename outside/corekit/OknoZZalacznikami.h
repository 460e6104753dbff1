// Attachments of a record window: the files filed under a document's identifier in the
// year's attachment store <data root>/<year, or "Dokumenty" before 2021>/<kind>/, each
// stored as safe(identifier) + hypen + safe(file name). A mixin beside OknoEdycji: the
// editor calls dodajZalaczniki once its form is built. Preview of images is not built here.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace gui {
class Kontrolka;
}

namespace corekit {

class OknoEdycji;

class OknoZZalacznikami {
public:
    virtual ~OknoZZalacznikami() = default;

    // Binds the window, the kind of document ("Dokument ksiegowy") and the block that gives
    // the current identifier; with `przycisk` a small button on the window adds a file
    // (a file dialog, only when messages are shown to a user) and lists the attachments.
    void dodajZalaczniki(OknoEdycji& okno, const std::string& opis, bool przycisk,
                         std::function<std::string()> identyfikator);
    // Opens the first attachment with the desktop's handler; false when there is none or
    // no display. Never through a shell.
    bool pokazZalacznik();
    bool saZalaczniki() const;
    // Files the attachments of `stary` under the current identifier (or `nowy`). True when
    // nothing had to move or everything moved; false (reported, nothing moved) when the new
    // identifier is empty or unsafe, or a file of that name is already there.
    bool zmianaIdentyfikatora(const std::string& stary);
    bool zmianaIdentyfikatora(const std::string& stary, const std::string& nowy);
    // Copies the file into the store under the current identifier; false (reported) when
    // there is no identifier yet, it is unsafe, or the copy failed.
    bool dodajPlik(const std::string& sciezka);
    std::vector<std::string> pliki() const;   // full paths, by name
    std::string identyfikator() const;
    // The small button made by dodajZalaczniki; null without one.
    gui::Kontrolka* przyciskZalacznikow() const { return przycisk_; }

    int nRok = 0;   // 0: the open accounting year (RokKsiegowy)

    // Class operations of the store.
    static inline const std::string hypen = "#";
    // The text as one file-name component: letters, digits and " ._-" stay, every other
    // byte becomes %XX (so "%" and hypen never stand for themselves and two texts never
    // share a safe form); "." and ".." are encoded too.
    static std::string safe(const std::string& tekst);
    // An identifier is refused when it is empty after trimming or holds control characters.
    static bool identyfikatorPoprawny(const std::string& identyfikator);
    static std::filesystem::path nazwaKataloguFunkcja(int rok, const std::string& opis);
    // The store folder + safe(identifier): the prefix of the document's stored names.
    static std::filesystem::path nazwaPlikuFunkcja(const std::string& identyfikator, int rok,
                                                   const std::string& opis);
    static std::vector<std::string> zalaczniki(const std::string& opis, const std::string& identyfikator, int rok);
    static bool czyIstniejaZalaczniki(const std::string& opis, const std::string& identyfikator, int rok = 0);
    static bool usunWszystkieZalaczniki(const std::string& opis, const std::string& identyfikator, int rok = 0);
    // The book documents' kind.
    static bool istniejaZalaczniki(const std::string& identyfikator, int rok = 0);
    static bool usunZalaczniki(const std::string& identyfikator, int rok = 0);

protected:
    // The file chosen in the dialog; overridable for a window that picks otherwise.
    virtual std::string wybierzPlik();
    void pokazListe();

private:
    int rok() const;
    OknoEdycji* okno_ = nullptr;
    gui::Kontrolka* przycisk_ = nullptr;   // owned by the window
    std::string opis_ = "Dokument ksiegowy";
    std::function<std::string()> identyfikator_;
};

} // namespace corekit
