// The KSeF number of an invoice: its format ("9999999999-RRRRMMDD-FFFFFFFFFFFF-FF": the
// seller's NIP, the date of acceptance, hexadecimal digits) and what its NIP part says
// about the company's side of the document. Plain functions, no service calls.
#pragma once

#include <optional>
#include <string>

namespace ksef {

// False for an empty text; otherwise true only when the trimmed text matches the template
// position by position, the date part being a real calendar date.
bool poprawnyNumerKseF(const std::string& numer);
// A valid number whose first ten characters are the NIP (by default the company's: `nip`
// of `oFirma`): the company's own sale.
bool naPodstawieNumeruStwierdzamZeJestToSprzedaz(const std::string& numer,
                                                 const std::optional<std::string>& nip = std::nullopt);
// A valid number whose first ten characters are not that NIP: a purchase. With no NIP
// known neither answer is true.
bool naPodstawieNumeruStwierdzamZeJestToZakup(const std::string& numer,
                                              const std::optional<std::string>& nip = std::nullopt);

} // namespace ksef
