// The dynamic value: types and typed access, emptiness, deep equality, code blocks,
// message objects, and the NVL / array / STRTRIM helpers.
#include "runtime/Value.h"

#include <gtest/gtest.h>

using rt::Array;
using rt::Date;
using rt::Decimal;
using rt::Value;

namespace {

Decimal D(const char* text) { return *Decimal::parse(text); }

class Kontrahent : public rt::Object {
public:
    std::string className() const override { return "Kontrahent"; }
};

// A class that answers one message and falls back to the default for the rest.
class Faktura : public rt::Object {
public:
    std::string className() const override { return "FakturaVat"; }
    Value send(std::string_view message, std::span<const Value> args) override
    {
        if (message == "numer")
            return Value("FV/1/2025");
        return Object::send(message, args);
    }
};

} // namespace

TEST(Value, TypeLettersAndTypedAccess)
{
    struct Case {
        Value v;
        char type;
    };
    const Case cases[] = {
        {Value(), 'U'},
        {Value(true), 'L'},
        {Value(12), 'N'},
        {Value(D("1.25")), 'N'},
        {Value("abc"), 'C'},
        {Value(std::string_view("abc")), 'C'},
        {Value(Date(2025, 1, 2)), 'D'},
        {Value(Array{1, 2}), 'A'},
        {Value(std::make_shared<Kontrahent>()), 'O'},
        {Value(rt::Block([](std::span<const Value>) { return Value(); })), 'B'},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.v.type(), c.type);

    EXPECT_EQ(Value(12).asNumber(), Decimal(12));
    EXPECT_EQ(Value("abc").asText(), "abc");
    EXPECT_EQ(Value(Date(2025, 1, 2)).asDate(), Date(2025, 1, 2));
    EXPECT_TRUE(Value(true).asLogical());

    // The wrong type is an rt::Error that names the expected type.
    try {
        (void)Value("12").asNumber();
        FAIL() << "no error for text read as a number";
    } catch (const rt::Error& e) {
        EXPECT_NE(std::string(e.what()).find("typu N"), std::string::npos) << e.what();
    }
    EXPECT_THROW((void)Value().asText(), rt::Error);
    EXPECT_THROW((void)Value(1).asArray(), rt::Error);
    EXPECT_THROW((void)Value(1).eval(), rt::Error);
}

TEST(Value, ArraysAreShared)
{
    Value a(Array{1, 2});
    Value b = a;
    b.asArray().push_back(3);
    EXPECT_EQ(a.asArray().size(), 3u);
}

TEST(Value, BlocksEvaluateWithArguments)
{
    Value sum(rt::Block([](std::span<const Value> args) {
        Decimal s;
        for (const auto& a : args)
            s += a.asNumber();
        return Value(s);
    }));
    const Value args[] = {Value(D("1.10")), Value(2), Value(D("0.05"))};
    EXPECT_EQ(sum.eval(args), Value(D("3.15")));
    EXPECT_EQ(sum.eval(), Value(0));
    EXPECT_THROW(Value(rt::Block()).eval(), rt::Error);
}

TEST(Value, EmptinessAsTheRunTimeSeesIt)
{
    struct Case {
        Value v;
        bool empty;
    };
    const Case cases[] = {
        {Value(), true},           {Value(false), true},        {Value(true), false},
        {Value(0), true},          {Value(D("0.00")), true},    {Value(D("0.01")), false},
        {Value(""), true},         {Value("  \t\r\n"), true},   {Value(" x "), false},
        {Value(Date()), true},     {Value(Date(2025, 1, 1)), false},
        {Value(Array{}), true},    {Value(Array{Value()}), false},
        {Value(std::make_shared<Kontrahent>()), false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.v.isEmpty(), c.empty) << c.v.toDisplay();
}

TEST(Value, NilIsDistinctAndEqualityIsDeep)
{
    // NIL is none of "", 0, .F. and the empty date.
    for (const Value& other : {Value(""), Value(0), Value(false), Value(Date())})
        EXPECT_FALSE(Value() == other) << other.toDisplay();
    EXPECT_TRUE(Value() == Value());
    EXPECT_TRUE(Value(D("1.5")) == Value(D("1.50")));
    EXPECT_FALSE(Value(1) == Value("1"));

    Value nested1(Array{1, "a", Array{Date(2025, 5, 1), Value()}});
    Value nested2(Array{1, "a", Array{Date(2025, 5, 1), Value()}});
    Value nested3(Array{1, "a", Array{Date(2025, 5, 2), Value()}});
    EXPECT_TRUE(nested1 == nested2);
    EXPECT_FALSE(nested1 == nested3);
    EXPECT_TRUE(rt::ACOMPARE(nested1.asArray(), nested2.asArray()));
    EXPECT_FALSE(rt::ACOMPARE(nested1.asArray(), nested3.asArray()));
    EXPECT_FALSE(rt::ACOMPARE(Array{1, 2}, Array{1, 2, 3}));

    // Objects and blocks compare by identity.
    auto k = std::make_shared<Kontrahent>();
    EXPECT_TRUE(Value(k) == Value(k));
    EXPECT_FALSE(Value(k) == Value(std::make_shared<Kontrahent>()));
    Value block(rt::Block([](std::span<const Value>) { return Value(); }));
    Value sameBlock = block;
    EXPECT_TRUE(block == sameBlock);
    EXPECT_FALSE(block == Value(rt::Block([](std::span<const Value>) { return Value(); })));
}

TEST(Value, ObjectDefaults)
{
    auto f = std::make_shared<Faktura>();
    EXPECT_EQ(f->send("numer", {}), Value("FV/1/2025"));
    try {
        f->send("Zaplac", {});
        FAIL() << "unknown message accepted";
    } catch (const rt::Error& e) {
        const std::string text = e.what();
        EXPECT_NE(text.find("FakturaVat"), std::string::npos) << text;
        EXPECT_NE(text.find("Zaplac"), std::string::npos) << text;
    }
    EXPECT_FALSE(f->hasMember("numer2"));
    EXPECT_TRUE(f->isDerivedFrom("fakturavat"));
    EXPECT_TRUE(f->isDerivedFrom("FAKTURAVAT"));
    EXPECT_FALSE(f->isDerivedFrom("Faktura"));
}

TEST(Value, DisplayText)
{
    struct Case {
        Value v;
        const char* text;
    };
    const Case cases[] = {
        {Value(), "NIL"},
        {Value(true), ".T."},
        {Value(false), ".F."},
        {Value(D("-2.50")), "-2.50"},
        {Value("tekst"), "tekst"},
        {Value(Date(2025, 3, 7)), "07.03.2025"},
        {Value(Array{1, "a", Array{}}), "{1, \"a\", {}}"},
        {Value(std::make_shared<Kontrahent>()), "Obiekt Kontrahent"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.v.toDisplay(), c.text);
}

TEST(Value, Nvl)
{
    EXPECT_EQ(rt::NVL(Value(), Value(5)), Value(5));
    for (const Value& kept : {Value(0), Value(""), Value(false), Value(Date())})
        EXPECT_EQ(rt::NVL(kept, Value(5)), kept) << kept.toDisplay();
}

TEST(Value, AfillAndAerase)
{
    Array a{1, Array{2, 3}, "x"};
    rt::AFILL(a, Value(0));
    EXPECT_TRUE(rt::ACOMPARE(a, Array{0, Array{0, 0}, 0}));

    struct Case {
        std::size_t index;
        Array expected;
    };
    const Case cases[] = {
        {1, Array{"b", "c"}}, {2, Array{"a", "c"}}, {3, Array{"a", "b"}},
        {0, Array{"a", "b", "c"}}, {4, Array{"a", "b", "c"}},  // outside: unchanged
    };
    for (const auto& c : cases) {
        Array abc{"a", "b", "c"};
        rt::AERASE(abc, c.index);
        EXPECT_TRUE(rt::ACOMPARE(abc, c.expected)) << "index " << c.index;
    }
}

TEST(Value, AsplitKeepsEveryPieceAndAjoinUndoesIt)
{
    using Parts = std::vector<std::string>;
    struct Case {
        const char* text;
        const char* sep;
        Parts expected;
    };
    const Case cases[] = {
        {"a;;b;", ";", {"a", "", "b", ""}},
        {"a;b;c", ";", {"a", "b", "c"}},
        {";", ";", {"", ""}},
        {"", ";", {""}},
        {"abc", ";", {"abc"}},
        {"1<>2<><>3", "<>", {"1", "2", "", "3"}},
        {"a;b", "", {"a;b"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(rt::ASPLIT(c.text, c.sep), c.expected) << c.text;
        if (*c.sep) {
            EXPECT_EQ(rt::AJOIN(c.expected, c.sep), c.text) << c.text;
        }
    }
    EXPECT_EQ(rt::AJOIN({}, ","), "");
}

TEST(Value, StrtrimOfNumbers)
{
    struct Case {
        const char* n;
        const char* plain;   // STRTRIM(n)
        int decimals;
        const char* fixed;   // STRTRIM(n, decimals)
    };
    const Case cases[] = {
        {"57", "57", 2, "57.00"},
        {"-1", "-1", 0, "-1"},
        {"57.00", "57", 0, "57"},
        {"2.50", "2.5", 2, "2.50"},
        {"-0.125", "-0.125", 2, "-0.13"},
        {"2.675", "2.675", 2, "2.68"},
        {"-0.004", "-0.004", 2, "0.00"},
        {"1234567.891", "1234567.891", 1, "1234567.9"},
        {"0", "0", 3, "0.000"},
        {"0.10", "0.1", 4, "0.1000"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(rt::STRTRIM(D(c.n)), c.plain) << c.n;
        EXPECT_EQ(rt::STRTRIM(D(c.n), c.decimals), c.fixed) << c.n << " @" << c.decimals;
        EXPECT_EQ(rt::STRTRIM(Value(D(c.n))), c.plain) << c.n;
        EXPECT_EQ(rt::STRTRIM(Value(D(c.n)), c.decimals), c.fixed) << c.n << " @" << c.decimals;
    }
}

TEST(Value, StrtrimOfOtherValues)
{
    struct Case {
        Value v;
        const char* text;
    };
    const Case cases[] = {
        {Value("  Kowalski Jan  "), "Kowalski Jan"},
        {Value(""), ""},
        {Value(Date(2025, 3, 7)), "07.03.2025"},
        {Value(Date()), ""},
        {Value(true), ".T."},
        {Value(false), ".F."},
        {Value(), ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(rt::STRTRIM(c.v), c.text) << c.v.toDisplay();
        // Decimals matter only for numbers.
        EXPECT_EQ(rt::STRTRIM(c.v, 2), c.text) << c.v.toDisplay();
    }
}
