// The dynamic value, the default behaviour of message objects and the value helpers of
// the utility library (NVL, array helpers, STRTRIM).
#include "Value.h"

#include "CodePage.h"

namespace rt {

namespace {

const char* typeName(char t)
{
    switch (t) {
    case 'L': return "logicznej";
    case 'N': return "liczbowej";
    case 'C': return "tekstowej";
    case 'D': return "daty";
    case 'A': return "tablicy";
    case 'O': return "obiektu";
    case 'B': return "bloku kodu";
    default: return "NIL";
    }
}

[[noreturn]] void wrongType(char expected, char actual)
{
    throw Error(std::string("Oczekiwano wartości typu ") + expected + " (" + typeName(expected) +
                "), a jest typu " + actual + " (" + typeName(actual) + ")");
}

bool isBlankChar(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

std::string_view trimSpaces(std::string_view s)
{
    while (!s.empty() && s.front() == ' ')
        s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ')
        s.remove_suffix(1);
    return s;
}

} // namespace

char Value::type() const
{
    switch (v_.index()) {
    case 1: return 'L';
    case 2: return 'N';
    case 3: return 'C';
    case 4: return 'D';
    case 5: return 'A';
    case 6: return 'O';
    case 7: return 'B';
    default: return 'U';
    }
}

bool Value::asLogical() const
{
    if (!isLogical())
        wrongType('L', type());
    return std::get<bool>(v_);
}

const Decimal& Value::asNumber() const
{
    if (!isNumber())
        wrongType('N', type());
    return std::get<Decimal>(v_);
}

const std::string& Value::asText() const
{
    if (!isText())
        wrongType('C', type());
    return std::get<std::string>(v_);
}

const Date& Value::asDate() const
{
    if (!isDate())
        wrongType('D', type());
    return std::get<Date>(v_);
}

Array& Value::asArray() const
{
    if (!isArray())
        wrongType('A', type());
    return *std::get<std::shared_ptr<Array>>(v_);
}

const std::shared_ptr<Object>& Value::asObject() const
{
    if (!isObject())
        wrongType('O', type());
    return std::get<std::shared_ptr<Object>>(v_);
}

const Block& Value::asBlock() const
{
    if (!isBlock())
        wrongType('B', type());
    return *std::get<std::shared_ptr<Block>>(v_);
}

Value Value::eval(std::span<const Value> args) const
{
    const Block& b = asBlock();
    if (!b)
        throw Error("Pusty blok kodu");
    return b(args);
}

bool Value::isEmpty() const
{
    switch (type()) {
    case 'U': return true;
    case 'L': return !std::get<bool>(v_);
    case 'N': return std::get<Decimal>(v_).isZero();
    case 'C': {
        const auto& s = std::get<std::string>(v_);
        for (char c : s)
            if (!isBlankChar(c))
                return false;
        return true;
    }
    case 'D': return std::get<Date>(v_).empty();
    case 'A': return std::get<std::shared_ptr<Array>>(v_)->empty();
    default: return false; // objects and blocks are never empty
    }
}

bool Value::operator==(const Value& o) const
{
    if (v_.index() != o.v_.index())
        return false;
    switch (type()) {
    case 'U': return true;
    case 'L': return std::get<bool>(v_) == std::get<bool>(o.v_);
    case 'N': return std::get<Decimal>(v_) == std::get<Decimal>(o.v_);
    case 'C': return std::get<std::string>(v_) == std::get<std::string>(o.v_);
    case 'D': return std::get<Date>(v_) == std::get<Date>(o.v_);
    case 'A': {
        const auto& a = std::get<std::shared_ptr<Array>>(v_);
        const auto& b = std::get<std::shared_ptr<Array>>(o.v_);
        return a == b || ACOMPARE(*a, *b);
    }
    case 'O': return std::get<std::shared_ptr<Object>>(v_) == std::get<std::shared_ptr<Object>>(o.v_);
    case 'B': return std::get<std::shared_ptr<Block>>(v_) == std::get<std::shared_ptr<Block>>(o.v_);
    default: return false;
    }
}

std::string Value::toDisplay() const
{
    switch (type()) {
    case 'U': return "NIL";
    case 'L': return std::get<bool>(v_) ? ".T." : ".F.";
    case 'N': return std::get<Decimal>(v_).toString();
    case 'C': return std::get<std::string>(v_);
    case 'D': return std::get<Date>(v_).toString('.');
    case 'A': {
        std::string s = "{";
        const Array& a = *std::get<std::shared_ptr<Array>>(v_);
        for (std::size_t i = 0; i < a.size(); ++i) {
            if (i)
                s += ", ";
            s += a[i].isText() ? "\"" + a[i].asText() + "\"" : a[i].toDisplay();
        }
        return s + "}";
    }
    case 'O': {
        const auto& obj = std::get<std::shared_ptr<Object>>(v_);
        return obj ? "Obiekt " + obj->className() : "Obiekt (brak)";
    }
    case 'B': return "{|| ... }";
    default: return {};
    }
}

Value Object::send(std::string_view message, std::span<const Value>)
{
    throw Error("Obiekt klasy " + className() + " nie ma składowej " + std::string(message));
}

bool Object::hasMember(std::string_view) const { return false; }

bool Object::isDerivedFrom(std::string_view cls) const
{
    return upper(className()) == upper(cls);
}

Value NVL(const Value& x, const Value& deflt) { return x.isNil() ? deflt : x; }

bool ACOMPARE(const Array& a, const Array& b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (!(a[i] == b[i]))
            return false;
    return true;
}

void AFILL(Array& a, const Value& v)
{
    // Rows of a table kept as nested arrays are filled cell by cell, not replaced.
    for (Value& e : a) {
        if (e.isArray())
            AFILL(e.asArray(), v);
        else
            e = v;
    }
}

void AERASE(Array& a, std::size_t index1)
{
    // An index outside the array changes nothing, as in the run time.
    if (index1 == 0 || index1 > a.size())
        return;
    a.erase(a.begin() + static_cast<std::ptrdiff_t>(index1 - 1));
}

std::vector<std::string> ASPLIT(std::string_view text, std::string_view sep)
{
    std::vector<std::string> parts;
    if (sep.empty()) {
        parts.emplace_back(text);
        return parts;
    }
    std::size_t from = 0;
    while (true) {
        std::size_t at = text.find(sep, from);
        if (at == std::string_view::npos) {
            parts.emplace_back(text.substr(from));
            return parts;
        }
        parts.emplace_back(text.substr(from, at - from));
        from = at + sep.size();
    }
}

std::string AJOIN(const std::vector<std::string>& parts, std::string_view sep)
{
    std::string out;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i)
            out += sep;
        out += parts[i];
    }
    return out;
}

std::string STRTRIM(const Decimal& n)
{
    if (n.isWhole())
        return n.toString(0);
    std::string s = n.toString();
    // Not whole, so a "." is there and a non-zero digit follows it.
    s.erase(s.find_last_not_of('0') + 1);
    return s;
}

std::string STRTRIM(const Decimal& n, int decimals) { return n.toString(decimals); }

std::string STRTRIM(const Value& v)
{
    switch (v.type()) {
    case 'U': return {};
    case 'N': return STRTRIM(v.asNumber());
    case 'C': return std::string(trimSpaces(v.asText()));
    case 'D': return v.asDate().toString('.');
    default: return std::string(trimSpaces(v.toDisplay()));
    }
}

std::string STRTRIM(const Value& v, int decimals)
{
    if (v.isNumber())
        return STRTRIM(v.asNumber(), decimals);
    return STRTRIM(v);
}

std::string przytnij(std::string_view s) { return std::string(trimSpaces(s)); }

std::string przytnijBiale(std::string_view s)
{
    const auto b = s.find_first_not_of(" \t\r\n");
    if (b == std::string_view::npos)
        return {};
    return std::string(s.substr(b, s.find_last_not_of(" \t\r\n") - b + 1));
}

} // namespace rt
