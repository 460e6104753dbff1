// The preview of a posted document with the un-posting button (the journal's preview).
// The booking date is never handed on: the editor takes it from the stored record.
#pragma once

#include "ksiegi/journal/EdycjaDziennika.h"

namespace ksiegi {

class EdycjaDziennikaZMozliwosciaOdksiegowania : public EdycjaDziennika {
public:
    EdycjaDziennikaZMozliwosciaOdksiegowania(const std::string& cTitle = {}, int nWorkSpace = 0, long nRecno = 0,
                                             corekit::Odswiezalny* oBrowser = nullptr);
    bool Init() override;
};

} // namespace ksiegi
