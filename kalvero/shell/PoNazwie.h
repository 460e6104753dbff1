// Calls by name to other libraries of the suite from the start-up and the shutdown. A name
// that is not registered (a library not installed) is told to the diagnostics when asked
// for, and the caller goes on.
#pragma once

#include "runtime/Value.h"

#include <initializer_list>
#include <string_view>

namespace kalvero {

class PoNazwie {
public:
    // Klasa():new(args); NIL when the class is not registered.
    static rt::Value utworz(std::string_view klasa, std::initializer_list<rt::Value> args = {}, bool zglos = true);
    // Klasa():operacja(args); NIL when the class is not registered.
    static rt::Value klasowa(std::string_view klasa, std::string_view operacja,
                             std::initializer_list<rt::Value> args = {}, bool zglos = true);
    // Funkcja(args); NIL when the function is not registered.
    static rt::Value funkcja(std::string_view nazwa, std::initializer_list<rt::Value> args = {}, bool zglos = true);
    // obiekt:komunikat(args); NIL when obiekt is not an object.
    static rt::Value wyslij(const rt::Value& obiekt, std::string_view komunikat,
                            std::initializer_list<rt::Value> args = {});
    // obiekt:czlonek when the object has that member; NIL otherwise.
    static rt::Value czlonek(const rt::Value& obiekt, std::string_view nazwa);
    // Runs the modal loop of a window object until it closes (at once for no window).
    static void petla(const rt::Value& okno);

    static bool jest(std::string_view nazwa);
    // "Brak w programie: <nazwa>" to the diagnostics (stderr while diagnostic mode is off).
    static void zglosBrak(std::string_view nazwa);
};

} // namespace kalvero
