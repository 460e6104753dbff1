// Turns the query texts of the programs into SQLite SQL: the T-SQL habits, the "FROM T"
// short form and FIRST_FREE/NEXT_FREE. Placeholders become numbered parameters; no value
// is ever written into the text. XQLPARSE (literals for texts that must stay text) too.
#include "SqliteDbf.h"
#include "Xql.h"

#include <cctype>
#include <charconv>

namespace tbl {

namespace {

enum class Kind { Space, String, Ident, Word, Number, Placeholder, Punct };

struct Token {
    Kind kind;
    std::string text;
    int placeholder = 0;   // n of "{n}"
};

bool wordChar(unsigned char c) { return std::isalnum(c) || c == '_' || c == '$' || c >= 0x80; }

std::string upper(std::string_view s) {
    std::string r(s);
    for (char& c : r)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return r;
}

// Splits a query into tokens; quotes, comments and "[name]" are kept whole so that no
// rewrite ever looks inside them.
std::vector<Token> tokenize(std::string_view q) {
    std::vector<Token> out;
    std::size_t i = 0;
    const std::size_t n = q.size();
    auto closeQuote = [&](char quote) {   // returns the end index past the closing quote
        std::size_t j = i + 1;
        while (j < n) {
            if (q[j] == quote) {
                if (j + 1 < n && q[j + 1] == quote) {
                    j += 2;
                    continue;
                }
                return j + 1;
            }
            ++j;
        }
        return n;   // unterminated: SQLite will say so
    };
    while (i < n) {
        const auto c = static_cast<unsigned char>(q[i]);
        std::size_t j = i + 1;
        Kind k = Kind::Punct;
        int ph = 0;
        if (std::isspace(c)) {
            while (j < n && std::isspace(static_cast<unsigned char>(q[j]))) ++j;
            k = Kind::Space;
        } else if (c == '-' && i + 1 < n && q[i + 1] == '-') {
            while (j < n && q[j] != '\n') ++j;
            k = Kind::Space;
        } else if (c == '/' && i + 1 < n && q[i + 1] == '*') {
            const auto end = q.find("*/", i + 2);
            j = end == std::string_view::npos ? n : end + 2;
            k = Kind::Space;
        } else if (c == '\'') {
            j = closeQuote('\'');
            k = Kind::String;
        } else if (c == '"' || c == '`') {
            j = closeQuote(static_cast<char>(c));
            k = Kind::Ident;
        } else if (c == '[') {
            const auto end = q.find(']', i + 1);
            j = end == std::string_view::npos ? n : end + 1;
            k = Kind::Ident;   // kept as written; translate() quotes it the SQL way
        } else if (c == '{') {
            std::size_t d = i + 1;
            while (d < n && std::isdigit(static_cast<unsigned char>(q[d]))) ++d;
            if (d > i + 1 && d < n && q[d] == '}') {
                std::from_chars(q.data() + i + 1, q.data() + d, ph);
                j = d + 1;
                k = Kind::Placeholder;
            }
        } else if (c == '@' && i + 1 < n && q[i + 1] == '@') {
            j = i + 2;
            while (j < n && wordChar(static_cast<unsigned char>(q[j]))) ++j;
            k = Kind::Word;
        } else if (std::isdigit(c) || (c == '.' && i + 1 < n && std::isdigit(static_cast<unsigned char>(q[i + 1])))) {
            while (j < n && (wordChar(static_cast<unsigned char>(q[j])) || q[j] == '.')) ++j;
            k = Kind::Number;
        } else if (wordChar(c)) {
            while (j < n && wordChar(static_cast<unsigned char>(q[j]))) ++j;
            k = Kind::Word;
        }
        out.push_back({k, std::string(q.substr(i, j - i)), ph});
        i = j;
    }
    return out;
}

bool isWord(const Token& t, std::string_view w) { return t.kind == Kind::Word && upper(t.text) == w; }
bool isPunct(const Token& t, char c) { return t.kind == Kind::Punct && t.text.size() == 1 && t.text[0] == c; }

// Indexes of the tokens that are not blanks or comments.
std::vector<std::size_t> significant(const std::vector<Token>& t) {
    std::vector<std::size_t> r;
    for (std::size_t i = 0; i < t.size(); ++i)
        if (t[i].kind != Kind::Space) r.push_back(i);
    return r;
}

std::string join(const std::vector<Token>& t, std::size_t from, std::size_t to) {
    std::string r;
    for (std::size_t i = from; i < to && i < t.size(); ++i) r += t[i].text;
    return r;
}

std::string trimmed(std::string s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.pop_back();
    std::size_t b = 0;
    while (b < s.size() && std::isspace(static_cast<unsigned char>(s[b]))) ++b;
    return s.substr(b);
}

bool isBracket(const Token& t) { return t.kind == Kind::Ident && !t.text.empty() && t.text[0] == '['; }

std::string nameOf(const Token& t) {
    if (isBracket(t)) return t.text.substr(1, t.text.size() >= 2 ? t.text.size() - 2 : 0);
    if (t.kind == Kind::Ident && t.text.size() >= 2) {
        std::string r;
        for (std::size_t i = 1; i + 1 < t.text.size(); ++i) {
            if (t.text[i] == t.text[0] && i + 2 < t.text.size() && t.text[i + 1] == t.text[0]) ++i;
            r += t.text[i];
        }
        return r;
    }
    return t.text;
}

} // namespace

namespace xql {

Translation translate(std::string_view query, const std::vector<rt::Value>& values, bool withRecno) {
    std::vector<Token> t = tokenize(query);
    Translation tr;

    auto valueIsText = [&](const Token& tok) {
        return tok.kind == Kind::Placeholder && tok.placeholder >= 1 &&
               static_cast<std::size_t>(tok.placeholder) <= values.size() &&
               values[static_cast<std::size_t>(tok.placeholder - 1)].isText();
    };

    auto sig = significant(t);
    // WITH (INDEX(n)): an index hint of the server; SQLite chooses its own way.
    for (std::size_t s = 0; s + 6 < sig.size(); ++s) {
        if (isWord(t[sig[s]], "WITH") && isPunct(t[sig[s + 1]], '(') && isWord(t[sig[s + 2]], "INDEX") &&
            isPunct(t[sig[s + 3]], '(') && t[sig[s + 4]].kind == Kind::Number && isPunct(t[sig[s + 5]], ')') &&
            isPunct(t[sig[s + 6]], ')')) {
            for (std::size_t k = sig[s]; k <= sig[s + 6]; ++k) t[k] = {Kind::Space, "", 0};
            s += 6;
        }
    }
    sig = significant(t);

    // "+" next to a text is concatenation.
    for (std::size_t s = 0; s < sig.size(); ++s) {
        Token& tok = t[sig[s]];
        if (!isPunct(tok, '+')) continue;
        const bool before = s > 0 && (t[sig[s - 1]].kind == Kind::String || valueIsText(t[sig[s - 1]]));
        const bool after = s + 1 < sig.size() && (t[sig[s + 1]].kind == Kind::String || valueIsText(t[sig[s + 1]]));
        if (before || after) tok.text = "||";
    }
    for (Token& tok : t) {
        if (isBracket(tok)) {
            std::string quoted = "\"";
            for (char ch : nameOf(tok)) {
                if (ch == '"') quoted += '"';
                quoted += ch;
            }
            tok.text = quoted + "\"";
        } else if (tok.kind == Kind::Placeholder) tok.text = "?" + std::to_string(tok.placeholder);
        else if (isWord(tok, "@@IDENTITY")) tok.text = "xql_identity()";
    }

    // Tables named by the text, so that their virtual tables exist before SQLite reads it.
    for (std::size_t s = 0; s + 1 < sig.size(); ++s) {
        const Token& k = t[sig[s]];
        const Token& nx = t[sig[s + 1]];
        if ((isWord(k, "FROM") || isWord(k, "JOIN") || isWord(k, "INTO") || isWord(k, "UPDATE")) &&
            (nx.kind == Kind::Word || nx.kind == Kind::Ident))
            tr.tables.push_back(nameOf(nx));
    }

    if (sig.empty()) return tr;
    const bool fromFirst = isWord(t[sig[0]], "FROM");

    // "FROM T WHERE ... SELECT NEXT_FREE(F)" / FIRST_FREE(F).
    std::size_t last = sig.size();
    if (isPunct(t[sig[last - 1]], ';')) --last;
    if (fromFirst && last >= 5 && isWord(t[sig[last - 5]], "SELECT") && isPunct(t[sig[last - 3]], '(') &&
        isPunct(t[sig[last - 1]], ')') &&
        (t[sig[last - 2]].kind == Kind::Word || t[sig[last - 2]].kind == Kind::Ident) &&
        (isWord(t[sig[last - 4]], "NEXT_FREE") || isWord(t[sig[last - 4]], "FIRST_FREE"))) {
        const std::string head = trimmed(join(t, 0, sig[last - 5]));
        const std::string field = t[sig[last - 2]].text;
        const std::string numbers = "WITH u(n) AS MATERIALIZED (SELECT DISTINCT CAST(" + field + " AS INTEGER) " + head + ") ";
        if (isWord(t[sig[last - 4]], "NEXT_FREE"))
            tr.sql = numbers + "SELECT COALESCE((SELECT MAX(n) FROM u), 0) + 1 AS NEXT_FREE";
        else
            tr.sql = numbers +
                     "SELECT CASE WHEN NOT EXISTS (SELECT 1 FROM u WHERE n = 1) THEN 1 "
                     "ELSE (SELECT MIN(n) + 1 FROM u WHERE n >= 1 AND n + 1 NOT IN (SELECT n FROM u)) END "
                     "AS FIRST_FREE";
        return tr;
    }

    std::string sql = join(t, 0, t.size());
    if (fromFirst) sql = "SELECT * " + trimmed(sql);

    // A single-table "SELECT *" carries the record number in a hidden first column, so
    // that its rows can be told apart and written through.
    std::size_t s0 = fromFirst ? 0 : 2;
    const bool selectStar = fromFirst || (sig.size() >= 4 && isWord(t[sig[0]], "SELECT") && isPunct(t[sig[1]], '*'));
    if (withRecno && selectStar && sig.size() >= s0 + 2 && isWord(t[sig[s0]], "FROM") &&
        (t[sig[s0 + 1]].kind == Kind::Word || t[sig[s0 + 1]].kind == Kind::Ident)) {
        const std::size_t after = s0 + 2;
        const bool single = after >= sig.size() || isWord(t[sig[after]], "WHERE") || isWord(t[sig[after]], "ORDER") ||
                            isWord(t[sig[after]], "LIMIT") || isPunct(t[sig[after]], ';');
        if (single) {
            const std::size_t star = fromFirst ? std::string("SELECT ").size() : std::string::npos;
            if (fromFirst) {
                sql.insert(star, "rowid AS xql_recno, ");
            } else {
                // replace the "*" token of "SELECT *"
                std::string rebuilt = join(t, 0, sig[1]) + "rowid AS xql_recno, *" + join(t, sig[1] + 1, t.size());
                sql = rebuilt;
            }
            tr.hiddenRecno = true;
        }
    }
    tr.sql = sql;
    return tr;
}

} // namespace xql

std::string XQLPARSE(std::string_view text, const std::vector<rt::Value>& values) {
    std::string out;
    for (const Token& tok : tokenize(text)) {
        if (tok.kind != Kind::Placeholder) {
            out += tok.text;
            continue;
        }
        if (tok.placeholder < 1 || static_cast<std::size_t>(tok.placeholder) > values.size())
            throw rt::Error("XQLPARSE: brak wartości dla {" + std::to_string(tok.placeholder) + "}.");
        const rt::Value& v = values[static_cast<std::size_t>(tok.placeholder - 1)];
        if (v.isNil()) out += "NULL";
        else if (v.isLogical()) out += v.asLogical() ? "1" : "0";
        else if (v.isNumber()) out += v.asNumber().toString();
        else if (v.isDate()) out += "'" + v.asDate().toIso() + "'";
        else if (v.isText()) {
            out += '\'';
            for (char c : v.asText()) {
                if (c == '\'') out += '\'';
                out += c;
            }
            out += '\'';
        } else {
            throw rt::Error("XQLPARSE: wartości typu " + std::string(1, v.type()) + " nie można wstawić do zapytania.");
        }
    }
    return out;
}

} // namespace tbl
