// The user's tool-bar list in the settings store "Pasek Narzedzi": section "Pasek Narzędzi",
// keys "Przycisk 1", "Przycisk 2", ... without gaps; the first empty key ends the list.
#pragma once

#include "corekit/Ustawienia.h"

#include <memory>
#include <string>
#include <vector>

namespace kalvero {

class PasekNarzedzi {
public:
    static constexpr const char* Magazyn = "Pasek Narzedzi";
    static constexpr const char* Sekcja = "Pasek Narzędzi";
    static constexpr const char* Separator = "Separator";

    static std::shared_ptr<corekit::MagazynUstawien> ini();
    static std::string klucz(int n);
    // The entry limit (Opcje:maxIloscIkonPaskaNarzedzi).
    static int limit();

    // Entries 1.. up to the limit, stopping at the first empty one.
    static std::vector<std::string> odczytaj();
    // The whole list: keys 1..min(count, limit), empty text to every further key up to the
    // limit; keys beyond the limit are left alone. Saved.
    static void zapisz(const std::vector<std::string>& lista);
    // The first empty key within the limit gets the name; a full list stays. Saved.
    static void dodaj(const std::string& nazwa);
    // The first entry equal to the name leaves the list, which stays contiguous. Saved.
    static void usun(const std::string& nazwa);
};

} // namespace kalvero
