// Transaction-type answers with and without the transaction-type class in the registry.
#include "basekit/FunkcjeMagazynu.h"

#include "runtime/NameRegistry.h"

#include <gtest/gtest.h>

namespace {

using basekit::FunkcjeMagazynu;

bool wywolaj(std::string_view operacja, int typ)
{
    const std::vector<rt::Value> a{typ};
    return rt::NameRegistry::instance().classObject("FunkcjeMagazynu")->send(operacja, a).asLogical();
}

TEST(FunkcjeMagazynu, TypesAnswerByTheCodesOfTheTransactionTypeClass)
{
    auto& r = rt::NameRegistry::instance();
    ASSERT_FALSE(r.classExists("PoleTypuTransakcji"));
    // Without the class no type matches.
    for (int typ : {0, 1, 5, 12})
        EXPECT_FALSE(wywolaj("MechanizmPodzielonejPlatnosci", typ) ||
                     wywolaj("wartosciDokumentuZapisaneWWalucieObcej", typ))
            << typ;

    r.registerClassObject("PoleTypuTransakcji", [] {
        auto k = std::make_shared<rt::ClassObject>("PoleTypuTransakcji", nullptr);
        const std::pair<const char*, int> kody[] = {{"krajowa", 0},
                                                    {"mechanizmPodzielonejPlatnosci", 5},
                                                    {"wewnatrzwspolnotowaSprzedazTowarowNaOdleglosc", 11},
                                                    {"wewnatrzwspolnotoweSwiadczenieUslugNaOdleglosc", 12},
                                                    {"sprzedazNaOdlegloscTowarowImportowanych", 13}};
        for (const auto& [nazwa, kod] : kody)
            k->addClassMethod(nazwa, [kod = kod](std::span<const rt::Value>) -> rt::Value { return kod; });
        return std::static_pointer_cast<rt::Object>(k);
    });
    struct Przypadek {
        int typ;
        bool podzielona, oss, ioss;
    };
    for (const Przypadek& p : {Przypadek{0, false, false, false}, Przypadek{5, true, false, false},
                               Przypadek{11, false, true, false}, Przypadek{12, false, true, false},
                               Przypadek{13, false, false, true}, Przypadek{99, false, false, false}}) {
        EXPECT_EQ(wywolaj("MechanizmPodzielonejPlatnosci", p.typ), p.podzielona) << p.typ;
        EXPECT_EQ(FunkcjeMagazynu::OSS(p.typ), p.oss) << p.typ;
        EXPECT_EQ(wywolaj("IOSS", p.typ), p.ioss) << p.typ;
        EXPECT_EQ(wywolaj("wartosciDokumentuZapisaneWWalucieObcej", p.typ), p.oss || p.ioss) << p.typ;
    }
    r.unregister("PoleTypuTransakcji");
}

} // namespace
