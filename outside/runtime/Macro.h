// Macro texts that come from data (function catalogue, shortcut and option bindings):
// compiled once into a tree, evaluated on use.
// They reach only names of the name registry and registered process variables, so data
// can never run anything else.
#pragma once

#include "Error.h"
#include "Value.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace rt {

// The language, nothing more:
//   literals     12, 12.50 (exact decimals), "text", 'text', .T., .F., NIL, {a, b} arrays
//   calls        Name(arg, , arg) to registered names; an omitted argument is NIL
//   sends        expr:member, expr:method(args) (a block answers :eval(args))
//   blocks       {|| expr}, {|a, b| expr1, expr2}: parameters usable inside, value of the last
//   operators    .AND. .OR. .NOT. ! = == <> != # < > <= >= + - (unary and binary), ( )
//   IIF(c,a,b) / IF(c,a,b): only the chosen branch is evaluated
//   variables    a bare name, or ALIAS->name, answered by the variable provider
// "=" on texts is the run time's inexact comparison (the left text begins with the right
// one); "==" is exact.
class Macro {
public:
    // Throws rt::Error with the 1-based position on a syntax error.
    static Macro compile(std::string_view text);

    // First checks that every called name and every variable exists (rt::Error naming
    // the first missing one, and nothing has run), then evaluates.
    Value evaluate() const;
    // Only the check of evaluate().
    void check() const;

    const std::string& text() const;
    std::vector<std::string> calledNames() const;    // as written, each once, in order
    std::vector<std::string> variableNames() const;  // "ALIAS->NAME" or "NAME"
    // Messages sent to a class function called without arguments ("Klasa():komunikat"),
    // as {class, message} in textual order.
    std::vector<std::pair<std::string, std::string>> classSends() const;

private:
    struct Tree;
    explicit Macro(std::shared_ptr<const Tree> t) : tree_(std::move(t)) {}
    std::shared_ptr<const Tree> tree_;
};

// The run time's macro operator: compile (remembered per text) and evaluate.
Value evaluateMacro(std::string_view text);
// "{||" + text + "}" compiled once; the block evaluates it on each call. This is how a
// toolbar button or a shortcut runs its MAKRO.
Block macroBlock(std::string_view text);

// Process variables visible to macro texts. alias is empty for a bare name, else as
// written before "->" in upper case (MEMVAR, FIELD, M). Returns nullopt for a name that
// does not exist. One provider per process; set by the program at start-up.
using MacroVariableProvider =
    std::function<std::optional<Value>(std::string_view alias, std::string_view name)>;
void setMacroVariableProvider(MacroVariableProvider provider);

} // namespace rt
