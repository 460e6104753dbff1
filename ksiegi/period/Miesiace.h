// Month names of the period dialogs (January first), as the lists and the closed-period
// line show them.
#pragma once

#include <algorithm>

namespace ksiegi {

inline const char* nazwaMiesiaca(int miesiac)
{
    static const char* const nazwy[] = {"Styczeń", "Luty",     "Marzec",   "Kwiecień",    "Maj",      "Czerwiec",
                                        "Lipiec",  "Sierpień", "Wrzesień", "Październik", "Listopad", "Grudzień"};
    return nazwy[std::clamp(miesiac, 1, 12) - 1];
}

} // namespace ksiegi
