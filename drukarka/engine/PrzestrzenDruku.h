// The presentation space of a printout and the drawing surface that every drawing function
// uses. Device units are tenths of a millimetre with y upward from the bottom-left corner of
// the sheet; print units are the logical units of one page (origin at the bottom left of the
// print area), turned into device units through the six print-area variables.
// Drawing goes to the extended device `oDruk` when it is set (printer back-end or PDF file),
// otherwise to the presentation space `PrzestrzenDruku` (preview pages or the printer).
// Fonts: every family prints in Liberation Sans (metric-compatible with the usual office
// fonts), so measuring and wrapping give the same results on every machine.
#pragma once

#include "runtime/Value.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

class QPicture;
class QPaintDevice;

namespace drukarka {

class StronaDruku;

// A point in device units.
struct PunktDruku {
    double x = 0;
    double y = 0;
};

// Font settings of one text call, in device units.
struct CzcionkaDruku {
    std::string familyName;   // the print font (CZCIONKAWYDRUKOW); see the note on fonts above
    double height = 0;        // character height
    double width = 0;         // average character width; 0 or less: the family's own
    bool bold = false;
    int codePage = 0;         // kept for callers; texts are UTF-8 throughout
};

// Corner points of a text's box: upper left, lower left, upper right, lower right, and a
// fifth point (the end of the text on its baseline).
using RamkaTekstu = std::array<PunktDruku, 5>;

// Colour numbers: 1 and -2 black, 0 white, 15 grey (128, 128, 128), 2..14 the usual
// sixteen-colour palette; a number of 16 or more is an RGB value r + 256 g + 65536 b.
unsigned kolorRGB(int kolor);

// The drawing operations shared by the presentation space and the extended devices.
// Points are device units. Queries work in every pass; drawing in the counting pass of a
// printer draws nothing.
class PowierzchniaDruku {
public:
    virtual ~PowierzchniaDruku() = default;
    virtual void GraSetColor(int pierwszy = 1, int tlo = -2) = 0;
    virtual void GraSetFont(const CzcionkaDruku& f) = 0;
    virtual RamkaTekstu GraQueryTextBox(const std::string& tekst) = 0;
    virtual void GraStringAt(PunktDruku p, const std::string& tekst) = 0;   // baseline start
    virtual void GraLine(PunktDruku od, PunktDruku do_) = 0;
    virtual void GraBox(PunktDruku od, PunktDruku do_, int wypelnienie = 2) = 0;  // 1 fills
};

// The presentation space of one pass. Created by the driver on the preview device
// (UrzadzenieDoPodgladu) or on the printer, with the six-number paper-size array as page
// size; destroyed at the end of the pass. Draw mode 1 draws at once onto the page of the
// device it stands on; draw mode 2 only records into the open graphic segment (one segment
// per preview page), which the preview replays.
class PrzestrzenDruku : public rt::Object, public PowierzchniaDruku {
public:
    enum class Urzadzenie { Podglad, Drukarka };

    // aPapier: {paper width, paper height, left, bottom, right, top}.
    PrzestrzenDruku(Urzadzenie urzadzenie, std::vector<double> aPapier);
    ~PrzestrzenDruku() override;

    std::string className() const override { return "XbpPresSpace"; }
    rt::Value send(std::string_view message, std::span<const rt::Value> args) override;
    bool hasMember(std::string_view message) const override;

    Urzadzenie urzadzenie() const { return urzadzenie_; }
    const std::vector<double>& papier() const { return papier_; }
    void configure(std::vector<double> aPapier);
    void destroy();
    bool zniszczona() const { return zniszczona_; }

    // GRASEGDRAWMODE, GRASEGOPEN, GRASEGCLOSE.
    void GRASEGDRAWMODE(int tryb);
    int trybRysowania() const { return tryb_; }
    int GRASEGOPEN();                     // handle of the new segment (1-based)
    void GRASEGCLOSE();                   // closes the open one; nothing when none is open
    bool segmentOtwarty() const { return otwarty_ >= 0; }
    int liczbaSegmentow() const;
    // The recorded page of a segment (1-based handle); null for an unknown handle.
    const StronaDruku* segment(int uchwyt) const;
    // The segment replayed as a picture in device units (y downward, 0.1 mm per unit).
    QPicture obrazSegmentu(int uchwyt) const;

    // Drawing in device units (PowierzchniaDruku). In draw mode 1 on the printer drawing
    // goes to the printer's page; in mode 2 into the open segment (nowhere when none).
    void GraSetColor(int pierwszy = 1, int tlo = -2) override;
    void GraSetFont(const CzcionkaDruku& f) override;
    RamkaTekstu GraQueryTextBox(const std::string& tekst) override;
    void GraStringAt(PunktDruku p, const std::string& tekst) override;
    void GraLine(PunktDruku od, PunktDruku do_) override;
    void GraBox(PunktDruku od, PunktDruku do_, int wypelnienie = 2) override;

    // The printer device of a space made on the printer: document and pages. Page breaks
    // outside an open document have no effect.
    void startDoc(const std::string& nazwa);
    void endDoc();
    void startPage();
    void endPage();
    void newPage();
    void setOrientation(int orientacja);
    bool dokumentOtwarty() const;

private:
    StronaDruku* cel();    // where drawing goes now, or null

    Urzadzenie urzadzenie_;
    std::vector<double> papier_;
    int tryb_ = 1;
    bool zniszczona_ = false;
    std::vector<std::shared_ptr<StronaDruku>> segmenty_;
    int otwarty_ = -1;
    struct Drukarka;
    std::unique_ptr<Drukarka> drukarka_;
    CzcionkaDruku czcionka_;
    int kolor_ = 1;
};

// Where drawing goes now: `oDruk` when set, else `PrzestrzenDruku`. Throws rt::Error when
// neither exists (a drawing call outside a printout).
PowierzchniaDruku& biezacaPowierzchnia();

// Print units to device units and back, through the print-area variables.
PunktDruku doUrzadzenia(double x, double y);
double szerokoscNaUrzadzenie(double w);
double wysokoscNaUrzadzenie(double h);
PunktDruku zUrzadzenia(PunktDruku p);
double szerokoscZUrzadzenia(double w);
double wysokoscZUrzadzenia(double h);

// Text measuring in device units with a font, independent of any device (the same on the
// screen, the printer and in a PDF): width of the text, and its height (ascent + descent).
double zmierzSzerokosc(const CzcionkaDruku& f, const std::string& tekst);
double zmierzWysokosc(const CzcionkaDruku& f);
// The box of the text so measured, its lower left corner at the origin.
RamkaTekstu zmierzRamke(const CzcionkaDruku& f, const std::string& tekst);

// Simple drawing in print units for callers that need no more. Each draws only while
// `DrukarkaPisz` is true; a failure is recorded in the job (ZadanieDruku) and not thrown.
enum class Wyrownanie { Lewo = 0, Prawo = 1, Srodek = 2 };
struct StylTekstu {
    double wysokosc = 40;                 // line height in print units; font 0.9 of it
    bool pogrubienie = false;
    int kolor = 1;
    Wyrownanie wyrownanie = Wyrownanie::Lewo;
};
// The text in the box that starts at x and is `szerokosc` wide, baseline one fifth of the
// line height above y.
void rysujTekst(double x, double y, double szerokosc, const std::string& tekst, const StylTekstu& styl = {});
// Width of the text in print units at the style's line height (drawn or not).
double szerokoscTekstu(const std::string& tekst, const StylTekstu& styl = {});
// Height of one line of text (ascent + descent) in print units.
double wysokoscTekstu(const StylTekstu& styl = {});
void rysujLinie(double x1, double y1, double x2, double y2, int kolor = 1);
void rysujProstokat(double x1, double y1, double x2, double y2, bool wypelnij = false, int kolor = 1);

} // namespace drukarka
