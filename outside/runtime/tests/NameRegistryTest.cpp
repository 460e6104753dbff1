// Name registry: case-insensitive calls and "create by class name", registration at load,
// reflection, and clear errors for names nobody registered.
#include "runtime/NameRegistry.h"

#include <gtest/gtest.h>

using namespace rt;

namespace {

// Registered the way libraries do it, when this program loads.
RT_REGISTER_FUNCTION("RejestrTestSuma", [](std::span<const Value> a) -> Value {
    Decimal sum;
    for (const Value& v : a) sum += v.asNumber();
    return Value(sum);
});

class Wpis : public Object {
public:
    explicit Wpis(Value nr) : numer(std::move(nr)) {}
    std::string className() const override { return "EdycjaWpisuTest"; }
    Value send(std::string_view message, std::span<const Value> args) override {
        if (foldName(message) == "NUMER") return numer;
        return Object::send(message, args);
    }
    Value numer;
};

RT_REGISTER_CLASS("EdycjaWpisuTest", [](std::span<const Value> a) -> Value {
    return Value(std::shared_ptr<Object>(std::make_shared<Wpis>(a.empty() ? Value() : a[0])));
});

std::string errorOf(const std::function<void()>& fn) {
    try {
        fn();
    } catch (const Error& e) {
        return e.what();
    }
    return "(no error)";
}

} // namespace

TEST(NameRegistry, StaticRegistrationIsCallableInAnyCase) {
    auto& reg = NameRegistry::instance();
    const Value args[] = {Value(2), Value(Decimal::fromRaw(350, 2))};
    for (const char* spelling : {"RejestrTestSuma", "REJESTRTESTSUMA", "rejestrtestsuma"}) {
        SCOPED_TRACE(spelling);
        EXPECT_TRUE(reg.functionExists(spelling));
        EXPECT_FALSE(reg.classExists(spelling));
        EXPECT_EQ(reg.call(spelling, args).asNumber(), Decimal::fromRaw(550, 2));
    }
}

TEST(NameRegistry, ClassFunctionGivesOneClassObjectWhoseNewMakesInstances) {
    auto& reg = NameRegistry::instance();
    EXPECT_TRUE(reg.classExists("edycjawpisutest"));
    EXPECT_TRUE(reg.functionExists("EdycjaWpisuTest"));  // a class is called through its function

    const Value klass = reg.call("EDYCJAWPISUTEST");
    ASSERT_TRUE(klass.isObject());
    EXPECT_EQ(klass.asObject(), reg.classObject("EdycjaWpisuTest")) << "class objects are kept";
    EXPECT_TRUE(klass.asObject()->hasMember("New"));

    const Value arg[] = {Value(7)};
    const Value a = klass.asObject()->send("new", arg);
    const Value b = createByClassName("EdycjaWpisuTest", arg);
    ASSERT_TRUE(a.isObject());
    EXPECT_NE(a.asObject(), b.asObject()) << "each new is a new instance";
    EXPECT_EQ(a.asObject()->send("Numer", {}).asNumber(), Decimal(7));
    EXPECT_TRUE(a.asObject()->isDerivedFrom("EDYCJAWPISUTEST"));
}

TEST(NameRegistry, MissingNamesAreClearErrors) {
    auto& reg = NameRegistry::instance();
    EXPECT_FALSE(reg.functionExists("NieMaTakiejFunkcji"));
    EXPECT_FALSE(reg.classExists("NieMaTakiejKlasy"));
    EXPECT_EQ(errorOf([&] { reg.call("NieMaTakiejFunkcji"); }), "Nieznana funkcja: NieMaTakiejFunkcji");
    EXPECT_EQ(errorOf([&] { reg.create("NieMaTakiejKlasy"); }), "Nieznana klasa: NieMaTakiejKlasy");
    // A plain function is not a class.
    EXPECT_EQ(errorOf([&] { reg.classObject("RejestrTestSuma"); }), "Nieznana klasa: RejestrTestSuma");
    // An unknown message to a class object names class and message.
    const std::string e = errorOf([&] { reg.classObject("EdycjaWpisuTest")->send("zniszcz", {}); });
    EXPECT_NE(e.find("EdycjaWpisuTest"), std::string::npos) << e;
    EXPECT_NE(e.find("zniszcz"), std::string::npos) << e;
}

TEST(NameRegistry, ANameCanBeTakenOnlyOnce) {
    auto& reg = NameRegistry::instance();
    reg.registerFunction("RejestrTestRaz", [](std::span<const Value>) { return Value(1); });
    EXPECT_THROW(reg.registerFunction("REJESTRTESTRAZ", [](std::span<const Value>) { return Value(2); }), Error);
    EXPECT_THROW(reg.registerClass("rejestrTestRaz", [](std::span<const Value>) { return Value(); }), Error);
    EXPECT_EQ(reg.call("RejestrTestRaz").asNumber(), Decimal(1)) << "the first registration stays";
    reg.unregister("rejestrtestraz");
    EXPECT_FALSE(reg.functionExists("RejestrTestRaz"));
}

TEST(NameRegistry, ClassOperationsAndClassObjectMadeOnFirstUse) {
    auto& reg = NameRegistry::instance();
    int made = 0;
    reg.registerClassObject("RejestrTestLicznik", [&made]() {
        ++made;
        auto k = std::make_shared<ClassObject>("RejestrTestLicznik", nullptr);
        auto count = std::make_shared<int>(0);
        k->addClassMethod("Zwieksz", [count](std::span<const Value>) { return Value(++*count); });
        return std::shared_ptr<Object>(k);
    });
    EXPECT_EQ(made, 0);
    reg.classObject("RejestrTestLicznik")->send("zwieksz", {});
    const Value second = reg.classObject("REJESTRTESTLICZNIK")->send("ZWIEKSZ", {});
    EXPECT_EQ(second.asNumber(), Decimal(2)) << "class state is kept between calls";
    EXPECT_EQ(made, 1);
    // A class without a constructor says so instead of making something.
    EXPECT_THROW(reg.create("RejestrTestLicznik"), Error);
    reg.unregister("RejestrTestLicznik");
}
