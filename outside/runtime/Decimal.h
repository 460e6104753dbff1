// Exact decimal number for money, quantities, rates and shares.
// +, -, * never round; rounding is always a named call (round / ZAOKRAGLIJ, half away
// from zero). Division takes the scale of its result and rounds there. No double inside.
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace rt {

// The 128-bit integer of GCC and Clang; __extension__ keeps -Wpedantic quiet.
__extension__ typedef __int128 Int128;
__extension__ typedef unsigned __int128 UInt128;

class Decimal {
public:
    // Largest number of decimal places a value may carry; a product beyond it is
    // rounded (half away from zero) to MaxScale places.
    static constexpr int MaxScale = 20;

    Decimal() = default;
    Decimal(int v) : m_(v) {}                       // NOLINT(implicit): whole numbers convert
    Decimal(long v) : m_(v) {}                      // NOLINT
    Decimal(long long v) : m_(v) {}                 // NOLINT
    Decimal(unsigned v) : m_(v) {}                  // NOLINT

    // mantissa * 10^-scale; scale 0..MaxScale.
    static Decimal fromRaw(Int128 mantissa, int scale);
    // Text in the "C" form: optional blanks, optional sign, digits, optional "." and
    // digits ("-12.50", " 3", ".5"). A "," is accepted as the decimal separator too.
    // Anything else (empty text included) gives nullopt.
    static std::optional<Decimal> parse(std::string_view text);
    // For the edges only (a Qt spin box, a double from a foreign API): the double is
    // rounded half away from zero to `scale` places through its shortest text form.
    static Decimal fromDouble(double v, int scale);

    Int128 mantissa() const { return m_; }
    int scale() const { return scale_; }

    Decimal operator-() const;
    Decimal operator+(const Decimal& o) const;
    Decimal operator-(const Decimal& o) const;
    Decimal operator*(const Decimal& o) const;
    Decimal& operator+=(const Decimal& o) { return *this = *this + o; }
    Decimal& operator-=(const Decimal& o) { return *this = *this - o; }
    Decimal& operator*=(const Decimal& o) { return *this = *this * o; }

    // this / o rounded half away from zero to `scale` places; throws std::domain_error
    // when o is zero.
    Decimal divide(const Decimal& o, int scale) const;

    Decimal round(int decimals) const;      // half away from zero
    Decimal roundDown(int decimals) const;  // towards zero
    Decimal roundUp(int decimals) const;    // away from zero
    Decimal abs() const;

    bool isZero() const { return m_ == 0; }
    int sign() const { return m_ < 0 ? -1 : (m_ > 0 ? 1 : 0); }
    bool isWhole() const;

    // Value comparison: 1.5 == 1.50.
    std::strong_ordering operator<=>(const Decimal& o) const;
    bool operator==(const Decimal& o) const { return (*this <=> o) == 0; }

    // "." separator, no grouping, leading "-", the value's own scale ("2.50").
    std::string toString() const;
    // Rounded half away from zero to exactly `decimals` places ("2.68", "-0.50", "3").
    std::string toString(int decimals) const;
    // Whole part, truncated towards zero; throws std::overflow_error past 64 bits.
    long long toInt64() const;
    // For display and foreign APIs only; never for stored or summed amounts.
    double toDouble() const;

    // Overflow of the 128-bit mantissa throws std::overflow_error.
private:
    Int128 m_ = 0;
    int scale_ = 0;
};

// Utilkit: the value rounded to `decimals` places, half away from zero.
Decimal ZAOKRAGLIJ(const Decimal& value, int decimals);
Decimal ZAOKRAGLIJWDOL(const Decimal& value, int decimals);
Decimal ZAOKRAGLIJWGORE(const Decimal& value, int decimals);

} // namespace rt
