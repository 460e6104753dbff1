// The dynamic value kept where the system is dynamic: macro results, the tagged value
// stream of return sets, settings and generic field access. Typed C++ everywhere else.
// NIL is distinct from "", 0, .F. and the empty date.
#pragma once

#include "Date.h"
#include "Decimal.h"
#include "Error.h"

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace rt {

class Value;
class Object;
using Array = std::vector<Value>;
// A code block: called with its arguments, returns a value.
using Block = std::function<Value(std::span<const Value>)>;

class Value {
public:
    Value() = default;                                   // NIL
    Value(bool b) : v_(b) {}                             // NOLINT
    Value(int n) : v_(Decimal(n)) {}                     // NOLINT
    Value(long long n) : v_(Decimal(n)) {}               // NOLINT
    Value(const Decimal& n) : v_(n) {}                   // NOLINT
    Value(const char* s) : v_(std::string(s)) {}         // NOLINT
    Value(std::string s) : v_(std::move(s)) {}           // NOLINT
    Value(std::string_view s) : v_(std::string(s)) {}    // NOLINT
    Value(const Date& d) : v_(d) {}                      // NOLINT
    Value(Array a) : v_(std::make_shared<Array>(std::move(a))) {}                 // NOLINT
    Value(std::shared_ptr<Object> o) : v_(std::move(o)) {}                        // NOLINT
    Value(Block b) : v_(std::make_shared<Block>(std::move(b))) {}                 // NOLINT

    // Type letter as the run time names it: U nil, L logical, N number, C text,
    // D date, A array, O object, B code block.
    char type() const;
    bool isNil() const { return v_.index() == 0; }
    bool isLogical() const { return std::holds_alternative<bool>(v_); }
    bool isNumber() const { return std::holds_alternative<Decimal>(v_); }
    bool isText() const { return std::holds_alternative<std::string>(v_); }
    bool isDate() const { return std::holds_alternative<Date>(v_); }
    bool isArray() const { return std::holds_alternative<std::shared_ptr<Array>>(v_); }
    bool isObject() const { return std::holds_alternative<std::shared_ptr<Object>>(v_); }
    bool isBlock() const { return std::holds_alternative<std::shared_ptr<Block>>(v_); }

    // Typed access; the wrong type throws rt::Error naming the expected type.
    bool asLogical() const;
    const Decimal& asNumber() const;
    const std::string& asText() const;
    const Date& asDate() const;
    Array& asArray() const;                  // arrays are shared, as in the run time
    const std::shared_ptr<Object>& asObject() const;
    const Block& asBlock() const;

    // Evaluate a code block value with arguments.
    Value eval(std::span<const Value> args = {}) const;

    // The "empty" test of the run time: NIL, .F., 0, blank text, empty date, empty array.
    bool isEmpty() const;
    // Deep equality (arrays element by element, objects by identity, blocks by identity).
    bool operator==(const Value& o) const;

    // A readable text of any value (numbers as Decimal::toString, dates dd.mm.yyyy,
    // .T./.F., NIL), for traces and messages.
    std::string toDisplay() const;

private:
    std::variant<std::monostate, bool, Decimal, std::string, Date, std::shared_ptr<Array>,
                 std::shared_ptr<Object>, std::shared_ptr<Block>>
        v_;
};

// An object reached by messages: class objects and instances created through the name
// registry, and any C++ object exposed to macros. Member names are case-insensitive.
class Object : public std::enable_shared_from_this<Object> {
public:
    virtual ~Object() = default;
    virtual std::string className() const = 0;
    // Send a message (call a method or read a member). An unknown name throws rt::Error
    // naming the class and the message.
    virtual Value send(std::string_view message, std::span<const Value> args);
    virtual bool hasMember(std::string_view message) const;
    // Is this object of the class or derived from it (case-insensitive).
    virtual bool isDerivedFrom(std::string_view cls) const;
};

// Arguments of a message or a call by name: NIL, or "" for a text, when absent.
inline Value argument(std::span<const Value> a, std::size_t i) { return i < a.size() ? a[i] : Value(); }
inline std::string argumentTekst(std::span<const Value> a, std::size_t i)
{
    return i < a.size() && a[i].isText() ? a[i].asText() : std::string();
}

// Utilkit value helpers.
Value NVL(const Value& x, const Value& deflt);
bool ACOMPARE(const Array& a, const Array& b);
void AFILL(Array& a, const Value& v);          // nested arrays are filled, not replaced
void AERASE(Array& a, std::size_t index1);     // 1-based, shrinks; outside: no change
std::vector<std::string> ASPLIT(std::string_view text, std::string_view sep); // empty pieces kept
std::string AJOIN(const std::vector<std::string>& parts, std::string_view sep);

// STRTRIM: a whole number as its digits ("57", "-1"); other numbers in their shortest
// exact form; (n, -, decimals) exactly that many decimals, "." separator, no grouping,
// no blanks, rounded half away from zero; texts without leading and trailing spaces,
// dates dd.mm.yyyy (empty date ""), .T./.F., NIL "".
std::string STRTRIM(const Decimal& n);
std::string STRTRIM(const Decimal& n, int decimals);
std::string STRTRIM(const Value& v);
std::string STRTRIM(const Value& v, int decimals);

// The text without the blanks at both ends (stored fixed-width fields end in blanks).
std::string przytnij(std::string_view s);
// The same for blanks, tabs and line ends (text read from files and typed lines).
std::string przytnijBiale(std::string_view s);

} // namespace rt
