// The e-invoice module's start and end: the API wrapper variable, and the session ended at
// exit only when the company's settings ask for it.
#include "ksef/client/KSeF2Api.h"
#include "runtime/NameRegistry.h"
#include "runtime/Zmienne.h"

#include <gtest/gtest.h>

namespace {

class Ustawienia : public rt::Object {
public:
    explicit Ustawienia(rt::Value aw) : aw_(std::move(aw)) {}
    std::string className() const override { return "UstawieniaFirmy"; }
    rt::Value send(std::string_view m, std::span<const rt::Value> a) override
    {
        return m == "KSEF_AW" ? aw_ : rt::Object::send(m, a);
    }
    bool hasMember(std::string_view m) const override { return m == "KSEF_AW"; }

private:
    rt::Value aw_;
};

} // namespace

TEST(KSeF, TheSessionEndsAtExitOnlyWhenTheSettingsAskForIt)
{
    auto& z = rt::Zmienne::instance();
    auto klasa = rt::NameRegistry::instance().classObject("KSeF");
    klasa->send("inicjalizujZmienne", {});
    auto api = z.object<ksef::KSeF2Api>("oKSeF2Api");
    ASSERT_TRUE(api);

    struct Przypadek {
        rt::Value ustawienia;
        bool sesjaPo;
    };
    const std::vector<Przypadek> przypadki = {
        {rt::Value(std::static_pointer_cast<rt::Object>(std::make_shared<Ustawienia>(true))), false},
        {rt::Value(std::static_pointer_cast<rt::Object>(std::make_shared<Ustawienia>(false))), true},
        {rt::Value(), true},
    };
    for (const auto& p : przypadki) {
        api->rozpocznijSesje();
        z.set("oUstawieniaFirmy", p.ustawienia);
        klasa->send("zakoncz", {});
        EXPECT_EQ(api->sesjaAktywna(), p.sesjaPo);
    }
    // Without the wrapper the end does nothing.
    z.set("oKSeF2Api", rt::Value());
    z.set("oUstawieniaFirmy", przypadki[0].ustawienia);
    EXPECT_NO_THROW(klasa->send("zakoncz", {}));
}
