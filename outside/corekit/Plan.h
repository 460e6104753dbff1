// List window: a browser over one table (Przegladarka), a button bar (Ramka) and a band
// of Odleglosc kept free above the browser. The subclass, after Init() answered true,
// makes the browser and the bar, gives oOknoEdycji (how to make its editor) and shows it;
// nowy/edytuj open that editor with (title, WorkSpace, record or 0, this).
#pragma once

#include "corekit/OknoEdycji.h"
#include "corekit/Odswiezalny.h"
#include "corekit/ProstaPrzegladarka.h"
#include "corekit/RamkaPrzyciskow.h"
#include "gui/OknoBazowe.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace corekit {

class Plan : public gui::OknoBazowe, public Odswiezalny {
public:
    using FabrykaEdycji =
        std::function<std::unique_ptr<OknoEdycji>(const std::string& tytul, int workSpace, long rekord, Plan* plan)>;

    Plan();
    ~Plan() override;

    // Sets the window up; false when the same list (class and title) is open already: that
    // one is brought to the front and no window is made.
    virtual bool Init(gui::Kontrolka* rodzic, gui::Size rozmiar, const std::string& tytul, int zarezerwowane = 0,
                      const rt::Value& pomoc = {});

    // Editors made by oOknoEdycji and initialised here; null when none opened.
    virtual OknoEdycji* nowy(const std::string& tytul);
    virtual OknoEdycji* edytuj(const std::string& tytul);    // the current record; null at eof
    virtual OknoEdycji* podglad(const std::string& tytul);   // the current record, read only
    virtual void drukuj() {}
    // The editor opened last; valid until the next one opens or the list is deleted.
    OknoEdycji* oknoEdycji() const { return edytory_.empty() ? nullptr : edytory_.back().get(); }

    void show() override;
    void setInputFocus();
    void odswiezPoZapisie(std::uint32_t rekord) override;
    // Lays out the bar along the bottom and the browser above it, up to the free band.
    void drawingAreaResize() override;

    ProstaPrzegladarka* Przegladarka = nullptr;
    RamkaPrzyciskow* Ramka = nullptr;
    int WorkSpace = 0;
    FabrykaEdycji oOknoEdycji;
    std::string cTabela;
    std::string cOpcje;
    int Odleglosc = 0;
    rt::Value helpLink;

protected:
    OknoEdycji* otworzEdycje(const std::string& tytul, long rekord);

private:
    std::vector<std::unique_ptr<OknoEdycji>> edytory_;
    int yPrzegladarki_ = -1;
};

} // namespace corekit
