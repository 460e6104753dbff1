// Code pages checked byte by byte against the C library's converters (852, 1250, and
// 437 for the non-Polish half of Mazovia), plus case mapping and UTF-8 helpers.
#include "runtime/CodePage.h"

#include <gtest/gtest.h>

#include <iconv.h>

#include <optional>

using rt::CodePage;

namespace {

// One byte through iconv to UTF-8; nullopt when the page leaves it unassigned.
std::optional<std::string> iconvByte(const char* page, unsigned char byte)
{
    iconv_t cd = iconv_open("UTF-8", page);
    if (cd == reinterpret_cast<iconv_t>(-1))
        throw std::runtime_error(std::string("iconv lacks ") + page);
    char in[1] = {static_cast<char>(byte)};
    char out[8] = {};
    char* inp = in;
    char* outp = out;
    std::size_t inLeft = 1, outLeft = sizeof out;
    std::size_t r = iconv(cd, &inp, &inLeft, &outp, &outLeft);
    iconv_close(cd);
    if (r == static_cast<std::size_t>(-1))
        return std::nullopt;
    return std::string(out, sizeof out - outLeft);
}

// UTF-8 text to the page through iconv; nullopt when a character does not exist there.
std::optional<std::string> iconvFromUtf8(const char* page, const std::string& utf8)
{
    iconv_t cd = iconv_open(page, "UTF-8");
    if (cd == reinterpret_cast<iconv_t>(-1))
        throw std::runtime_error(std::string("iconv lacks ") + page);
    std::string in = utf8;
    char out[16] = {};
    char* inp = in.data();
    char* outp = out;
    std::size_t inLeft = in.size(), outLeft = sizeof out;
    std::size_t r = iconv(cd, &inp, &inLeft, &outp, &outLeft);
    iconv_close(cd);
    if (r == static_cast<std::size_t>(-1))
        return std::nullopt;
    return std::string(out, sizeof out - outLeft);
}

std::string byteText(unsigned b) { return std::string(1, static_cast<char>(b)); }

void checkAgainstIconv(CodePage cp, const char* page)
{
    int assigned = 0;
    for (unsigned b = 0; b < 256; ++b) {
        std::string ours = rt::toUtf8(byteText(b), cp);
        // Every byte comes back unchanged.
        EXPECT_EQ(rt::fromUtf8(ours, cp), byteText(b)) << page << " byte " << b;
        EXPECT_TRUE(rt::representable(ours, cp)) << page << " byte " << b;
        if (cp == CodePage::Cp852 && b == 0xD5) {
            EXPECT_EQ(ours, "€"); // stored euro sign instead of Ň
            continue;
        }
        auto theirs = iconvByte(page, static_cast<unsigned char>(b));
        if (!theirs)
            continue; // unassigned in the page: only the round trip above applies
        ++assigned;
        EXPECT_EQ(ours, *theirs) << page << " byte " << b;
        auto back = iconvFromUtf8(page, ours);
        ASSERT_TRUE(back.has_value()) << page << " byte " << b;
        EXPECT_EQ(*back, byteText(b)) << page << " byte " << b;
    }
    EXPECT_GE(assigned, 251) << page; // at most the five holes of 1250
}

} // namespace

TEST(CodePage, Cp852MatchesIconvForEveryByte) { checkAgainstIconv(CodePage::Cp852, "CP852"); }

TEST(CodePage, Cp1250MatchesIconvForEveryByte) { checkAgainstIconv(CodePage::Cp1250, "CP1250"); }

TEST(CodePage, MazoviaPolishLettersAndTheRestOf437)
{
    struct Case {
        const char* letter;
        unsigned char byte;
    };
    const Case polish[] = {
        {"Ą", 0x8F}, {"Ć", 0x95}, {"Ę", 0x90}, {"Ł", 0x9C}, {"Ń", 0xA5}, {"Ó", 0xA3},
        {"Ś", 0x98}, {"Ź", 0xA0}, {"Ż", 0xA1}, {"ą", 0x86}, {"ć", 0x8D}, {"ę", 0x91},
        {"ł", 0x92}, {"ń", 0xA4}, {"ó", 0xA2}, {"ś", 0x9E}, {"ź", 0xA6}, {"ż", 0xA7},
    };
    bool replaced[256] = {};
    for (const auto& c : polish) {
        EXPECT_EQ(rt::fromUtf8(c.letter, CodePage::Mazovia), byteText(c.byte)) << c.letter;
        EXPECT_EQ(rt::toUtf8(byteText(c.byte), CodePage::Mazovia), c.letter) << c.letter;
        replaced[c.byte] = true;
    }
    // Apart from the Polish letters (ó sits where 437 has it anyway) the page is 437.
    for (unsigned b = 0; b < 256; ++b) {
        std::string ours = rt::toUtf8(byteText(b), CodePage::Mazovia);
        EXPECT_EQ(rt::fromUtf8(ours, CodePage::Mazovia), byteText(b)) << "byte " << b;
        if (replaced[b] && b != 0xA2)
            continue;
        auto theirs = iconvByte("CP437", static_cast<unsigned char>(b));
        ASSERT_TRUE(theirs.has_value()) << "byte " << b;
        EXPECT_EQ(ours, *theirs) << "byte " << b;
    }
}

TEST(CodePage, PolishTextThroughEachPage)
{
    const std::string text = "Zażółć gęślą jaźń ZAŻÓŁĆ GĘŚLĄ JAŹŃ 1234,56 zł";
    for (CodePage cp : {CodePage::Cp852, CodePage::Cp1250, CodePage::Mazovia}) {
        std::string bytes = rt::fromUtf8(text, cp);
        EXPECT_EQ(bytes.size(), rt::utf8Length(text));
        EXPECT_EQ(rt::toUtf8(bytes, cp), text);
        EXPECT_TRUE(rt::representable(text, cp));
    }
    EXPECT_EQ(rt::fromUtf8("ąę", CodePage::Cp852), "\xA5\xA9");
    EXPECT_EQ(rt::fromUtf8("ąę", CodePage::Cp1250), "\xB9\xEA");
}

TEST(CodePage, MissingCharactersAndBrokenUtf8AreReplaced)
{
    struct Case {
        std::string utf8;
        CodePage cp;
        std::string expected;
    };
    const Case cases[] = {
        {"aŇb", CodePage::Cp852, "a?b"},             // Ň gave its byte to the euro sign
        {"→x", CodePage::Cp1250, "?x"},
        {"日本", CodePage::Mazovia, "??"},
        {"😀", CodePage::Cp852, "?"},                 // four-byte character, one replacement
        {"a\xC3", CodePage::Cp852, "a?"},            // cut short
        {"\xC0\xAF", CodePage::Cp852, "??"},         // overlong form of "/"
        {"\xED\xA0\x80", CodePage::Cp1250, "???"},   // surrogate
        {"\xFF" "z", CodePage::Cp1250, "?z"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(rt::fromUtf8(c.utf8, c.cp), c.expected) << c.utf8;
        EXPECT_FALSE(rt::representable(c.utf8, c.cp)) << c.utf8;
    }
    EXPECT_EQ(rt::fromUtf8("x→", CodePage::Cp852, '_'), "x_");
    EXPECT_EQ(rt::fromUtf8("1€", CodePage::Cp852), "1\xD5");
    EXPECT_EQ(rt::fromUtf8("a€b", CodePage::Cp1250), "a\x80" "b");
    // Byte 0 is a character like any other.
    EXPECT_EQ(rt::fromUtf8(std::string("a\0b", 3), CodePage::Cp852), std::string("a\0b", 3));
}

TEST(CodePage, UpperAndLowerKnowPolishAndOtherLatinLetters)
{
    struct Case {
        const char* lower;
        const char* upper;
    };
    const Case cases[] = {
        {"zażółć gęślą jaźń", "ZAŻÓŁĆ GĘŚLĄ JAŹŃ"},
        {"ąćęłńóśźż", "ĄĆĘŁŃÓŚŹŻ"},
        {"àéîõüýþ", "ÀÉÎÕÜÝÞ"},        // Latin-1
        {"čďěňřšťůž", "ČĎĚŇŘŠŤŮŽ"},    // Czech
        {"ăâîőűĺľŕ", "ĂÂÎŐŰĹĽŔ"},      // Romanian, Hungarian, Slovak
        {"ÿ", "Ÿ"},
        {"αβγ", "ΑΒΓ"},
        {"жёлтый", "ЖЁЛТЫЙ"},
        {"1234 ,.-×÷ß", "1234 ,.-×÷ß"}, // no letters with a case here
    };
    for (const auto& c : cases) {
        EXPECT_EQ(rt::upper(c.lower), c.upper) << c.lower;
        EXPECT_EQ(rt::lower(c.upper), c.lower) << c.upper;
    }
    EXPECT_EQ(rt::upper("Kowalski Sp. z o.o."), "KOWALSKI SP. Z O.O.");
    EXPECT_EQ(rt::lower("\xFF" "AB"), "\xFF" "ab"); // bytes that are not UTF-8 pass through
}

TEST(CodePage, Utf8LengthAndLeft)
{
    EXPECT_EQ(rt::utf8Length(""), 0u);
    EXPECT_EQ(rt::utf8Length("łódź"), 4u);
    EXPECT_EQ(rt::utf8Length("a€😀"), 3u);
    EXPECT_EQ(rt::utf8Left("łódź", 2), "łó");
    EXPECT_EQ(rt::utf8Left("łódź", 0), "");
    EXPECT_EQ(rt::utf8Left("łódź", 10), "łódź");
    EXPECT_EQ(rt::utf8Left("a€😀b", 3), "a€😀");
}
