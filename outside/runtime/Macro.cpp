// Compiler and evaluator of macro texts: a hand-written lexer and recursive-descent
// parser into an immutable tree, and a tree walker that calls only registered names.
#include "Macro.h"

#include "NameRegistry.h"

#include <algorithm>
#include <map>
#include <mutex>
#include <set>

namespace rt {

namespace {

// ---------------------------------------------------------------- lexer

enum class Tok {
    End, Number, String, Ident, True, False, Nil, And, Or, Not, Bang,
    LParen, RParen, LBrace, RBrace, Pipe, Comma, Colon, Arrow, Plus, Minus,
    Eq, EqEq, Ne, Lt, Gt, Le, Ge,
};

struct Token {
    Tok kind = Tok::End;
    std::string text;  // identifier, string contents or number digits
    std::size_t pos = 0;  // 0-based byte offset
};

[[noreturn]] void syntaxError(std::string_view source, std::size_t pos, const std::string& what) {
    throw Error("Błąd składni makra w pozycji " + std::to_string(pos + 1) + ": " + what + " (" +
                std::string(source) + ")");
}

bool isIdentStart(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' || c >= 0x80;
}
bool isDigit(unsigned char c) { return c >= '0' && c <= '9'; }

std::vector<Token> lex(std::string_view s) {
    std::vector<Token> out;
    std::size_t i = 0;
    auto push = [&](Tok k, std::size_t at, std::string t = {}) { out.push_back({k, std::move(t), at}); };
    while (i < s.size()) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n') { ++i; continue; }
        const std::size_t at = i;
        if (isDigit(c) || (c == '.' && i + 1 < s.size() && isDigit(static_cast<unsigned char>(s[i + 1])))) {
            std::size_t j = i;
            while (j < s.size() && isDigit(static_cast<unsigned char>(s[j]))) ++j;
            if (j + 1 < s.size() && s[j] == '.' && isDigit(static_cast<unsigned char>(s[j + 1]))) {
                ++j;
                while (j < s.size() && isDigit(static_cast<unsigned char>(s[j]))) ++j;
            }
            push(Tok::Number, at, std::string(s.substr(i, j - i)));
            i = j;
            continue;
        }
        if (c == '"' || c == '\'') {
            const std::size_t close = s.find(static_cast<char>(c), i + 1);
            if (close == std::string_view::npos) syntaxError(s, at, "niezamknięty tekst");
            push(Tok::String, at, std::string(s.substr(i + 1, close - i - 1)));
            i = close + 1;
            continue;
        }
        if (isIdentStart(c)) {
            std::size_t j = i;
            while (j < s.size() && (isIdentStart(static_cast<unsigned char>(s[j])) ||
                                    isDigit(static_cast<unsigned char>(s[j]))))
                ++j;
            std::string word(s.substr(i, j - i));
            if (foldName(word) == "NIL") push(Tok::Nil, at);
            else push(Tok::Ident, at, std::move(word));
            i = j;
            continue;
        }
        if (c == '.') {
            const std::size_t close = s.find('.', i + 1);
            if (close != std::string_view::npos) {
                const std::string word = foldName(s.substr(i + 1, close - i - 1));
                Tok k = Tok::End;
                if (word == "T" || word == "Y") k = Tok::True;
                else if (word == "F" || word == "N") k = Tok::False;
                else if (word == "AND") k = Tok::And;
                else if (word == "OR") k = Tok::Or;
                else if (word == "NOT") k = Tok::Not;
                if (k != Tok::End) { push(k, at); i = close + 1; continue; }
            }
            syntaxError(s, at, "nieoczekiwana kropka");
        }
        auto two = [&](char a, char b) { return c == static_cast<unsigned char>(a) && i + 1 < s.size() && s[i + 1] == b; };
        if (two('=', '=')) { push(Tok::EqEq, at); i += 2; continue; }
        if (two('<', '>') || two('!', '=')) { push(Tok::Ne, at); i += 2; continue; }
        if (two('<', '=')) { push(Tok::Le, at); i += 2; continue; }
        if (two('>', '=')) { push(Tok::Ge, at); i += 2; continue; }
        if (two('-', '>')) { push(Tok::Arrow, at); i += 2; continue; }
        Tok k = Tok::End;
        switch (c) {
        case '(': k = Tok::LParen; break;
        case ')': k = Tok::RParen; break;
        case '{': k = Tok::LBrace; break;
        case '}': k = Tok::RBrace; break;
        case '|': k = Tok::Pipe; break;
        case ',': k = Tok::Comma; break;
        case ':': k = Tok::Colon; break;
        case '+': k = Tok::Plus; break;
        case '-': k = Tok::Minus; break;
        case '=': k = Tok::Eq; break;
        case '#': k = Tok::Ne; break;
        case '<': k = Tok::Lt; break;
        case '>': k = Tok::Gt; break;
        case '!': k = Tok::Bang; break;
        default: syntaxError(s, at, std::string("nieoczekiwany znak '") + static_cast<char>(c) + "'");
        }
        push(k, at);
        ++i;
    }
    out.push_back({Tok::End, {}, s.size()});
    return out;
}

// ---------------------------------------------------------------- tree

enum class Kind { Literal, Call, If, Send, Var, Param, BlockLit, ArrayLit, And, Or, Not, Neg, Binary, List };

struct Node {
    Kind kind = Kind::Literal;
    Value literal;
    std::string name;   // Call: function; Send: message; Var: variable
    std::string alias;  // Var: alias in upper case or empty
    Tok op = Tok::End;  // Binary
    int depth = 0, index = 0;  // Param: frames up, slot
    int params = 0;            // BlockLit
    int height = 1;            // levels of the tree from this node down
    std::size_t pos = 0;
    std::vector<std::unique_ptr<Node>> kids;  // Send: kids[0] is the receiver
};

struct Frame {
    std::vector<Value> locals;
    std::shared_ptr<const Frame> parent;
};

constexpr int MaxNesting = 200;  // data texts must not exhaust the stack
// Chains ("1+1+...", ".AND.", "=", ":") are read in loops but make a tree one level deeper per
// term, and evaluating or freeing the tree recurses down it: a longer chain is refused.
constexpr int MaxHeight = 1000;

class Parser {
public:
    explicit Parser(std::string_view src) : src_(src), toks_(lex(src)) {}

    std::unique_ptr<Node> parseAll() {
        if (peek().kind == Tok::End) syntaxError(src_, 0, "puste wyrażenie");
        auto n = list();
        expect(Tok::End, "nadmiarowy tekst");
        return n;
    }

private:
    const Token& peek() const { return toks_[p_]; }
    Token take() { return toks_[p_++]; }
    bool accept(Tok k) { if (peek().kind == k) { ++p_; return true; } return false; }
    void expect(Tok k, const char* what) {
        if (!accept(k)) syntaxError(src_, peek().pos, what);
    }
    struct Nest {
        explicit Nest(Parser& ps) : p(ps) {
            if (++p.nesting_ > MaxNesting) syntaxError(p.src_, p.peek().pos, "zbyt głębokie zagnieżdżenie");
        }
        ~Nest() { --p.nesting_; }
        Parser& p;
    };

    // A node whose kids are in place: its height is checked against the limit.
    std::unique_ptr<Node> done(std::unique_ptr<Node> n) {
        int h = 0;
        for (const auto& k : n->kids) h = std::max(h, k->height);
        n->height = h + 1;
        if (n->height > MaxHeight)
            syntaxError(src_, n->pos, "wyrażenie zbyt złożone (ponad " + std::to_string(MaxHeight) + " poziomów)");
        return n;
    }

    static std::unique_ptr<Node> make(Kind k, std::size_t pos) {
        auto n = std::make_unique<Node>();
        n->kind = k;
        n->pos = pos;
        return n;
    }

    // expr {, expr}: value of the last
    std::unique_ptr<Node> list() {
        auto first = expr();
        if (peek().kind != Tok::Comma) return first;
        auto n = make(Kind::List, first->pos);
        n->kids.push_back(std::move(first));
        while (accept(Tok::Comma)) n->kids.push_back(expr());
        return done(std::move(n));
    }

    std::unique_ptr<Node> expr() { Nest guard(*this); return orExpr(); }

    std::unique_ptr<Node> orExpr() {
        auto l = andExpr();
        while (peek().kind == Tok::Or) {
            auto n = make(Kind::Or, take().pos);
            n->kids.push_back(std::move(l));
            n->kids.push_back(andExpr());
            l = done(std::move(n));
        }
        return l;
    }
    std::unique_ptr<Node> andExpr() {
        auto l = notExpr();
        while (peek().kind == Tok::And) {
            auto n = make(Kind::And, take().pos);
            n->kids.push_back(std::move(l));
            n->kids.push_back(notExpr());
            l = done(std::move(n));
        }
        return l;
    }
    std::unique_ptr<Node> notExpr() {
        if (peek().kind == Tok::Not || peek().kind == Tok::Bang) {
            Nest guard(*this);
            auto n = make(Kind::Not, take().pos);
            n->kids.push_back(notExpr());
            return done(std::move(n));
        }
        return compare();
    }
    static bool isCompare(Tok k) {
        return k == Tok::Eq || k == Tok::EqEq || k == Tok::Ne || k == Tok::Lt || k == Tok::Gt ||
               k == Tok::Le || k == Tok::Ge;
    }
    std::unique_ptr<Node> compare() {
        auto l = additive();
        while (isCompare(peek().kind)) {
            const Token t = take();
            auto n = make(Kind::Binary, t.pos);
            n->op = t.kind;
            n->kids.push_back(std::move(l));
            n->kids.push_back(additive());
            l = done(std::move(n));
        }
        return l;
    }
    std::unique_ptr<Node> additive() {
        auto l = unary();
        while (peek().kind == Tok::Plus || peek().kind == Tok::Minus) {
            const Token t = take();
            auto n = make(Kind::Binary, t.pos);
            n->op = t.kind;
            n->kids.push_back(std::move(l));
            n->kids.push_back(unary());
            l = done(std::move(n));
        }
        return l;
    }
    std::unique_ptr<Node> unary() {
        if (peek().kind == Tok::Minus || peek().kind == Tok::Plus) {
            Nest guard(*this);
            const Token t = take();
            auto operand = unary();
            if (t.kind == Tok::Plus) return operand;
            auto n = make(Kind::Neg, t.pos);
            n->kids.push_back(std::move(operand));
            return done(std::move(n));
        }
        return postfix();
    }
    std::unique_ptr<Node> postfix() {
        auto l = primary();
        while (peek().kind == Tok::Colon) {
            const Token colon = take();
            if (peek().kind != Tok::Ident) syntaxError(src_, peek().pos, "oczekiwano nazwy komunikatu po ':'");
            auto n = make(Kind::Send, colon.pos);
            n->name = take().text;
            n->kids.push_back(std::move(l));
            if (accept(Tok::LParen)) arguments(*n);
            l = done(std::move(n));
        }
        return l;
    }
    // After "(": arguments up to ")"; an omitted argument is NIL.
    void arguments(Node& n) {
        if (accept(Tok::RParen)) return;
        for (;;) {
            if (peek().kind == Tok::Comma || peek().kind == Tok::RParen) n.kids.push_back(make(Kind::Literal, peek().pos));
            else n.kids.push_back(expr());
            if (accept(Tok::Comma)) continue;
            expect(Tok::RParen, "oczekiwano ')' lub ','");
            return;
        }
    }
    std::unique_ptr<Node> primary() {
        const Token t = peek();
        switch (t.kind) {
        case Tok::Number: {
            ++p_;
            auto d = Decimal::parse(t.text);
            if (!d) syntaxError(src_, t.pos, "zła liczba");
            auto n = make(Kind::Literal, t.pos);
            n->literal = Value(*d);
            return n;
        }
        case Tok::String: { ++p_; auto n = make(Kind::Literal, t.pos); n->literal = Value(t.text); return n; }
        case Tok::True: { ++p_; auto n = make(Kind::Literal, t.pos); n->literal = Value(true); return n; }
        case Tok::False: { ++p_; auto n = make(Kind::Literal, t.pos); n->literal = Value(false); return n; }
        case Tok::Nil: { ++p_; return make(Kind::Literal, t.pos); }
        case Tok::LParen: {
            ++p_;
            auto n = list();
            expect(Tok::RParen, "oczekiwano ')'");
            return n;
        }
        case Tok::LBrace: return braces();
        case Tok::Ident: return name();
        case Tok::End: syntaxError(src_, t.pos, "nieoczekiwany koniec wyrażenia");
        default: syntaxError(src_, t.pos, "oczekiwano wyrażenia");
        }
    }
    std::unique_ptr<Node> braces() {
        const Token open = take();
        if (accept(Tok::Pipe)) {  // code block
            auto n = make(Kind::BlockLit, open.pos);
            std::vector<std::string> params;
            if (!accept(Tok::Pipe)) {
                for (;;) {
                    if (peek().kind != Tok::Ident) syntaxError(src_, peek().pos, "oczekiwano nazwy parametru");
                    params.push_back(foldName(take().text));
                    if (accept(Tok::Comma)) continue;
                    expect(Tok::Pipe, "oczekiwano '|'");
                    break;
                }
            }
            n->params = static_cast<int>(params.size());
            scopes_.push_back(std::move(params));
            n->kids.push_back(list());
            scopes_.pop_back();
            expect(Tok::RBrace, "oczekiwano '}'");
            return done(std::move(n));
        }
        auto n = make(Kind::ArrayLit, open.pos);  // {a, b, c}
        if (accept(Tok::RBrace)) return n;
        for (;;) {
            n->kids.push_back(expr());
            if (accept(Tok::Comma)) continue;
            expect(Tok::RBrace, "oczekiwano '}' lub ','");
            return done(std::move(n));
        }
    }
    std::unique_ptr<Node> name() {
        const Token id = take();
        if (accept(Tok::LParen)) {
            const std::string key = foldName(id.text);
            auto n = make(key == "IIF" || key == "IF" ? Kind::If : Kind::Call, id.pos);
            n->name = id.text;
            arguments(*n);
            if (n->kind == Kind::If && (n->kids.size() < 2 || n->kids.size() > 3))
                syntaxError(src_, id.pos, id.text + " wymaga dwóch lub trzech argumentów");
            return done(std::move(n));
        }
        if (accept(Tok::Arrow)) {
            if (peek().kind != Tok::Ident) syntaxError(src_, peek().pos, "oczekiwano nazwy po '->'");
            auto n = make(Kind::Var, id.pos);
            n->alias = foldName(id.text);
            n->name = take().text;
            return n;
        }
        // A parameter of an enclosing block, innermost first.
        const std::string key = foldName(id.text);
        for (int d = 0; d < static_cast<int>(scopes_.size()); ++d) {
            const auto& scope = scopes_[scopes_.size() - 1 - static_cast<std::size_t>(d)];
            for (std::size_t k = 0; k < scope.size(); ++k) {
                if (scope[k] == key) {
                    auto n = make(Kind::Param, id.pos);
                    n->depth = d;
                    n->index = static_cast<int>(k);
                    n->name = id.text;
                    return n;
                }
            }
        }
        auto n = make(Kind::Var, id.pos);
        n->name = id.text;
        return n;
    }

    std::string_view src_;
    std::vector<Token> toks_;
    std::size_t p_ = 0;
    int nesting_ = 0;
    std::vector<std::vector<std::string>> scopes_;
};

// ---------------------------------------------------------------- evaluation

std::mutex& providerMutex() { static std::mutex m; return m; }
MacroVariableProvider& providerSlot() { static MacroVariableProvider p; return p; }

std::optional<Value> lookupVariable(std::string_view alias, std::string_view name) {
    MacroVariableProvider p;
    {
        std::lock_guard lock(providerMutex());
        p = providerSlot();
    }
    if (!p) return std::nullopt;
    return p(alias, name);
}

std::string variableLabel(const Node& n) { return n.alias.empty() ? n.name : n.alias + "->" + n.name; }

bool logical(const Value& v, const Node& at, const char* what) {
    if (!v.isLogical())
        throw Error(std::string("Makro: ") + what + " wymaga wartości logicznej, otrzymano typ " + v.type() +
                    " (pozycja " + std::to_string(at.pos + 1) + ")");
    return v.asLogical();
}

const char* opText(Tok op) {
    switch (op) {
    case Tok::Eq: return "=";
    case Tok::EqEq: return "==";
    case Tok::Ne: return "<>";
    case Tok::Lt: return "<";
    case Tok::Gt: return ">";
    case Tok::Le: return "<=";
    case Tok::Ge: return ">=";
    case Tok::Plus: return "+";
    case Tok::Minus: return "-";
    default: return "?";
    }
}

[[noreturn]] void typeMismatch(const Node& n, const Value& a, const Value& b) {
    throw Error(std::string("Makro: niezgodne typy dla '") + opText(n.op) + "': " + a.type() + " i " + b.type() +
                " (pozycja " + std::to_string(n.pos + 1) + ")");
}

bool applyOrder(Tok op, int cmp) {
    switch (op) {
    case Tok::Eq: case Tok::EqEq: return cmp == 0;
    case Tok::Ne: return cmp != 0;
    case Tok::Lt: return cmp < 0;
    case Tok::Gt: return cmp > 0;
    case Tok::Le: return cmp <= 0;
    case Tok::Ge: return cmp >= 0;
    default: return false;
    }
}

template <class T> int order(const T& a, const T& b) {
    const auto c = a <=> b;
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

Value compareValues(const Node& n, const Value& a, const Value& b) {
    const Tok op = n.op;
    const bool equality = op == Tok::Eq || op == Tok::EqEq || op == Tok::Ne;
    if (a.isNil() || b.isNil()) {
        if (!equality) typeMismatch(n, a, b);
        const bool same = a.isNil() && b.isNil();
        return Value(op == Tok::Ne ? !same : same);
    }
    if (a.type() != b.type()) {
        if (equality && op != Tok::Ne) return Value(false);
        if (op == Tok::Ne) return Value(true);
        typeMismatch(n, a, b);
    }
    if (a.isNumber()) return Value(applyOrder(op, order(a.asNumber(), b.asNumber())));
    if (a.isDate()) return Value(applyOrder(op, order(a.asDate(), b.asDate())));
    if (a.isLogical()) return Value(applyOrder(op, order(int(a.asLogical()), int(b.asLogical()))));
    if (a.isText()) {
        const std::string& l = a.asText();
        const std::string& r = b.asText();
        if (op == Tok::Eq || op == Tok::Ne) {  // inexact: the left begins with the right
            const bool same = l.compare(0, r.size(), r) == 0;
            return Value(op == Tok::Ne ? !same : same);
        }
        return Value(applyOrder(op, order(l.compare(r), 0)));
    }
    if (equality) {  // arrays, objects, blocks: identity as Value compares them
        const bool same = a == b;
        return Value(op == Tok::Ne ? !same : same);
    }
    typeMismatch(n, a, b);
}

Value arithmetic(const Node& n, const Value& a, const Value& b) {
    if (n.op == Tok::Plus) {
        if (a.isNumber() && b.isNumber()) return Value(a.asNumber() + b.asNumber());
        if (a.isText() && b.isText()) return Value(a.asText() + b.asText());
        if (a.isDate() && b.isNumber()) return Value(a.asDate().addDays(static_cast<int>(b.asNumber().toInt64())));
        if (a.isNumber() && b.isDate()) return Value(b.asDate().addDays(static_cast<int>(a.asNumber().toInt64())));
    } else {
        if (a.isNumber() && b.isNumber()) return Value(a.asNumber() - b.asNumber());
        if (a.isDate() && b.isNumber()) return Value(a.asDate().addDays(-static_cast<int>(b.asNumber().toInt64())));
        if (a.isDate() && b.isDate()) return Value(Decimal(b.asDate().daysTo(a.asDate())));
    }
    typeMismatch(n, a, b);
}

Value eval(const Node& n, const std::shared_ptr<const Frame>& frame,
           const std::shared_ptr<const void>& keepAlive);

std::vector<Value> evalArgs(const Node& n, std::size_t from, const std::shared_ptr<const Frame>& frame,
                            const std::shared_ptr<const void>& keepAlive) {
    std::vector<Value> args;
    args.reserve(n.kids.size() - from);
    for (std::size_t k = from; k < n.kids.size(); ++k) args.push_back(eval(*n.kids[k], frame, keepAlive));
    return args;
}

Value eval(const Node& n, const std::shared_ptr<const Frame>& frame,
           const std::shared_ptr<const void>& keepAlive) {
    switch (n.kind) {
    case Kind::Literal: return n.literal;
    case Kind::List: {
        Value last;
        for (const auto& k : n.kids) last = eval(*k, frame, keepAlive);
        return last;
    }
    case Kind::Call: {
        const auto args = evalArgs(n, 0, frame, keepAlive);
        return NameRegistry::instance().call(n.name, args);
    }
    case Kind::If: {
        const bool c = logical(eval(*n.kids[0], frame, keepAlive), n, "IIF");
        if (c) return eval(*n.kids[1], frame, keepAlive);
        return n.kids.size() > 2 ? eval(*n.kids[2], frame, keepAlive) : Value();
    }
    case Kind::Send: {
        const Value receiver = eval(*n.kids[0], frame, keepAlive);
        const auto args = evalArgs(n, 1, frame, keepAlive);
        if (receiver.isObject()) return receiver.asObject()->send(n.name, args);
        if (receiver.isBlock() && foldName(n.name) == "EVAL") return receiver.eval(args);
        throw Error("Makro: komunikat " + n.name + " wysłany do wartości typu " + std::string(1, receiver.type()) +
                    ", która nie jest obiektem (pozycja " + std::to_string(n.pos + 1) + ")");
    }
    case Kind::Var: {
        auto v = lookupVariable(n.alias, n.name);
        if (!v) throw Error("Nieznana zmienna: " + variableLabel(n));
        return *v;
    }
    case Kind::Param: {
        const Frame* f = frame.get();
        for (int d = 0; d < n.depth && f; ++d) f = f->parent.get();
        if (!f || static_cast<std::size_t>(n.index) >= f->locals.size()) return Value();
        return f->locals[static_cast<std::size_t>(n.index)];
    }
    case Kind::BlockLit: {
        const Node* body = n.kids[0].get();
        const std::size_t params = static_cast<std::size_t>(n.params);
        std::shared_ptr<const Frame> outer = frame;
        std::shared_ptr<const void> keep = keepAlive;
        return Value(Block([body, params, outer, keep](std::span<const Value> args) -> Value {
            auto f = std::make_shared<Frame>();
            f->locals.assign(args.begin(), args.begin() + static_cast<std::ptrdiff_t>(std::min(args.size(), params)));
            f->locals.resize(params);  // missing arguments are NIL
            f->parent = outer;
            return eval(*body, f, keep);
        }));
    }
    case Kind::ArrayLit: return Value(evalArgs(n, 0, frame, keepAlive));
    case Kind::And:
        if (!logical(eval(*n.kids[0], frame, keepAlive), n, ".AND.")) return Value(false);
        return Value(logical(eval(*n.kids[1], frame, keepAlive), n, ".AND."));
    case Kind::Or:
        if (logical(eval(*n.kids[0], frame, keepAlive), n, ".OR.")) return Value(true);
        return Value(logical(eval(*n.kids[1], frame, keepAlive), n, ".OR."));
    case Kind::Not: return Value(!logical(eval(*n.kids[0], frame, keepAlive), n, ".NOT."));
    case Kind::Neg: {
        const Value v = eval(*n.kids[0], frame, keepAlive);
        if (!v.isNumber())
            throw Error(std::string("Makro: minus przed wartością typu ") + v.type() + " (pozycja " +
                        std::to_string(n.pos + 1) + ")");
        return Value(-v.asNumber());
    }
    case Kind::Binary: {
        const Value a = eval(*n.kids[0], frame, keepAlive);
        const Value b = eval(*n.kids[1], frame, keepAlive);
        if (n.op == Tok::Plus || n.op == Tok::Minus) return arithmetic(n, a, b);
        return compareValues(n, a, b);
    }
    }
    return Value();
}

void collect(const Node& n, std::vector<const Node*>& calls, std::vector<const Node*>& vars,
             std::vector<const Node*>& sends) {
    if (n.kind == Kind::Call) calls.push_back(&n);
    if (n.kind == Kind::Send) sends.push_back(&n);
    if (n.kind == Kind::Var) vars.push_back(&n);
    for (const auto& k : n.kids) collect(*k, calls, vars, sends);
}

} // namespace

// ---------------------------------------------------------------- Macro

struct Macro::Tree {
    std::string text;
    std::unique_ptr<Node> root;
    std::vector<const Node*> calls;  // in textual order
    std::vector<const Node*> vars;
    std::vector<const Node*> sends;
};

Macro Macro::compile(std::string_view text) {
    auto t = std::make_shared<Tree>();
    t->text = std::string(text);
    t->root = Parser(t->text).parseAll();
    collect(*t->root, t->calls, t->vars, t->sends);
    return Macro(std::move(t));
}

const std::string& Macro::text() const { return tree_->text; }

std::vector<std::string> Macro::calledNames() const {
    std::vector<std::string> out;
    std::set<std::string> seen;
    for (const Node* n : tree_->calls)
        if (seen.insert(foldName(n->name)).second) out.push_back(n->name);
    return out;
}

std::vector<std::pair<std::string, std::string>> Macro::classSends() const {
    std::vector<std::pair<std::string, std::string>> out;
    for (const Node* n : tree_->sends) {
        const Node& r = *n->kids[0];
        if (r.kind == Kind::Call && r.kids.empty()) out.emplace_back(r.name, n->name);
    }
    return out;
}

std::vector<std::string> Macro::variableNames() const {
    std::vector<std::string> out;
    std::set<std::string> seen;
    for (const Node* n : tree_->vars)
        if (seen.insert(foldName(variableLabel(*n))).second) out.push_back(variableLabel(*n));
    return out;
}

void Macro::check() const {
    // Calls and variables in textual order, so the error names the first missing one.
    std::vector<const Node*> all(tree_->calls);
    all.insert(all.end(), tree_->vars.begin(), tree_->vars.end());
    std::sort(all.begin(), all.end(), [](const Node* a, const Node* b) { return a->pos < b->pos; });
    for (const Node* n : all) {
        if (n->kind == Kind::Call) {
            // A name marked unavailable is known: calling it tells the user so.
            if (!NameRegistry::instance().functionExists(n->name) &&
                NameRegistry::instance().unavailable(n->name).empty())
                throw Error("Nieznana funkcja: " + n->name);
        } else if (!lookupVariable(n->alias, n->name)) {
            throw Error("Nieznana zmienna: " + variableLabel(*n));
        }
    }
}

Value Macro::evaluate() const {
    check();
    return eval(*tree_->root, nullptr, tree_);
}

// ---------------------------------------------------------------- helpers

namespace {
// Compiled texts are kept: the same catalogue macro runs many times. Bounded so data
// with ever-new texts cannot grow it without end.
constexpr std::size_t CacheLimit = 1024;
std::mutex& cacheMutex() { static std::mutex m; return m; }
std::map<std::string, Macro, std::less<>>& cache() { static std::map<std::string, Macro, std::less<>> c; return c; }

Macro compiled(std::string_view text) {
    {
        std::lock_guard lock(cacheMutex());
        auto it = cache().find(text);
        if (it != cache().end()) return it->second;
    }
    Macro m = Macro::compile(text);
    std::lock_guard lock(cacheMutex());
    if (cache().size() >= CacheLimit) cache().clear();
    cache().emplace(std::string(text), m);
    return m;
}
} // namespace

Value evaluateMacro(std::string_view text) { return compiled(text).evaluate(); }

Block macroBlock(std::string_view text) {
    const Macro m = Macro::compile("{||" + std::string(text) + "}");
    return [m](std::span<const Value> args) -> Value { return m.evaluate().eval(args); };
}

void setMacroVariableProvider(MacroVariableProvider provider) {
    std::lock_guard lock(providerMutex());
    providerSlot() = std::move(provider);
}

} // namespace rt
