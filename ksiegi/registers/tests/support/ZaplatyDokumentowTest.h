// Payments of book documents written straight into ZAPLATK of the document's year folder,
// as the settlement functions keep them.
#pragma once

#include "runtime/Date.h"
#include "runtime/Decimal.h"
#include "tables/Tables.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace testy {

inline void dopiszZaplate(const std::filesystem::path& katalog, const std::string& nazwaSkr, const std::string& numer,
                          const rt::Date& dataDok, const rt::Date& data, const rt::Decimal& kwota,
                          const std::string& waluta = {})
{
    const std::filesystem::path folder = katalog / std::to_string(dataDok.year());
    std::filesystem::create_directories(folder);
    const tbl::TableDef* def = tbl::Dictionary::instance().find("ZAPLATK");
    ASSERT_NE(def, nullptr);
    auto z = tbl::openTable(*def, false, folder);
    ASSERT_TRUE(z->append());
    z->put("ROK", dataDok.year());
    z->put("NAZWA_SKR", nazwaSkr);
    z->put("NUMER_DOK", numer);
    z->put("DATA_DOK", dataDok);
    z->put("DATA", data);
    z->put("KWOTA", kwota);
    z->put("WALUTA", waluta);
    z->recUnlock();
    z->flush();
}

} // namespace testy
