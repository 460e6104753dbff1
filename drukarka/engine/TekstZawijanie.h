// Line breaking of the text functions, apart from any device: each algorithm gets a
// measuring function (the width of a text in device units with the font of the call)
// and hands every line to a callback that draws it. Texts are UTF-8; cuts count
// characters, never bytes, so a Polish letter is never split.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace drukarka::tekst {

using Miara = std::function<double(const std::string& tekst)>;

std::u32string naZnaki(std::string_view utf8);
std::string naUtf8(std::u32string_view znaki);

// The text shortened until it fits `szerokosc`: each step drops three more characters of
// the text and puts `znak` after what is left; the last candidate is taken even when it
// is still too wide. Call only for a text wider than `szerokosc`.
std::string przytnijZeZnakiem(const std::string& tekst, const std::string& znak, double szerokosc,
                              const Miara& miara);

// One line of a wrapped text: the text without blanks at its ends, the width it was broken
// to, and its own measured width.
struct Wiersz {
    std::string tekst;
    double szerokosc = 0;
    double szerokoscTekstu = 0;
};

// Wrapping of a whole text: breaks at the last blank that fits, cuts a word that does not
// fit with "-" (a blank right after the cut ends the line instead). The first line has
// `szerokosc`, the later ones `szerokoscKolejnych`; a width of 0 or less does not wrap.
// The empty text is one empty line. Stops when `maksLinii` reaches 0 (reduced by one per
// line). Returns the number of lines handed to `naWiersz`; an exception of the measure or
// of the callback leaves the lines before it handed over and propagates.
int zawinCaly(const std::string& tekst, double szerokosc, double szerokoscKolejnych, const Miara& miara,
              long long& maksLinii, const std::function<void(const Wiersz&)>& naWiersz);

// A fixed count of lines: a line too wide is cut with "-" and the text goes on at the
// next character on the following line; the last line is cut with "...". Lines after the
// end of the text are empty. Every line of `ile` is handed over.
void zawinIles(const std::string& tekst, double szerokosc, int ile, const Miara& miara,
               const std::function<void(const Wiersz&)>& naWiersz);

// Word wrapping from line `odLinii` of the text (lines counted from 0). Words end after a
// blank or a control character (which is dropped); CR and the text's last character end
// a hard line. A line from `odLinii` on goes to `naWiersz`, which draws it, moves down
// and answers true when the bottom limit is reached; then the result is -(line + 1).
// Otherwise the result is one more than the lines counted. The empty text gives 0.
int zawinOdLinii(const std::string& tekst, double szerokosc, const Miara& miara, int odLinii,
                 const std::function<bool(const std::string& wiersz)>& naWiersz);

} // namespace drukarka::tekst
