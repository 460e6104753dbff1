// The numbered registers of a company, `Ewidencje` (one name with `EWIDENCJE`): which
// registers exist, the program's current and shown register, their number texts and the
// register filter of the books. The registers are the rows of the shared table EWIDENCJE
// when the company has one; without it the company keeps no numbered registers and every
// answer says so (no register 0, not active). The chooser windows are not built here.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace basekit {

struct Ewidencja {
    int numer = 0;
    std::string nazwa;
};

class Ewidencje {
public:
    static constexpr int BRAK = 0;          // "no register": documents outside any register
    static constexpr int WSZYSTKIE = -1;    // the filter value that lets every register through

    // The registers, by number, read on first use and again when the data folder changes.
    static std::vector<Ewidencja> lista();
    static void wczytaj();                  // reads the table again

    static bool ewidencjeAktywne();         // the company keeps numbered registers
    static int BrakEwidencji() { return BRAK; }
    static int WszystkieEwidencje() { return WSZYSTKIE; }
    static bool CzyBrakEwidencji(int numer) { return numer == BRAK; }
    static bool CzyWszystkieEwidencje(int numer) { return numer == WSZYSTKIE; }
    static bool CzyEwidencja(int numer);
    // The first register, BRAK when there is none.
    static int domyslnaEwidencja();
    // The program's current register (the default register until set) and the one shown
    // in the books (all registers until set).
    static int numerEwidencji();
    static void ustawNumerEwidencji(int numer);
    static int pokazNumerEwidencji();
    static void ustawPokazNumerEwidencji(int numer);
    // "<number> - <name>" of an existing register ("<number>" when it has no name); the
    // empty text for no register, all registers or a number that is not a register.
    static std::string pelenNumer(int numer);
    static std::string KrotkiNumer(int numer);
    // `ZmienPokazywana`: the user picks the register shown. The chooser window is the
    // core library's (it sets `oknoWyboru` when it loads); true when the shown register
    // changed. Without numbered registers the user is told there is nothing to choose.
    static bool ZmienPokazywana();
    inline static std::function<bool()> oknoWyboru;
    static constexpr const char* BrakEwidencjiDoWyboru =
        "Firma nie prowadzi ewidencji numerowanych, nie ma ewidencji do wyboru.";

    // A document of register `numer` passes the filter `filtr`.
    static bool CzyZgadzaSieEwidencja(int filtr, int numer) { return filtr == WSZYSTKIE || filtr == numer; }
};

} // namespace basekit
