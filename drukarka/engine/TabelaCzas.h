// Durations in hours and minutes as the sums of a table's time columns hold them ("00:00",
// "125:30"): adding and writing them back. Only what the column sums need.
#pragma once

#include "runtime/Value.h"

#include <string>

namespace drukarka {

// Minutes of a duration: "H:MM" texts (hours of any length, a leading "-" for a negative
// one); a number counts as hours; anything unreadable as 0.
long long MinutyCzasu(const rt::Value& czas);

// DODAJCZAS: the sum of two durations, in minutes.
long long DODAJCZAS(const rt::Value& a, const rt::Value& b);

// FORMATUJCZAS: minutes as "HH:MM", hours at least two digits ("00:00", "02:15", "125:30").
std::string FORMATUJCZAS(long long minuty);

} // namespace drukarka
