// An object whose members are named values (read by name from macros and other
// libraries, case-insensitive), the common ground of the company objects.
#pragma once

#include "runtime/Value.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace companykit {

class ObiektDanych : public rt::Object {
public:
    rt::Value get(std::string_view nazwa) const;           // NIL when absent
    void set(std::string_view nazwa, rt::Value wartosc);
    bool ma(std::string_view nazwa) const;
    void wyczysc();
    std::vector<std::string> nazwy() const;

    // A member read with no argument gives its value; with one argument it is set.
    rt::Value send(std::string_view message, std::span<const rt::Value> args) override;
    bool hasMember(std::string_view message) const override;

protected:
    // What an unknown member reads as: an error by default.
    virtual rt::Value brakCzlonka(std::string_view nazwa) const;

private:
    std::map<std::string, std::pair<std::string, rt::Value>> wartosci_;  // folded -> (name, value)
};

} // namespace companykit
