// Where Kalvero finds its program files and its data: the program folder (`Rejestruj`)
// and the data paths of each data mode (`odswiezSciezki`).
#pragma once

#include <filesystem>

namespace kalvero {

class Sciezki {
public:
    // Makes KatalogProgramu and the current folder the installation folder: the current
    // folder when the program file lies there, else "InstPath" of the registry key
    // Software\Kalvero, else the folder of the running program file. Then the paths.
    static void Rejestruj();
    // Derives KatalogKorzenia, KatalogDanych, KatalogCorekit and KatalogOfficekit from
    // KatalogProgramu and the data mode (network, cloud, accounting office, local, tested
    // in that order); the year folder of KatalogDanych is carried over to the new root.
    static void odswiezSciezki();

    // The file name of the program in its folder.
    static constexpr const char* PlikProgramu = "kalvero";
    // The running program's folder; empty when it cannot be told.
    static std::filesystem::path katalogPlikuProgramu();
};

} // namespace kalvero
