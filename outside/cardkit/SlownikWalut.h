// The currency codes a document may carry, with their names.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace cardkit {

class SlownikWalut {
public:
    struct Waluta {
        std::string kod;
        std::string nazwa;
    };
    // In code order.
    static const std::vector<Waluta>& wszystkie();
    // By code as written (capitals); null when unknown.
    static const Waluta* znajdz(std::string_view kod);
};

} // namespace cardkit
