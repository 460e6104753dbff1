// Declaration of Kalvero's process-wide variables (`DEFINICJE`): the names every library of
// the suite reads, with their first values, in the order of declaration.
#pragma once

namespace kalvero {

class Definicje {
public:
    // Declares the variables; a variable that exists keeps its value (`Opcje`). The paths
    // service runs once after KatalogDanych.
    static void DEFINICJE();
};

} // namespace kalvero
