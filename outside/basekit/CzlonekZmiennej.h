// A member of an object held by a process-wide variable (oFirma, oUstawieniaFirmy, ...),
// read by name, so that a library reaches the company's objects without a link to the
// library that defines them.
#pragma once

#include "runtime/Value.h"

#include <string_view>

namespace basekit {

// The member `nazwa` of the object in variable `zmienna`, read by a message; NIL when the
// variable holds no object. With tylkoZnany the object is asked first and NIL returned
// when it has no such member; without it an unknown member raises the object's error.
rt::Value czlonekZmiennej(std::string_view zmienna, std::string_view nazwa, bool tylkoZnany = false);

} // namespace basekit
