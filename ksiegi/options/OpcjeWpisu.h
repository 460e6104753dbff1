// Options of entering and importing documents: the whole set (`OpcjeWpisu`) and the part
// for revenue or cost documents (`OpcjeWpisuTypu`), kept in the section
// "ImportowanieDokumentow" of Ustawienia.ini in the data root, and the cost-or-revenue rule
// `CzyKoszt`. The classes show nothing; the option pages and importers that use them are
// elsewhere.
//
// Use: a reader loads an IniFile from plikUstawien(), makes an OpcjeWpisu and calls
// CzytajZINI; a writer loads a second IniFile from the same path, calls ZapiszDoINI and
// saves it (IniFile writes a temporary file and renames it over the old one). wczytaj()
// and zapisz() do exactly that. The classes themselves never load or save a file.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace corekit {
class IniFile;
}

namespace ksiegi {

class OpcjeWpisuTypu {
public:
    static constexpr const char* SEKCJA = "ImportowanieDokumentow";

    OpcjeWpisuTypu() { Init(); }
    explicit OpcjeWpisuTypu(bool lKoszt) { UstawPodstawowe(lKoszt); }

    int nKontoKsiegowe = 0;
    std::string cPreferowaneKonto;
    bool lDomyslneKontoWazniejszeOdKontaDokumentu = false;
    std::string cOznaczenieVATZKontaKsiegowego;
    std::string cDataKsiegowania;
    std::string cMiesiacZaliczeniaDoVAT;
    std::string cDataZdarzeniaGospodarczego;
    std::string cTypTransakcji;
    std::string cOpisZdarzeniaGospodarczego;
    std::string cOpisZdarzeniaGospodarczegoZrodlo;
    int nKolumna = 14;
    int nRejestr = 5;
    std::string cWprowadzanieKolumny;
    std::string cWprowadzanieRejestru;

    // The cost defaults.
    OpcjeWpisuTypu& Init();
    // Older keys (no type name, "MiesiacKsiegowania", "DomyslnaKolumnaKosztow") first,
    // then the keys of the type, which win.
    OpcjeWpisuTypu& CzytajZINI(const corekit::IniFile& oIni, bool lKoszt);
    const OpcjeWpisuTypu& ZapiszDoINI(corekit::IniFile& oIni, bool lKoszt) const;
    // A new part with the cost defaults: nothing is carried over.
    OpcjeWpisuTypu StworzKopie() const { return OpcjeWpisuTypu(); }
    // Removes the older keys without a type name (not "OznaczenieVATZKontaKsiegowego").
    static void UsunNieuzywaneZINI(corekit::IniFile& oIni);
    // Every member to the default of its type; unset counts as a cost.
    OpcjeWpisuTypu& UstawPodstawowe(std::optional<bool> lKoszt = std::nullopt);
    static std::string NazwaTypu(bool lKoszt) { return lKoszt ? "Koszt" : "Przychod"; }

private:
    OpcjeWpisuTypu& CzytajZINICzesc(const corekit::IniFile& oIni, const std::string& typ);
};

class OpcjeWpisu {
public:
    OpcjeWpisu() { Init(); }

    bool lKsiegujWiele = true;
    std::optional<bool> lVatObnizony;   // unset: ask each time
    std::string cDodawajKontrahentow;
    bool lSprawdzajZawszeNIPKontrahenta = true;
    bool lUzupelniajBrakujacyKSEF = true;
    bool lImportujPKPIR = true;
    bool lImportujVAT = true;
    std::string cJPKVATNPN0Jako;
    std::string cJPKFAkursWgDnia;
    int nJPKFAtransakcjaNiePodlega = 0;
    bool lImportujTenSamDokument = false;
    bool lUnikajKodPL = false;
    OpcjeWpisuTypu oPrzychod{false};
    OpcjeWpisuTypu oKoszt{true};

    OpcjeWpisu& Init();
    OpcjeWpisu& CzytajZINI(const corekit::IniFile& oIni);
    const OpcjeWpisu& ZapiszDoINI(corekit::IniFile& oIni) const;
    // True for a cost document, false for revenue. Registers decide first (when VAT import
    // is on), then KPiR columns (when KPiR import is on and the company keeps the book),
    // then the account's own column and register from KONTA; otherwise `domyslnie`.
    bool CzyKoszt(std::optional<int> konto, std::optional<int> kolumna, std::optional<int> rejestr,
                  std::optional<bool> domyslnie = std::nullopt) const;
    // A new set with the defaults that keeps only `lVatObnizony`.
    OpcjeWpisu StworzKopie() const;

    // The settings file: Ustawienia.ini in the data root (`KatalogKorzenia`).
    static std::filesystem::path plikUstawien();
    // The reader's four steps on plikUstawien().
    static OpcjeWpisu wczytaj();
    // The writer's steps: load, ZapiszDoINI, save (temporary file and rename).
    void zapisz() const;

private:
    static void ZapiszPytanieTakNie(corekit::IniFile& oIni, const std::string& klucz, std::optional<bool> wartosc);
    static std::optional<bool> CzytajPytanieTakNie(const corekit::IniFile& oIni, const std::string& klucz);
};

} // namespace ksiegi
