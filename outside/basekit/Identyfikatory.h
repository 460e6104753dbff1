// Checks and normal forms of the Polish identifiers that forms and registers exchange:
// NIP, REGON, PESEL and the bank account number NRB. Pure functions, no messages.
#pragma once

#include "runtime/Date.h"

#include <string>
#include <string_view>

namespace basekit {

// What a form says when a number fails its check.
inline constexpr const char* KOMUNIKAT_NIP = "Wprowadzony NIP jest nieprawidłowy.";
inline constexpr const char* KOMUNIKAT_PESEL = "Wprowadzony numer PESEL jest nieprawidłowy.";
inline constexpr const char* KOMUNIKAT_REGON = "Wprowadzony numer REGON jest nieprawidłowy.";
inline constexpr const char* KOMUNIKAT_NRB = "Wprowadzony numer rachunku bankowego jest nieprawidłowy.";

// A NIP split into its optional country prefix (two letters, upper case) and its digits.
struct NumerNIP {
    std::string kod;    // "PL", "DE", ... or empty
    std::string numer;  // the number without the prefix, dashes and blanks
};

// Splits "PL 123-456-32-18" into {"PL", "1234563218"}. Dashes and blanks are dropped;
// the prefix is taken only when the text starts with two letters.
NumerNIP rozdzielNIP(std::string_view text);
// The ten digits of a Polish NIP without prefix and separators, or "" when the text
// holds anything but digits, dashes, blanks and an optional "PL" prefix.
std::string normalizujNIP(std::string_view text);
// Ten digits, weights 6,5,7,2,3,4,5,6,7, sum mod 11 equal to the last digit (a sum
// giving 10 is never valid). Dashes, blanks and a "PL" prefix are allowed.
bool poprawnyNIP(std::string_view text);

// The digits of a REGON (9 or 14), or "" when the text is not one.
std::string normalizujREGON(std::string_view text);
// 9 digits (weights 8,9,2,3,4,5,6,7) or 14 digits (weights 2,4,8,5,0,9,7,3,6,1,2,4,8,
// whose first 9 digits are themselves a valid REGON); mod 11, 10 counts as 0.
bool poprawnyREGON(std::string_view text);

// The 26 digits of an NRB, without blanks, dashes and an optional "PL" prefix; "" when
// the text is not one.
std::string normalizujNRB(std::string_view text);
// 26 digits whose IBAN form "PL" + digits passes the mod 97 check.
bool poprawnyNRB(std::string_view text);
// "PL61 1090 1014 0000 0712 1981 2874" style: two check digits then groups of four;
// the text as given when it is not a valid NRB.
std::string formatujNRB(std::string_view text, bool zPrefiksem = false);

// The tax micro-account of a NIP: NBP's settlement number 10100071, "222", the kind of
// identifier (2 for a NIP), the NIP followed by "00", and the IBAN check digits in front.
// "" when the NIP is not valid.
std::string mikrorachunekPodatkowy(std::string_view nip);

// 11 digits, weights 1,3,7,9,1,3,7,9,1,3 and a real birth date in the first six digits.
bool poprawnyPESEL(std::string_view text);
// The birth date coded in a PESEL (months +80 for 1800s, +20 for 2000s, +40 for 2100s,
// +60 for 2200s); the empty date when the number is not valid.
rt::Date dataUrodzeniaZPESEL(std::string_view text);

} // namespace basekit
