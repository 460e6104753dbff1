// Macro texts: the language's forms, lazy IIF, blocks with parameters, and above all that
// a text naming anything unregistered runs nothing and says what is missing.
#include "runtime/Macro.h"
#include "runtime/NameRegistry.h"

#include <gtest/gtest.h>

#include <map>

using namespace rt;

namespace {

// Records every call it receives; registered under several names for one test.
class MacroTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* n : {"TestZapisz", "TestTekst", "TestArgumenty", "TestLicz"}) {
            std::string name = n;
            NameRegistry::instance().registerFunction(name, [this, name](std::span<const Value> a) -> Value {
                calls.push_back(name);
                if (name == "TestArgumenty") {
                    lastArgs.assign(a.begin(), a.end());
                    return Value(static_cast<int>(a.size()));
                }
                if (name == "TestTekst") return Value(a.empty() ? std::string("x") : a[0].asText() + "!");
                if (name == "TestLicz") return Value(static_cast<int>(calls.size()));
                return Value(true);
            });
        }
        NameRegistry::instance().registerClass("TestOkno", [this](std::span<const Value> a) -> Value {
            calls.push_back("TestOkno:new");
            lastArgs.assign(a.begin(), a.end());
            return Value(std::shared_ptr<Object>(std::make_shared<ClassObject>("TestOknoInstancja", nullptr)));
        });
        setMacroVariableProvider([this](std::string_view alias, std::string_view name) -> std::optional<Value> {
            auto it = variables.find(alias.empty() ? foldName(name) : std::string(alias) + "->" + foldName(name));
            if (it == variables.end()) return std::nullopt;
            return it->second;
        });
    }
    void TearDown() override {
        for (const char* n : {"TestZapisz", "TestTekst", "TestArgumenty", "TestLicz", "TestOkno"})
            NameRegistry::instance().unregister(n);
        setMacroVariableProvider(nullptr);
    }
    static std::string errorOf(std::string_view text) {
        try {
            evaluateMacro(text);
        } catch (const Error& e) {
            return e.what();
        }
        return "(no error)";
    }

    std::vector<std::string> calls;
    std::vector<Value> lastArgs;
    std::map<std::string, Value> variables;
};

Decimal dec(const char* s) { return *Decimal::parse(s); }

} // namespace

TEST_F(MacroTest, UnregisteredNameRunsNothingAndIsNamed) {
    const char* texts[] = {
        "TestZapisz(), Nieznana()",
        "TestZapisz(Nieznana())",
        "IIF(.F., Nieznana(), TestZapisz())",  // even on a branch that would not be taken
        "{|| TestZapisz(), Nieznana()}",
        "TestZapisz() .AND. Nieznana()",
    };
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        EXPECT_EQ(errorOf(text), "Nieznana funkcja: Nieznana");
        EXPECT_TRUE(calls.empty()) << "ran " << calls.size() << " call(s) before failing";
    }
    // The first missing name in the text is the one reported.
    EXPECT_EQ(errorOf("Brak1(Brak2())"), "Nieznana funkcja: Brak1");
    EXPECT_EQ(errorOf("TestZapisz(NIEZNANAZMIENNA)"), "Nieznana zmienna: NIEZNANAZMIENNA");
    EXPECT_TRUE(calls.empty());
}

TEST_F(MacroTest, NoDoorToTheShellOrFiles) {
    // Only registered names exist: the names of C and shell facilities are just unknown.
    for (const char* text : {"system('rm -rf /tmp/x')", "RUN('ls')", "popen('ls', 'r')", "MemoRead('/etc/passwd')",
                             "FErase('a.dbf')", "__Run('ls')"}) {
        SCOPED_TRACE(text);
        const std::string e = errorOf(text);
        EXPECT_EQ(e.rfind("Nieznana funkcja: ", 0), 0u) << e;
    }
    // Shell syntax is not part of the language at all.
    for (const char* text : {"`ls`", "$(ls)", "TestZapisz(); ls", "&TestZapisz()"}) {
        SCOPED_TRACE(text);
        EXPECT_NE(errorOf(text).find("Błąd składni"), std::string::npos);
    }
    EXPECT_TRUE(calls.empty());
}

TEST_F(MacroTest, CallsWithLiteralAndNestedArguments) {
    const Value r = evaluateMacro("testargumenty(1, \"a\", 'b', .T., .F., NIL, 12.50, TestTekst('x'), , -3)");
    EXPECT_EQ(r.asNumber(), Decimal(10));
    ASSERT_EQ(lastArgs.size(), 10u);
    EXPECT_EQ(lastArgs[0].asNumber(), Decimal(1));
    EXPECT_EQ(lastArgs[1].asText(), "a");
    EXPECT_EQ(lastArgs[2].asText(), "b");
    EXPECT_TRUE(lastArgs[3].asLogical());
    EXPECT_FALSE(lastArgs[4].asLogical());
    EXPECT_TRUE(lastArgs[5].isNil());
    EXPECT_EQ(lastArgs[6].asNumber().scale(), 2) << "12.50 keeps its decimals, no double inside";
    EXPECT_EQ(lastArgs[6].asNumber(), dec("12.5"));
    EXPECT_EQ(lastArgs[7].asText(), "x!");
    EXPECT_TRUE(lastArgs[8].isNil()) << "an omitted argument is NIL";
    EXPECT_EQ(lastArgs[9].asNumber(), Decimal(-3));
    // Nested call runs before the outer one.
    const std::vector<std::string> order{"TestTekst", "TestArgumenty"};
    EXPECT_EQ(calls, order);
    // A quote of the other kind is plain text inside a literal.
    EXPECT_EQ(evaluateMacro("TestTekst(\"it's\")").asText(), "it's!");
}

TEST_F(MacroTest, MemberSendsOnClassObjects) {
    const Value r = evaluateMacro("TestOkno():new(0, 'Faktura'):className()");
    EXPECT_EQ(r.asText(), "TestOknoInstancja");
    ASSERT_EQ(lastArgs.size(), 2u);
    EXPECT_EQ(lastArgs[1].asText(), "Faktura");
    // A send to something that is not an object is an error naming the message.
    const std::string e = errorOf("TestTekst():new()");
    EXPECT_NE(e.find("new"), std::string::npos) << e;
}

TEST_F(MacroTest, BlocksTakeParametersAndGiveTheLastValue) {
    const Value b = evaluateMacro("{|a, b| TestZapisz(), IIF(a > b, a - b, b - a)}");
    ASSERT_TRUE(b.isBlock());
    EXPECT_TRUE(calls.empty()) << "building a block runs nothing";
    const Value args[] = {Value(3), Value(10)};
    EXPECT_EQ(b.eval(args).asNumber(), Decimal(7));
    EXPECT_EQ(calls.size(), 1u);
    // Missing arguments are NIL; a nested block sees the outer parameters.
    const Value inner = evaluateMacro("{|x| {|y| x + y}}").eval(std::span<const Value>(args, 1));
    const Value four[] = {Value(4)};
    EXPECT_EQ(inner.eval(four).asNumber(), Decimal(7));
    EXPECT_TRUE(evaluateMacro("{|p| p}").eval().isNil());
    // A block answers :eval.
    EXPECT_EQ(evaluateMacro("{|t| TestTekst(t)}:eval('ok')").asText(), "ok!");
    // What a toolbar button runs: the macro wrapped as a block.
    calls.clear();
    const Block run = macroBlock("  TestZapisz(), TestLicz()  ");
    EXPECT_EQ(run({}).asNumber(), Decimal(2));
    EXPECT_EQ(run({}).asNumber(), Decimal(4)) << "the compiled block runs on every call";
}

TEST_F(MacroTest, IifEvaluatesOnlyTheChosenBranch) {
    EXPECT_EQ(evaluateMacro("IIF(.T., TestTekst('t'), TestZapisz())").asText(), "t!");
    EXPECT_EQ(evaluateMacro("if(1 = 2, TestZapisz(), 'inaczej')").asText(), "inaczej");
    EXPECT_TRUE(evaluateMacro("IF(.F., TestZapisz())").isNil());
    const std::vector<std::string> one{"TestTekst"};
    EXPECT_EQ(calls, one);
    EXPECT_NE(errorOf("IIF(1, 2, 3)").find("logicznej"), std::string::npos);
}

TEST_F(MacroTest, OperatorsFollowTheRunTimeRules) {
    variables["ROKKSIEGOWY"] = Value(2025);
    variables["MEMVAR->OPCJE"] = Value("MDI");
    variables["FIELD->STAWKAR1"] = Value(dec("0.23"));
    const std::pair<const char*, Value> cases[] = {
        {"1 + 2 - 0.50", Value(dec("2.50"))},
        {"'Ala' + ' ' + \"kot\"", Value("Ala kot")},
        {"-(2 - 5)", Value(3)},
        {"1 < 2 .AND. 2 <= 2 .AND. 3 > 2 .AND. 3 >= 3", Value(true)},
        {"1 = 1.00", Value(true)},
        {"1 <> 2 .AND. 1 != 2 .AND. 1 # 2", Value(true)},
        {"'Faktura' = 'Fak'", Value(true)},       // inexact: the left begins with the right
        {"'Faktura' == 'Fak'", Value(false)},
        {"'Fak' = 'Faktura'", Value(false)},
        {"'Faktura' <> 'Fak'", Value(false)},
        {"'abc' < 'abd'", Value(true)},
        {"NIL = NIL", Value(true)},
        {"NIL == 0", Value(false)},
        {".NOT. .F.", Value(true)},
        {"!.T. .OR. .t.", Value(true)},
        {".F. .AND. TestZapisz()", Value(false)},   // short circuit
        {".T. .OR. TestZapisz()", Value(true)},
        {"RokKsiegowy - 1", Value(2024)},
        {"MEMVAR->Opcje == 'MDI'", Value(true)},
        {"FIELD->STAWKAR1 + 0", Value(dec("0.23"))},
        {"{1, 'a'}", Value(Array{Value(1), Value("a")})},
        {"(1, 2, 3)", Value(3)},
    };
    for (const auto& [text, expected] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(evaluateMacro(text), expected) << evaluateMacro(text).toDisplay();
    }
    EXPECT_TRUE(calls.empty());
    // ".AND." right after a number is not read as a decimal point.
    EXPECT_EQ(evaluateMacro("1=1.AND.2=2"), Value(true));
}

TEST_F(MacroTest, TypeErrorsAreErrorsNotGuesses) {
    for (const char* text : {"1 + 'a'", "'a' - 'b'", "1 < 'a'", "NIL < 1", "-'a'", "1 .AND. .T.", ".NOT. 0"}) {
        SCOPED_TRACE(text);
        EXPECT_NE(errorOf(text), "(no error)");
    }
    // Mixed types are simply unequal for = and <>.
    EXPECT_EQ(evaluateMacro("1 = '1'"), Value(false));
    EXPECT_EQ(evaluateMacro("1 <> '1'"), Value(true));
}

TEST_F(MacroTest, SyntaxErrorsGiveThePosition) {
    const std::pair<const char*, int> cases[] = {
        {"TestZapisz(", 12},
        {"TestZapisz(1 2)", 14},
        {"'niezamknięty", 1},
        {"", 1},
        {"{|a, | a}", 6},
        {"1 +", 4},
        {"TestZapisz() )", 14},
        {"IIF(.T.)", 1},
        {"a->", 4},
        {"1 .XOR. 2", 3},
    };
    for (const auto& [text, pos] : cases) {
        SCOPED_TRACE(text);
        try {
            Macro::compile(text);
            ADD_FAILURE() << "compiled";
        } catch (const Error& e) {
            const std::string msg = e.what();
            EXPECT_NE(msg.find("Błąd składni makra w pozycji " + std::to_string(pos) + ":"), std::string::npos) << msg;
        }
    }
    // Data cannot exhaust the stack.
    EXPECT_THROW(Macro::compile(std::string(5000, '(') + "1" + std::string(5000, ')')), Error);
}

TEST_F(MacroTest, CompiledOnceEvaluatedOnEachUseWithTodaysRegistry) {
    const Macro m = Macro::compile("TestLicz(), LaterLib(TestLicz())");
    const std::vector<std::string> names{"TestLicz", "LaterLib"};
    EXPECT_EQ(m.calledNames(), names);
    EXPECT_THROW(m.evaluate(), Error);
    EXPECT_TRUE(calls.empty());
    // A library loaded later registers the name; the same compiled macro now runs.
    NameRegistry::instance().registerFunction("LaterLib", [](std::span<const Value> a) { return a[0]; });
    EXPECT_EQ(m.evaluate().asNumber(), Decimal(2));
    EXPECT_EQ(m.evaluate().asNumber(), Decimal(4));
    NameRegistry::instance().unregister("LaterLib");
}

TEST_F(MacroTest, VariablesOnlyThroughTheProvider) {
    setMacroVariableProvider(nullptr);
    EXPECT_EQ(errorOf("KatalogProgramu"), "Nieznana zmienna: KatalogProgramu");
    EXPECT_EQ(errorOf("MEMVAR->Opcje"), "Nieznana zmienna: MEMVAR->Opcje");
    const Macro m = Macro::compile("FIELD->StawkaR + KatalogProgramu");
    const std::vector<std::string> vars{"FIELD->StawkaR", "KatalogProgramu"};
    EXPECT_EQ(m.variableNames(), vars);
}

// Long chains of one operator come from data too: they either evaluate or are refused with a
// clear error, never by exhausting the stack.
TEST_F(MacroTest, LongChainsAreRefusedNotOverflowed) {
    const auto chain = [](const std::string& first, const std::string& link, int terms) {
        std::string s = first;
        for (int i = 1; i < terms; ++i) s += link;
        return s;
    };
    const std::pair<std::string, std::string> forms[] = {
        {"1", "+1"}, {".T.", " .AND. .T."}, {".F.", " .OR. .F."}, {"1", "=1"}, {"1", "-1"},
        {"TestOkno()", ":className"}, {"TestOkno()", ":className()"},
    };
    for (const auto& [first, link] : forms) {
        SCOPED_TRACE(first + link);
        const std::string e = errorOf(chain(first, link, 20000));
        EXPECT_NE(e.find("zbyt złożone"), std::string::npos) << e.substr(0, 200);
    }
    // Chains of a sensible length still work.
    EXPECT_EQ(evaluateMacro(chain("1", "+1", 500)), Value(500));
    EXPECT_EQ(evaluateMacro(chain(".T.", " .AND. .T.", 500)), Value(true));
    EXPECT_EQ(evaluateMacro("{|| " + chain("1", "+1", 400) + "}").eval(), Value(400));
}
