// The company settings object `oUstawieniaFirmy`: named settings of the open company
// (the columns of its row of the year, and what other libraries store in it). A setting
// that nobody set reads as NIL, so that readers of optional settings need no test.
#pragma once

#include "companykit/ObiektDanych.h"

namespace tbl {
class WorkArea;
}

namespace companykit {

class UstawieniaFirmy : public ObiektDanych {
public:
    std::string className() const override { return "UstawieniaFirmy"; }
    void wypelnij(const tbl::WorkArea& wiersz);

protected:
    rt::Value brakCzlonka(std::string_view) const override { return {}; }
};

} // namespace companykit
