// Code pages at the edges: DBF files in 852, Windows texts in 1250, Mazovia for old
// exports. Inside the program every text is UTF-8.
#pragma once

#include <string>
#include <string_view>

namespace rt {

enum class CodePage { Cp852, Cp1250, Mazovia };

// Bytes of the code page to UTF-8. Every byte maps to some character.
std::string toUtf8(std::string_view bytes, CodePage cp);
// UTF-8 to the code page; characters the page lacks become `replacement`.
// Invalid UTF-8 bytes are replaced too.
std::string fromUtf8(std::string_view utf8, CodePage cp, char replacement = '?');
// True when every character of the UTF-8 text exists in the code page.
bool representable(std::string_view utf8, CodePage cp);

// Upper and lower case of UTF-8 text with the Polish letters (not std::toupper).
std::string upper(std::string_view utf8);
std::string lower(std::string_view utf8);

// Length in characters of UTF-8 text; the first `chars` characters.
std::size_t utf8Length(std::string_view utf8);
std::string utf8Left(std::string_view utf8, std::size_t chars);

} // namespace rt
