// Kalvero's main window: the desktop, the Program, Windows and Help menus, the tool bar
// with its indicators, the title with user and company, and the rules over child windows.
#pragma once

#include "corekit/GlowneOkno.h"
#include "corekit/ToolBar.h"
#include "corekit/ToolBarPushButton.h"
#include "corekit/ToolBarStatic.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace kalvero {

class Okno : public corekit::GlowneOkno {
public:
    // Init: teraz creates the frame at once; kolor is the colour switch of the command line.
    explicit Okno(bool teraz = true, const rt::Value& kolor = {});
    ~Okno() override;

    std::string className() const override { return "Okno"; }
    rt::Value send(std::string_view message, std::span<const rt::Value> args) override;
    bool hasMember(std::string_view message) const override;
    bool isDerivedFrom(std::string_view cls) const override;

    void Create();
    void Show();
    void DestroyOkno();
    void StworzMenu() override;

    bool Przelacz(gui::OknoBazowe& okno);
    // Closes every child whose class is one of the given class names.
    void Zamknij(const std::vector<std::string>& klasy);
    void Zamknij(const gui::OknoBazowe& okno);
    int IloscOkien() override;
    rt::Value setInputFocus() override;
    using corekit::GlowneOkno::drawingAreaResize;
    rt::Value drawingAreaResize(std::optional<gui::Size> stary, std::optional<gui::Size> nowy) override;
    int wysokoscNadObszarem() const override;

    // The buttons of the fixed group by name: bitmap, hint and the macro text they run
    // (empty for the two buttons of the documents switch, which act on the window itself).
    struct PrzyciskStaly {
        int bitmapa;
        const char* podpowiedz;
        const char* makro;
    };
    static const std::vector<PrzyciskStaly>& przyciskiStale();
    // Runs a fixed button's macro and refreshes the indicators it may have changed.
    void uruchomStaly(const std::string& makro);

    void zaladujPasekNarzedzi();
    static void uruchomZPaskaNarzedzi(const std::string& makro);
    void Aktualizuj();
    void ShowMenu();
    void HideMenu();
    void barcode(const std::string& kod);
    void ustawNotatki();
    void zmienUwzglednienieDokumentow();

    // Texts of the indicators as they are now.
    static std::string tekstOkresu();
    static std::string tekstMagazynu();
    static std::string tekstEwidencji();
    static std::string tekstNotatek();
    static std::string tytul();
    static const char* OstrzezenieONiezaksiegowanych;
    inline static std::string adresStrony = "https://www.kalvero.pl";

    // The icon library chosen by the tool-bar size (folder of the program).
    static std::filesystem::path bibliotekaIkon(bool duze);

    // Tool-bar members; replaced by every build of the bar.
    corekit::ToolBarStatic* oOkres = nullptr;
    corekit::ToolBarStatic* oMagazyn = nullptr;
    corekit::ToolBarStatic* oEwidencja = nullptr;
    corekit::ToolBarStatic* oNotatki = nullptr;
    corekit::ToolBarStatic* oUwzgledniajDokumentyWykrzyknik = nullptr;
    corekit::ToolBarPushButton* oUwzgledniajDokumentyNiezaksiegowane = nullptr;
    corekit::ToolBarStatic* oUwzgledniajDokumentyPlus = nullptr;
    corekit::ToolBarPushButton* oUwzgledniajDokumentyZaksiegowane = nullptr;
    bool lPokazanoPowiadomienieDotyczaceDokumentowNiezaksiegowanych = false;
    corekit::ToolBar* oToolbar = nullptr;
    corekit::ToolBarPushButton* oToolbarEditButton = nullptr;

    // The function buttons of the bar, in order (tests and the shortcuts read them).
    std::vector<corekit::ToolBarPushButton*> przyciskiFunkcji() const;

    std::unique_ptr<corekit::CustomMenu> oMenuProgram;
    std::unique_ptr<corekit::CustomMenu> oMenuPomoc;

private:
    bool teraz_ = true;
};

} // namespace kalvero
