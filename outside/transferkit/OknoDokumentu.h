// The shared end of the transfer and cash editors: OK checks the document the window
// shows and enters it into the process's list; the window's end (OK or cancel) runs
// bNaKoniec exactly once.
#pragma once

#include "gui/OknoBazowe.h"
#include "gui/Zdarzenie.h"
#include "runtime/Messages.h"

#include <memory>
#include <string>
#include <vector>

namespace transferkit {

// Dokument needs `std::string sprawdz() const` (empty: the document can be entered).
template <class Dokument>
class OknoDokumentu : public gui::OknoBazowe {
public:
    using gui::OknoBazowe::OknoBazowe;

    // Made, shown at once, and handed to itself: the window deletes itself after it ends.
    template <class Okno>
    static Okno* otworzOkno(const std::string& tytul)
    {
        auto okno = std::make_unique<Okno>(tytul);
        okno->create();
        okno->show();
        return static_cast<Okno*>(gui::OknoBazowe::samodzielne(std::move(okno)));
    }

    // OK: false (and the reason shown) when the document cannot be entered.
    bool zatwierdz()
    {
        const Dokument d = odczytaj();
        if (const std::string blad = d.sprawdz(); !blad.empty()) {
            rt::NIEPOWODZENIE(blad);
            return false;
        }
        lista().push_back(d);
        destroy();
        return true;
    }
    void anuluj() { destroy(); }
    void destroy() override
    {
        const bool pierwszy = !koniec_;
        koniec_ = true;
        gui::OknoBazowe::destroy();
        if (pierwszy)
            bNaKoniec();
    }

    gui::Zdarzenie bNaKoniec;   // when the window ends, either way

    // Documents entered in this process, oldest first.
    static const std::vector<Dokument>& wprowadzone() { return lista(); }
    static void wyczyscWprowadzone() { lista().clear(); }

protected:
    virtual Dokument odczytaj() const = 0;
    void zamknij() override { anuluj(); }

private:
    static std::vector<Dokument>& lista()
    {
        static std::vector<Dokument> l;
        return l;
    }
    bool koniec_ = false;
};

} // namespace transferkit
