// Field reads on the selected work area; no area selected is the caller's mistake and raises.
#include "basekit/Pole.h"

#include "runtime/NameRegistry.h"
#include "tables/Tables.h"

namespace basekit {

rt::Decimal Pole::KURSV()
{
    const tbl::WorkArea& a = tbl::WorkAreas::instance().current();
    return a.isFieldDefined("KURSV") ? a.getN("KURSV") : rt::Decimal();
}

std::string Pole::TABELAV()
{
    const tbl::WorkArea& a = tbl::WorkAreas::instance().current();
    return a.isFieldDefined("TABELAV") ? a.getC("TABELAV") : std::string();
}

rt::Date Pole::TABELA_DV()
{
    const tbl::WorkArea& a = tbl::WorkAreas::instance().current();
    return a.isFieldDefined("TABELA_DV") ? a.getD("TABELA_DV") : rt::Date();
}

namespace {

RT_REGISTER_CLASS("Pole", std::function<std::shared_ptr<rt::Object>()>([] {
                      auto k = std::make_shared<rt::ClassObject>("Pole", [](std::span<const rt::Value>) -> rt::Value {
                          throw rt::Error("Klasa Pole ma tylko operacje klasy.");
                      });
                      k->addClassMethod("KURSV", [](std::span<const rt::Value>) -> rt::Value { return Pole::KURSV(); });
                      k->addClassMethod("TABELAV", [](std::span<const rt::Value>) -> rt::Value { return Pole::TABELAV(); });
                      k->addClassMethod("TABELA_DV",
                                        [](std::span<const rt::Value>) -> rt::Value { return Pole::TABELA_DV(); });
                      return std::static_pointer_cast<rt::Object>(k);
                  }));

} // namespace

} // namespace basekit
