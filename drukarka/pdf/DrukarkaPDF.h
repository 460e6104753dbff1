// PDF output of printouts, in the least form the print engine needs: the PDF device of a
// printout, its ending (password, final file name, opening), the proposed printout name,
// and the disarming of the e-mail sending. The PDF is written to a temporary file in a
// private folder of the process (mode 0700) and copied to its final name at the end.
// Secrets: the PDF password (cDrukPDFHaslo) is never logged, traced or stored; it reaches
// qpdf through an argument file in the private folder, never on a command line.
#pragma once

#include "runtime/Value.h"

#include <filesystem>
#include <string>

namespace drukarka {

class DrukarkaExt;

// Results of an e-mail sending (nDrukPDFRezultatWyslania).
struct RezultatWysylki {
    static constexpr int Blad = -1;
    static constexpr int Wyslano = 1;
};

// Creates the PDF device oDrukPDF over a temporary file; `nazwa` is the proposed name of
// the file. Raises nDrukPDFPlikNr by one when it is a number (a numbered series) and begins
// the first page.
void STWORZDRUKARKEPDF(const rt::Value& nazwa = {});
// Ends the PDF document, applies the password, copies the file to its final name and removes
// the temporary one; opens the file when the options ask for it. False on a failure (told
// to the user with NIEPOWODZENIE).
bool DrukarkaZakonczPDF();
// Disarms the e-mail sending of the next PDF printout.
void DRUKWYSLIJ();
// cProponowanaNazwaWydruku := the name made fit for a file name.
void PROPONOWANANAZWAWYDRUKU(const std::string& nazwa);

// A printout name made fit to be one file name in a chosen folder: no folder separators, no
// "..", no control or reserved characters; "wydruk" when nothing is left.
std::string bezpiecznaNazwaPliku(const std::string& nazwa);
// The process's private folder for temporary print files, made on first use (mode 0700).
std::filesystem::path katalogTymczasowy();
// Encrypts `zrodlo` into `cel` with the password (user and owner alike), AES-256, through
// qpdf. False when qpdf failed; the password appears in no message.
bool zabezpieczHaslem(const std::filesystem::path& zrodlo, const std::filesystem::path& cel,
                      const std::string& haslo);
// Begins a new page on an extended device in the orientation in force, with the print font.
void nowaStronaExt(DrukarkaExt& urzadzenie);

} // namespace drukarka
