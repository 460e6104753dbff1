// Change of the taxation form within the year: between the tax book and the lump-sum
// revenue record. The caller stands on the company's FIRMA row and holds its lock.
#pragma once

#include <string>

namespace kalvero {

class ZmianaFormyOpodatkowania {
public:
    // lRyczalt: the new value of FIRMA.RYCZALT. Asks the user, resets the book codes of
    // the entries and accounts that exist, then writes RYCZALT into the caller's row.
    explicit ZmianaFormyOpodatkowania(bool lRyczalt);

    // True when RYCZALT was changed; false when the user declined or a table (or the
    // caller's row) could not be locked, which was then reported.
    bool zmieniono() const { return zmieniono_; }

    static std::string pytanie(bool lRyczalt, bool wpisy, bool konta);

private:
    bool zmieniono_ = false;
};

} // namespace kalvero
