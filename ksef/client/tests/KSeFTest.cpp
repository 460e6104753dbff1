// The e-invoice module's start and end: the API wrapper variable, and the session ended at
// exit only when the company's settings ask for it.
#include "ksef/client/KSeF2Api.h"
#include "runtime/NameRegistry.h"
#include "companykit/UstawieniaFirmy.h"
#include "companykit/WybierzTaFirme.h"
#include "runtime/Zmienne.h"
#include "tables/Tables.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

namespace {

} // namespace

TEST(KSeF, TheSessionEndsAtExitOnlyWhenTheSettingsAskForIt)
{
    auto& z = rt::Zmienne::instance();
    auto klasa = rt::NameRegistry::instance().classObject("KSeF");
    klasa->send("inicjalizujZmienne", {});
    auto api = z.object<ksef::KSeF2Api>("oKSeF2Api");
    ASSERT_TRUE(api);

    // The program's company settings object as the company selection sets it (a company
    // with no row and no stored settings), KSEF_AW set on it.
    QTemporaryDir katalog;
    ASSERT_TRUE(katalog.isValid());
    tbl::Dictionary::instance().setDataRoot(katalog.path().toStdString());
    tbl::Dictionary::instance().setYear(2025);
    z.set("RokKsiegowy", 2025);
    companykit::WybierzTaFirme();
    const rt::Value ustawienia = z.get("oUstawieniaFirmy");
    auto u = z.object<companykit::UstawieniaFirmy>("oUstawieniaFirmy");
    ASSERT_TRUE(u);

    struct Przypadek {
        rt::Value aw;   // KSEF_AW; NIL: no settings object at all
        bool sesjaPo;
    };
    const std::vector<Przypadek> przypadki = {{true, false}, {false, true}, {rt::Value(), true}};
    for (const auto& p : przypadki) {
        api->rozpocznijSesje();
        u->set("KSEF_AW", p.aw);
        z.set("oUstawieniaFirmy", p.aw.isNil() ? rt::Value() : ustawienia);
        klasa->send("zakoncz", {});
        EXPECT_EQ(api->sesjaAktywna(), p.sesjaPo);
    }
    // Without the wrapper the end does nothing.
    z.set("oKSeF2Api", rt::Value());
    u->set("KSEF_AW", true);
    z.set("oUstawieniaFirmy", ustawienia);
    EXPECT_NO_THROW(klasa->send("zakoncz", {}));
    z.set("oUstawieniaFirmy", rt::Value());
    z.set("oFirma", rt::Value());
    tbl::Dictionary::instance().setDataRoot(".");
}
