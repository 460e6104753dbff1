#include "ksiegi/registers/WierszFirmyRoku.h"

#include "companykit/TabeleFirmy.h"
#include "tables/Dbf.h"

#include <filesystem>
#include <system_error>

namespace ksiegi {

bool wierszFirmyRoku(int rok, const std::function<void(const tbl::WorkArea&)>& czytaj)
{
    const tbl::Dictionary& d = tbl::Dictionary::instance();
    const tbl::TableDef& def = companykit::TabelaFirma::definicja();
    std::filesystem::path folder;   // empty: the open year's table, made when missing
    if (rok != d.year()) {
        folder = d.folderOfYear(rok);
        std::error_code ec;
        if (!std::filesystem::exists(tbl::resolveCase(folder / def.fileName), ec))
            return false;
    }
    auto firma = tbl::openTable(def, false, folder);
    for (firma->goTop(); !firma->eof(); firma->skip())
        if (firma->getN("ROK").toInt64() == rok) {
            czytaj(*firma);
            return true;
        }
    return false;
}

} // namespace ksiegi
