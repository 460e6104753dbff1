// A drawing device for the text and line tests: it records every call and measures a text
// as its count of characters times the selected font's average width, so that widths,
// breaks and narrowing are exact numbers. It can be told to fail on a given call.
#pragma once

#include "drukarka/engine/PrzestrzenDruku.h"
#include "drukarka/engine/StanDruku.h"
#include "drukarka/engine/ZadanieDruku.h"
#include "runtime/Error.h"
#include "runtime/Zmienne.h"

#include <memory>
#include <string>
#include <vector>

namespace drukarka::test {

class Rejestrator : public rt::Object, public PowierzchniaDruku {
public:
    struct Napis {
        PunktDruku p;
        std::string tekst;
        CzcionkaDruku czcionka;
        int kolor;
    };
    struct Odcinek {
        PunktDruku od, do_;
        int kolor;
        int wypelnienie;   // 0 for a line
    };

    std::string className() const override { return "Rejestrator"; }

    void GraSetColor(int pierwszy, int tlo) override
    {
        kolor = pierwszy;
        tloKoloru = tlo;
        ++ustawieniaKoloru;
    }
    void GraSetFont(const CzcionkaDruku& f) override { czcionka = f; }
    RamkaTekstu GraQueryTextBox(const std::string& tekst) override
    {
        if (++pomiary == bladPrzyPomiarze) throw rt::Error("pomiar nie powiódł się");
        const double w = static_cast<double>(znaki(tekst)) * czcionka.width;
        const double h = czcionka.height;
        return {PunktDruku{0, h}, PunktDruku{0, 0}, PunktDruku{w, h}, PunktDruku{w, 0}, PunktDruku{w, 0}};
    }
    void GraStringAt(PunktDruku p, const std::string& tekst) override
    {
        if (static_cast<int>(napisy.size()) + 1 == bladPrzyNapisie) throw rt::Error("urządzenie odmówiło");
        napisy.push_back({p, tekst, czcionka, kolor});
    }
    void GraLine(PunktDruku od, PunktDruku do_) override { odcinki.push_back({od, do_, kolor, 0}); }
    void GraBox(PunktDruku od, PunktDruku do_, int wypelnienie) override
    {
        odcinki.push_back({od, do_, kolor, wypelnienie});
    }

    static std::size_t znaki(const std::string& s)
    {
        std::size_t n = 0;
        for (unsigned char c : s)
            if ((c & 0xC0) != 0x80) ++n;
        return n;
    }

    std::vector<Napis> napisy;
    std::vector<Odcinek> odcinki;
    CzcionkaDruku czcionka;
    int kolor = 0;
    int tloKoloru = 0;
    int ustawieniaKoloru = 0;
    int pomiary = 0;
    int bladPrzyPomiarze = 0;   // the n-th measurement throws (0: never)
    int bladPrzyNapisie = 0;    // the n-th text throws (0: never)
};

// Print units equal device units, the recorder is `oDruk`, the page is printed, and the job
// has no failures yet.
inline std::shared_ptr<Rejestrator> przygotujRejestrator()
{
    auto& z = rt::Zmienne::instance();
    z.clear();
    auto r = std::make_shared<Rejestrator>();
    z.set("oDruk", rt::Value(std::static_pointer_cast<rt::Object>(r)));
    z.set("DrukarkaPisz", true);
    StanDruku::ustawPole({0, 0, 2100, 2970, 2100, 2970});
    ZadanieDruku::wyczysc();
    return r;
}

} // namespace drukarka::test
