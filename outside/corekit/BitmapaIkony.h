// The one table of the program's pictures by resource number: every number that a button,
// a tool bar, the function catalogue or a wizard names maps to an icon of the free "breeze"
// theme installed with the system (/usr/share/icons). A number missing from the table gets
// the fallback icon, so no picture is ever a drawn placeholder.
#pragma once

#include <QIcon>
#include <QPixmap>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace corekit {

class BitmapaIkony {
public:
    // Buttons, tool bars and the function catalogue share one numbering; the wizards'
    // side pictures have their own.
    enum class Rodzaj { Ikona, Rysunek };

    struct Wpis {
        int numer;
        const char* nazwa;   // icon name in the theme
        const char* opis;    // what the number stands for in the program
    };

    static const std::vector<Wpis>& tabela(Rodzaj r = Rodzaj::Ikona);
    // The icon used for a number the table does not know.
    static constexpr const char* Zastepcza = "unknown";
    // The number of a catalogue row that names no picture: it shows the fallback icon
    // (0 itself is the empty picture).
    static int numerFunkcji(int image) { return image > 0 ? image : -1; }

    static bool znana(int numer, Rodzaj r = Rodzaj::Ikona);
    // The theme name of the number; the fallback for an unknown number, empty for 0
    // (resource 0 is the empty picture).
    static std::string nazwa(int numer, Rodzaj r = Rodzaj::Ikona);

    // The theme that fits the application's palette: "breeze-dark" on a dark window
    // colour, else "breeze". `ciemne` chooses for a background of its own (a dark tool
    // bar on a light palette).
    static std::string motyw(std::optional<bool> ciemne = std::nullopt);
    // The icon file of a theme name in the theme (or in "breeze", which the dark theme
    // inherits), searching the usual sizes; empty when none is installed.
    static std::filesystem::path plik(const std::string& nazwa, const std::string& motyw = "breeze");
    static std::filesystem::path plikNumeru(int numer, Rodzaj r = Rodzaj::Ikona,
                                            std::optional<bool> ciemne = std::nullopt);

    // The icon of the number in the current theme; a null icon for 0 and when not even
    // the fallback is installed.
    static QIcon ikona(int numer, Rodzaj r = Rodzaj::Ikona, std::optional<bool> ciemne = std::nullopt);
    static QPixmap obraz(int numer, int bok = 24, Rodzaj r = Rodzaj::Ikona,
                         std::optional<bool> ciemne = std::nullopt);
};

} // namespace corekit
