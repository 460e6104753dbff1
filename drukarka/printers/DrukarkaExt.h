// The extended output device: one class over two back-ends, the printer back-end (a system
// printer through CUPS) and the native PDF back-end (a PDF file). Drawing is recorded page by
// page and sent whole at each page break (WyjscieStron). Failures of the back-end are written
// to the diagnostics trace only, as the callers expect; `bledy()` keeps them for the job.
#pragma once

#include "drukarka/engine/PrzestrzenDruku.h"
#include "drukarka/printers/ObiektDrukarki.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace drukarka {

class StronaDruku;
class WyjscieStron;

// The font record of the extended device: width, height, familyName, bold, codePage.
using DrukarkaExtFont = CzcionkaDruku;

class DrukarkaExt : public ObiektDrukarki, public PowierzchniaDruku {
public:
    enum class Zaplecze { Pdf = 1, Drukarka = 3 };

    explicit DrukarkaExt(Zaplecze zaplecze);
    ~DrukarkaExt() override;

    std::string className() const override { return "DrukarkaExt"; }
    bool isDerivedFrom(std::string_view cls) const override;

    Zaplecze zaplecze() const { return zaplecze_; }

    // Printer back-end: the printer of that name. PDF back-end: the file to write.
    void create(const std::string& nazwa) override;
    void Create(const std::string& nazwa) { create(nazwa); }
    std::string devName() const override { return devName_; }
    static std::string GetDefaultPrinterName();
    static std::vector<std::string> ListPrinters();
    std::vector<std::string> list() const override { return ListPrinters(); }
    bool IsVellum() const { return false; }

    void setNumCopies(int kopie) override;
    int setOrientation(std::optional<int> orientacja) override;
    std::vector<double> paperSize() override;
    int printerStatus() override;

    // Documents and pages.
    void StartPrinting(const std::string& nazwa);
    void EndPrinting();
    // Begins a new page; nothing while the current page is still empty (its size is then
    // updated), and nothing on a printer in the counting pass.
    void NewPage(int papier, int orientacja, double dlugosc, double szerokosc);
    void Font(const std::string& nazwa, const std::string& stronaKodowa);
    // Ends the PDF document (PDF back-end); `otworz` is not used here: opening is the
    // caller's (DrukarkaZakonczPDF).
    void EndPDF(bool otworz);
    bool zakonczony() const { return zakonczony_; }

    // Drawing (device units); nothing is drawn in the counting pass, queries still work.
    void GraSetColor(int pierwszy = 1, int tlo = -2) override;
    void GraSetFont(const CzcionkaDruku& f) override;
    RamkaTekstu GraQueryTextBox(const std::string& tekst) override;
    void GraStringAt(PunktDruku p, const std::string& tekst) override;
    void GraLine(PunktDruku od, PunktDruku do_) override;
    void GraBox(PunktDruku od, PunktDruku do_, int wypelnienie = 2) override;

    // Sheets sent to the output so far; pages with anything drawn.
    int wyslaneArkusze() const;
    int stronyZTrescia() const { return stronyZTrescia_; }
    // Back-end failures of this device (also traced).
    const std::vector<std::string>& bledy() const { return bledy_; }
    const std::filesystem::path& plik() const { return plik_; }

private:
    bool rysujeTeraz() const;
    void blad(const std::string& tekst);
    bool otworzWyjscie();
    void wyslijStrone();

    Zaplecze zaplecze_;
    std::string devName_;
    std::filesystem::path plik_;
    int orientacja_ = 1;
    int kopie_ = 1;
    bool dokument_ = false;
    bool zakonczony_ = false;
    int stronyZTrescia_ = 0;
    CzcionkaDruku czcionka_;
    std::unique_ptr<StronaDruku> strona_;
    struct Wyjscie;
    std::unique_ptr<Wyjscie> wyjscie_;
    std::vector<std::string> bledy_;
};

} // namespace drukarka
