// One page as a list of drawing steps in device units, and the sink that sends finished
// pages to a paged device (a PDF file or a printer). Every output records its page first
// and sends it whole at the page break: the same page can then be replayed on the preview,
// or split over two sheets for the two-sheet layout, without drawing it twice.
#pragma once

#include "drukarka/engine/PrzestrzenDruku.h"

#include <memory>
#include <string>
#include <vector>

class QPainter;
class QPagedPaintDevice;
class QPicture;

namespace drukarka {

class StronaDruku {
public:
    enum class Rodzaj { Kolor, Czcionka, Napis, Linia, Prostokat };
    struct Krok {
        Rodzaj rodzaj = Rodzaj::Kolor;
        unsigned rgb = 0;
        CzcionkaDruku czcionka;
        PunktDruku a;
        PunktDruku b;
        std::string tekst;
        int wypelnienie = 2;
    };

    // Sheet size in device units (the page's width and height as laid out).
    StronaDruku(double szerokosc = 2110, double wysokosc = 2960);

    double szerokosc() const { return szerokosc_; }
    double wysokosc() const { return wysokosc_; }
    void ustawRozmiar(double szerokosc, double wysokosc);
    // No text, line or box was drawn.
    bool pusta() const;
    const std::vector<Krok>& kroki() const { return kroki_; }
    // The texts drawn, in order, one per line (for checks and traces).
    std::string teksty() const;

    void kolor(unsigned rgb);
    void czcionka(const CzcionkaDruku& f);
    void napis(PunktDruku p, const std::string& tekst);
    void linia(PunktDruku a, PunktDruku b);
    void prostokat(PunktDruku a, PunktDruku b, int wypelnienie);

    // Replays the page onto a painter whose unit is one device pixel, `pikseli` pixels per
    // tenth of a millimetre, y downward from the top of the sheet. Device x is shifted left
    // by `przesuniecie`; when doX > odX only what lies in [odX, doX) of the page (before
    // the shift) is drawn.
    void odtworz(QPainter& p, double pikseli, double przesuniecie = 0, double odX = 0, double doX = 0) const;
    // The page as a picture, 96 pixels per inch.
    QPicture obraz() const;

private:
    double szerokosc_;
    double wysokosc_;
    std::vector<Krok> kroki_;
};

// Sends finished pages to a paged device: each page gets its own size and orientation.
// With the two-sheet layout (PRZYGOTUJPOLEWYDRUKU gave true) every page goes out as two
// sheets, the second holding what lies beyond the first sheet's printable width.
class WyjscieStron {
public:
    explicit WyjscieStron(QPagedPaintDevice* urzadzenie);
    ~WyjscieStron();
    WyjscieStron(const WyjscieStron&) = delete;
    WyjscieStron& operator=(const WyjscieStron&) = delete;

    // False when the device could not be opened for painting.
    bool wyslij(const StronaDruku& strona);
    // Ends the document; false when the device reported a failure.
    bool zakoncz();
    int wyslaneArkusze() const { return arkusze_; }

private:
    bool arkusz(const StronaDruku& s, double przesuniecie, double odX, double doX);
    QPagedPaintDevice* urzadzenie_;
    std::unique_ptr<QPainter> painter_;
    int arkusze_ = 0;
};

// The two-sheet layout in force: set by PRZYGOTUJPOLEWYDRUKU for the printout that follows.
struct UkladNaDwoch {
    bool wlaczony = false;
    double szerokoscArkusza = 0;   // printable width of one sheet
    double marginesLewy = 0;
    double marginesPrawy = 0;
};
UkladNaDwoch ukladNaDwoch();
void ustawUkladNaDwoch(const UkladNaDwoch& u);

} // namespace drukarka
