// The company settings object and its class function `UstawieniaFirmy()`.
#include "companykit/UstawieniaFirmy.h"

#include "runtime/NameRegistry.h"
#include "tables/Tables.h"

namespace companykit {

void UstawieniaFirmy::wypelnij(const tbl::WorkArea& wiersz)
{
    const auto& pola = wiersz.fields();
    for (std::size_t i = 0; i < pola.size(); ++i)
        set(pola[i].name, wiersz.get(static_cast<int>(i)));
}

RT_REGISTER_CLASS("UstawieniaFirmy", [](std::span<const rt::Value>) -> rt::Value {
    return rt::Value(std::shared_ptr<rt::Object>(std::make_shared<UstawieniaFirmy>()));
});

} // namespace companykit
