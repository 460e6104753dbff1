// Closing the database at exit: the index files of the data root and its folders are
// removed (they are derived data, rebuilt when the tables are opened again).
#pragma once

#include "runtime/Value.h"

namespace kalvero {

class Deindeksowanie : public rt::Object {
public:
    Deindeksowanie();   // runs at once
    std::string className() const override { return "Deindeksowanie"; }
    int usuniete() const { return usuniete_; }

private:
    int usuniete_ = 0;
};

} // namespace kalvero
