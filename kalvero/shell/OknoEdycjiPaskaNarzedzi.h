// Editor of the tool-bar list "Edycja paska narzędzi": functions from FUNKCJE and
// separators added, moved and deleted in a flat tree; OK writes the list and the main
// window rebuilds its tool bar.
#pragma once

#include "corekit/CustomMenu.h"
#include "corekit/OknoModalne.h"
#include "corekit/TreeViewScalable.h"

#include <memory>
#include <string>

namespace corekit {
class ProstaPrzegladarka;
}

namespace kalvero {

class OknoEdycjiPaskaNarzedzi : public corekit::OknoModalne {
public:
    static constexpr const char* KomunikatLimitu = "Osiągnięto maksymalną liczbę ikon na pasku narzędzi.";

    // Builds the dialog, loads the stored list and shows it.
    OknoEdycjiPaskaNarzedzi();
    ~OknoEdycjiPaskaNarzedzi() override;

    bool dodaj();
    bool wstaw(const std::string& nazwa, const std::string& makro, int bitmapa, bool ladowanie = false);
    bool przesunWGore();
    bool przesunWDol();
    bool usun();
    bool zapisz();
    int maxIlosc() const;
    int ilosc() const;

    corekit::TreeViewScalable* oTree = nullptr;
    // The function picker while it is open.
    corekit::OknoModalne* wybor() const { return wybor_.get(); }
    corekit::ProstaPrzegladarka* przegladarkaWyboru() const { return przegladarka_; }

    // The add button's menu with its single entry "~Edytuj".
    static void dodajUsun(gui::Kontrolka* przycisk);
    static corekit::CustomMenu* menuDodajUsun();
    static void dodajElement(const std::string& nazwa);
    static void usunElement(const std::string& nazwa);

private:
    void zamknijWybor(bool zatwierdz);
    std::unique_ptr<corekit::OknoModalne> wybor_;
    corekit::ProstaPrzegladarka* przegladarka_ = nullptr;
    int obszarWyboru_ = 0;
    int obszarPoprzedni_ = 0;
};

} // namespace kalvero
