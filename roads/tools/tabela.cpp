// tabela: prints the records of a DBF table as JSON, read through the project's own table
// layer, so that the user roads compare what was typed with what the tables hold.
// Usage: tabela FILE.dbf            -> [{"_recno": 1, "_deleted": false, "FIELD": value, ...}, ...]
// Texts are trimmed on the right (DBF pads them); numbers are exact decimals in JSON strings
// ("12.50"), so that no reader turns them into binary floating point; dates "yyyy-mm-dd"
// ("" when empty); logicals true/false; memo fields as their text.
#include "tables/Tables.h"

#include <cstdio>
#include <exception>
#include <string>

namespace {

std::string jsonText(const std::string& s)
{
    std::string out = "\"";
    for (unsigned char c : s) {
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default:
            if (c < 0x20) {
                char buf[8];
                std::snprintf(buf, sizeof buf, "\\u%04x", c);
                out += buf;
            } else {
                out += static_cast<char>(c);
            }
        }
    }
    return out + "\"";
}

std::string trimRight(std::string s)
{
    while (!s.empty() && (s.back() == ' ' || s.back() == '\0'))
        s.pop_back();
    return s;
}

std::string jsonValue(const rt::Value& v)
{
    if (v.isText())
        return jsonText(trimRight(v.asText()));
    if (v.isNumber())
        return jsonText(v.asNumber().toString());
    if (v.isDate())
        return jsonText(v.asDate().toIso());
    if (v.isLogical())
        return v.asLogical() ? "true" : "false";
    return "null";
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: tabela FILE.dbf\n");
        return 2;
    }
    try {
        auto wa = tbl::openDbf(argv[1]);
        const auto& pola = wa->fields();
        std::string out = "[";
        bool pierwszy = true;
        for (wa->goTop(); !wa->eof(); wa->skip()) {
            out += pierwszy ? "\n" : ",\n";
            pierwszy = false;
            out += "{\"_recno\": " + std::to_string(wa->recNo()) + ", \"_deleted\": " + (wa->deleted() ? "true" : "false");
            for (std::size_t i = 0; i < pola.size(); ++i)
                out += ", " + jsonText(pola[i].name) + ": " + jsonValue(wa->get(static_cast<int>(i)));
            out += "}";
        }
        out += "\n]\n";
        std::fputs(out.c_str(), stdout);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "tabela: %s: %s\n", argv[1], e.what());
        return 1;
    }
    return 0;
}
