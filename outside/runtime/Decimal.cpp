// Exact decimal arithmetic on a 128-bit mantissa. The common cases (equal scales, small
// products) take native 128-bit paths; a 256-bit helper handles the rare wide products
// and quotients so that nothing is ever rounded silently.
#include "Decimal.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstring>

namespace rt {

namespace {

constexpr int MaxPow10 = 38; // 10^38 still fits in a signed 128-bit integer

constexpr std::array<UInt128, MaxPow10 + 1> makePow10()
{
    std::array<UInt128, MaxPow10 + 1> t{};
    UInt128 v = 1;
    for (int i = 0; i <= MaxPow10; ++i) {
        t[static_cast<std::size_t>(i)] = v;
        v *= 10;
    }
    return t;
}
constexpr auto Pow10 = makePow10();

Int128 pow10s(int n) { return static_cast<Int128>(Pow10[static_cast<std::size_t>(n)]); }

UInt128 absU(Int128 v) { return v < 0 ? UInt128(0) - static_cast<UInt128>(v) : static_cast<UInt128>(v); }

constexpr Int128 Int128Max = static_cast<Int128>(~UInt128(0) >> 1);

[[noreturn]] void overflow() { throw std::overflow_error("Decimal: przekroczony zakres liczby"); }

void checkScale(int scale)
{
    if (scale < 0 || scale > Decimal::MaxScale)
        throw std::invalid_argument("Decimal: skala poza zakresem 0.." +
                                    std::to_string(Decimal::MaxScale));
}

// m * 10^n, nullopt-like failure reported through the bool.
bool mulPow10(Int128 m, int n, Int128& out)
{
    if (n == 0) {
        out = m;
        return true;
    }
    if (n > MaxPow10)
        return m == 0 ? (out = 0, true) : false;
    return !__builtin_mul_overflow(m, pow10s(n), &out);
}

// Divides a magnitude by 10^n and rounds the quotient: mode 0 half away from zero,
// 1 towards zero, 2 away from zero.
UInt128 divPow10Rounded(UInt128 v, int n, int mode)
{
    if (n <= 0)
        return v;
    if (n > MaxPow10 + 1)
        return (mode == 2 && v != 0) ? 1 : 0;
    if (n == MaxPow10 + 1) {
        // 10^39 exceeds 128 bits; split the division.
        UInt128 q = v / Pow10[MaxPow10];
        UInt128 r = v % Pow10[MaxPow10];
        UInt128 q2 = q / 10, d = q % 10;
        if (mode == 0 && d >= 5)
            ++q2;
        else if (mode == 2 && (d != 0 || r != 0))
            ++q2;
        return q2;
    }
    UInt128 p = Pow10[static_cast<std::size_t>(n)];
    UInt128 q = v / p, r = v % p;
    if (mode == 0) {
        if (r >= p - r)
            ++q;
    } else if (mode == 2 && r != 0) {
        ++q;
    }
    return q;
}

// --- 256-bit unsigned helper for wide products and quotients -------------------------

struct U256 {
    std::array<std::uint64_t, 4> w{}; // little-endian limbs

    static U256 from(UInt128 v)
    {
        U256 r;
        r.w[0] = static_cast<std::uint64_t>(v);
        r.w[1] = static_cast<std::uint64_t>(v >> 64);
        return r;
    }
    bool isZero() const { return (w[0] | w[1] | w[2] | w[3]) == 0; }
    bool fits127() const { return w[2] == 0 && w[3] == 0 && (w[1] >> 63) == 0; }
    UInt128 low128() const { return (static_cast<UInt128>(w[1]) << 64) | w[0]; }

    static U256 mul(UInt128 a, UInt128 b)
    {
        std::uint64_t x[2] = {static_cast<std::uint64_t>(a), static_cast<std::uint64_t>(a >> 64)};
        std::uint64_t y[2] = {static_cast<std::uint64_t>(b), static_cast<std::uint64_t>(b >> 64)};
        U256 r;
        for (int i = 0; i < 2; ++i) {
            UInt128 carry = 0;
            for (int j = 0; j < 2; ++j) {
                UInt128 cur = static_cast<UInt128>(x[i]) * y[j] + r.w[i + j] + carry;
                r.w[i + j] = static_cast<std::uint64_t>(cur);
                carry = cur >> 64;
            }
            r.w[i + 2] = static_cast<std::uint64_t>(carry);
        }
        return r;
    }

    // Divides in place by a small divisor and returns the remainder.
    std::uint64_t divSmall(std::uint64_t d)
    {
        UInt128 rem = 0;
        for (int i = 3; i >= 0; --i) {
            UInt128 cur = (rem << 64) | w[static_cast<std::size_t>(i)];
            w[static_cast<std::size_t>(i)] = static_cast<std::uint64_t>(cur / d);
            rem = cur % d;
        }
        return static_cast<std::uint64_t>(rem);
    }

    int compare(const U256& o) const
    {
        for (int i = 3; i >= 0; --i) {
            auto k = static_cast<std::size_t>(i);
            if (w[k] != o.w[k])
                return w[k] < o.w[k] ? -1 : 1;
        }
        return 0;
    }
    void sub(const U256& o)
    {
        std::uint64_t borrow = 0;
        for (std::size_t i = 0; i < 4; ++i) {
            std::uint64_t a = w[i], b = o.w[i];
            std::uint64_t d = a - b - borrow;
            borrow = (a < b || (a == b && borrow)) ? 1 : 0;
            w[i] = d;
        }
    }
    void shl1()
    {
        for (std::size_t i = 3; i > 0; --i)
            w[i] = (w[i] << 1) | (w[i - 1] >> 63);
        w[0] <<= 1;
    }
    void increment()
    {
        for (auto& limb : w)
            if (++limb != 0)
                break;
    }
    bool bit(int i) const { return (w[static_cast<std::size_t>(i / 64)] >> (i % 64)) & 1; }

    // Schoolbook binary division; only the rare wide quotients come here.
    static void divmod(const U256& n, const U256& d, U256& q, U256& r)
    {
        q = U256{};
        r = U256{};
        for (int i = 255; i >= 0; --i) {
            r.shl1();
            if (n.bit(i))
                r.w[0] |= 1;
            if (r.compare(d) >= 0) {
                r.sub(d);
                q.w[static_cast<std::size_t>(i / 64)] |= std::uint64_t(1) << (i % 64);
            }
        }
    }
};

U256 mulPow10Wide(UInt128 v, int n)
{
    // n <= 2 * MaxScale + MaxPow10 in practice; split into steps that fit 128 bits.
    U256 r = U256::from(v);
    while (n > 0) {
        int step = n > 19 ? 19 : n;
        auto p = static_cast<std::uint64_t>(Pow10[static_cast<std::size_t>(step)]);
        UInt128 carry = 0;
        for (auto& limb : r.w) {
            UInt128 cur = static_cast<UInt128>(limb) * p + carry;
            limb = static_cast<std::uint64_t>(cur);
            carry = cur >> 64;
        }
        if (carry != 0)
            overflow();
        n -= step;
    }
    return r;
}

Decimal makeSigned(bool negative, UInt128 magnitude, int scale)
{
    if (magnitude > static_cast<UInt128>(Int128Max))
        overflow();
    auto m = static_cast<Int128>(magnitude);
    return Decimal::fromRaw(negative ? -m : m, scale);
}

// Digits of a magnitude, most significant first.
std::string digitsOf(UInt128 v)
{
    char buf[48];
    char* p = buf + sizeof buf;
    do {
        *--p = static_cast<char>('0' + static_cast<int>(v % 10));
        v /= 10;
    } while (v != 0);
    return std::string(p, buf + sizeof buf);
}

// Builds a value from decimal digits with a decimal exponent (value = digits * 10^exp),
// rounded half away from zero to at most `maxScale` places. Fails on overflow.
std::optional<Decimal> fromDigits(bool negative, std::string_view digits, int exp, int maxScale)
{
    // Leading zeros carry nothing.
    std::size_t first = digits.find_first_not_of('0');
    if (first == std::string_view::npos)
        return Decimal::fromRaw(0, std::min(std::max(-exp, 0), maxScale));
    digits.remove_prefix(first);

    int scale = -exp;
    // Digits past maxScale are dropped with rounding on the first dropped one.
    bool roundUp = false;
    if (scale > maxScale) {
        int drop = scale - maxScale;
        if (static_cast<std::size_t>(drop) > digits.size()) {
            return Decimal::fromRaw(0, maxScale);
        }
        std::size_t keep = digits.size() - static_cast<std::size_t>(drop);
        roundUp = digits[keep] >= '5';
        digits = digits.substr(0, keep);
        scale = maxScale;
    }
    UInt128 m = 0;
    const UInt128 limit = static_cast<UInt128>(Int128Max);
    for (char c : digits) {
        auto d = static_cast<unsigned>(c - '0');
        if (m > (limit - d) / 10)
            return std::nullopt;
        m = m * 10 + d;
    }
    if (roundUp)
        ++m;
    if (scale < 0) {
        if (-scale > MaxPow10)
            return m == 0 ? std::optional<Decimal>(Decimal()) : std::nullopt;
        UInt128 p = Pow10[static_cast<std::size_t>(-scale)];
        if (m != 0 && m > limit / p)
            return std::nullopt;
        m *= p;
        scale = 0;
    }
    if (m > limit)
        return std::nullopt;
    auto sm = static_cast<Int128>(m);
    return Decimal::fromRaw(negative ? -sm : sm, scale);
}

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

} // namespace

Decimal Decimal::fromRaw(Int128 mantissa, int scale)
{
    checkScale(scale);
    Decimal d;
    d.m_ = mantissa;
    d.scale_ = scale;
    return d;
}

std::optional<Decimal> Decimal::parse(std::string_view text)
{
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    if (text.empty())
        return std::nullopt;
    bool negative = false;
    if (text.front() == '-' || text.front() == '+') {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    std::string digits;
    digits.reserve(text.size());
    int fraction = 0;
    bool point = false;
    for (char c : text) {
        if (c >= '0' && c <= '9') {
            digits.push_back(c);
            if (point)
                ++fraction;
        } else if ((c == '.' || c == ',') && !point) {
            point = true;
        } else {
            return std::nullopt;
        }
    }
    if (digits.empty())
        return std::nullopt;
    return fromDigits(negative, digits, -fraction, MaxScale);
}

Decimal Decimal::fromDouble(double v, int scale)
{
    checkScale(scale);
    if (!std::isfinite(v))
        throw std::domain_error("Decimal: liczba nieskończona lub nieokreślona");
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, v); // shortest text that reads back as v
    std::string_view s(buf, static_cast<std::size_t>(res.ptr - buf));
    bool negative = false;
    if (!s.empty() && s.front() == '-') {
        negative = true;
        s.remove_prefix(1);
    }
    int exp = 0;
    if (auto e = s.find_first_of("eE"); e != std::string_view::npos) {
        std::string_view es = s.substr(e + 1);
        if (!es.empty() && es.front() == '+')
            es.remove_prefix(1);
        std::from_chars(es.data(), es.data() + es.size(), exp);
        s = s.substr(0, e);
    }
    std::string digits;
    for (char c : s)
        if (c != '.')
            digits.push_back(c);
    if (auto dot = s.find('.'); dot != std::string_view::npos)
        exp -= static_cast<int>(s.size() - dot - 1);
    auto r = fromDigits(negative, digits, exp, scale);
    if (!r)
        overflow();
    return *r;
}

Decimal Decimal::operator-() const
{
    Int128 r;
    if (__builtin_sub_overflow(Int128(0), m_, &r))
        overflow();
    return fromRaw(r, scale_);
}

Decimal Decimal::operator+(const Decimal& o) const
{
    Int128 r;
    if (scale_ == o.scale_) {
        if (__builtin_add_overflow(m_, o.m_, &r))
            overflow();
        return fromRaw(r, scale_);
    }
    const Decimal& lo = scale_ < o.scale_ ? *this : o;
    const Decimal& hi = scale_ < o.scale_ ? o : *this;
    Int128 up;
    if (mulPow10(lo.m_, hi.scale_ - lo.scale_, up) && !__builtin_add_overflow(up, hi.m_, &r))
        return fromRaw(r, hi.scale_);
    // Only a huge value with many decimals gets here: drop trailing zeros and retry.
    Decimal a = lo, b = hi;
    bool changed = false;
    for (Decimal* x : {&a, &b})
        while (x->scale_ > 0 && x->m_ % 10 == 0) {
            x->m_ /= 10;
            --x->scale_;
            changed = true;
        }
    if (!changed)
        overflow();
    return a + b;
}

Decimal Decimal::operator-(const Decimal& o) const
{
    if (scale_ == o.scale_) {
        Int128 r;
        if (__builtin_sub_overflow(m_, o.m_, &r))
            overflow();
        return fromRaw(r, scale_);
    }
    return *this + (-o);
}

Decimal Decimal::operator*(const Decimal& o) const
{
    int scale = scale_ + o.scale_;
    Int128 r;
    if (scale <= MaxScale && !__builtin_mul_overflow(m_, o.m_, &r))
        return fromRaw(r, scale);

    // Wide path: exact 256-bit product, trailing zeros dropped while the value is too wide
    // or carries too many places, then rounding to MaxScale.
    bool negative = (m_ < 0) != (o.m_ < 0);
    U256 p = U256::mul(absU(m_), absU(o.m_));
    if (p.isZero())
        return fromRaw(0, std::min(scale, MaxScale));
    while (scale > 0 && (!p.fits127() || scale > MaxScale)) {
        U256 t = p;
        if (t.divSmall(10) != 0)
            break;
        p = t;
        --scale;
    }
    if (scale > MaxScale) {
        int drop = scale - MaxScale;
        for (int i = 0; i < drop - 1; ++i)
            p.divSmall(10);
        std::uint64_t digit = p.divSmall(10);
        if (digit >= 5)
            p.increment();
        scale = MaxScale;
    }
    if (!p.fits127())
        overflow();
    return makeSigned(negative, p.low128(), scale);
}

Decimal Decimal::divide(const Decimal& o, int scale) const
{
    checkScale(scale);
    if (o.m_ == 0)
        throw std::domain_error("Decimal: dzielenie przez zero");
    bool negative = (m_ < 0) != (o.m_ < 0);
    UInt128 a = absU(m_), b = absU(o.m_);
    // this / o = (a / b) * 10^(o.scale - scale_); scaled to `scale` places:
    // q = a * 10^e / b with e = scale + o.scale - scale_.
    int e = scale + o.scale_ - scale_;
    UInt128 n = a, d = b;
    bool narrow = true;
    if (e > 0) {
        if (e > MaxPow10 || (a != 0 && a > (~UInt128(0)) / Pow10[static_cast<std::size_t>(e)]))
            narrow = false;
        else
            n = a * Pow10[static_cast<std::size_t>(e)];
    } else if (e < 0) {
        if (-e > MaxPow10 || b > (~UInt128(0)) / Pow10[static_cast<std::size_t>(-e)])
            narrow = false;
        else
            d = b * Pow10[static_cast<std::size_t>(-e)];
    }
    UInt128 q;
    if (narrow) {
        q = n / d;
        UInt128 r = n % d;
        if (r >= d - r)
            ++q;
    } else {
        U256 wn = e > 0 ? mulPow10Wide(a, e) : U256::from(a);
        U256 wd = e < 0 ? mulPow10Wide(b, -e) : U256::from(b);
        U256 wq, wr;
        U256::divmod(wn, wd, wq, wr);
        // Round half away from zero: remainder * 2 >= divisor.
        U256 twice = wr;
        twice.shl1();
        if (twice.compare(wd) >= 0)
            wq.increment();
        if (!wq.fits127())
            overflow();
        q = wq.low128();
    }
    return makeSigned(negative, q, scale);
}

namespace {
Decimal roundTo(const Decimal& v, int decimals, int mode)
{
    if (decimals >= v.scale())
        return v;
    bool negative = v.mantissa() < 0;
    int drop = v.scale() - decimals;
    UInt128 q = divPow10Rounded(absU(v.mantissa()), drop, mode);
    if (decimals >= 0)
        return makeSigned(negative, q, decimals);
    // Rounding to tens, hundreds, ...: the result is whole.
    Int128 m;
    if (!mulPow10(static_cast<Int128>(q), -decimals, m))
        overflow();
    return Decimal::fromRaw(negative ? -m : m, 0);
}
} // namespace

Decimal Decimal::round(int decimals) const { return roundTo(*this, decimals, 0); }
Decimal Decimal::roundDown(int decimals) const { return roundTo(*this, decimals, 1); }
Decimal Decimal::roundUp(int decimals) const { return roundTo(*this, decimals, 2); }

Decimal Decimal::abs() const { return m_ < 0 ? -*this : *this; }

bool Decimal::isWhole() const { return scale_ == 0 || m_ % pow10s(scale_) == 0; }

std::strong_ordering Decimal::operator<=>(const Decimal& o) const
{
    if (scale_ == o.scale_)
        return m_ <=> o.m_;
    const bool thisLower = scale_ < o.scale_;
    const Decimal& lo = thisLower ? *this : o;
    const Decimal& hi = thisLower ? o : *this;
    Int128 up;
    std::strong_ordering loVsHi = std::strong_ordering::equal;
    if (mulPow10(lo.m_, hi.scale_ - lo.scale_, up))
        loVsHi = up <=> hi.m_;
    else // |lo| scaled is beyond any 128-bit mantissa, so its sign decides
        loVsHi = lo.m_ < 0 ? std::strong_ordering::less : std::strong_ordering::greater;
    if (thisLower)
        return loVsHi;
    return 0 <=> loVsHi;
}

std::string Decimal::toString() const
{
    std::string digits = digitsOf(absU(m_));
    if (scale_ > 0) {
        if (digits.size() <= static_cast<std::size_t>(scale_))
            digits.insert(0, static_cast<std::size_t>(scale_) - digits.size() + 1, '0');
        digits.insert(digits.size() - static_cast<std::size_t>(scale_), 1, '.');
    }
    if (m_ < 0)
        digits.insert(0, 1, '-');
    return digits;
}

std::string Decimal::toString(int decimals) const
{
    if (decimals < 0)
        decimals = 0;
    if (decimals > MaxScale) {
        // Past the widest scale only zeros follow.
        std::string s = toString(MaxScale);
        return s + std::string(static_cast<std::size_t>(decimals - MaxScale), '0');
    }
    Decimal r = round(decimals);
    Int128 m;
    if (!mulPow10(r.m_, decimals - r.scale_, m))
        overflow();
    return fromRaw(m, decimals).toString();
}

long long Decimal::toInt64() const
{
    Int128 whole = m_ / pow10s(scale_);
    if (whole > static_cast<Int128>(INT64_MAX) || whole < static_cast<Int128>(INT64_MIN))
        overflow();
    return static_cast<long long>(whole);
}

double Decimal::toDouble() const
{
    // Through the text, so the nearest double is chosen exactly.
    std::string s = toString();
    double d = 0;
    std::from_chars(s.data(), s.data() + s.size(), d);
    return d;
}

Decimal ZAOKRAGLIJ(const Decimal& value, int decimals) { return value.round(decimals); }
Decimal ZAOKRAGLIJWDOL(const Decimal& value, int decimals) { return value.roundDown(decimals); }
Decimal ZAOKRAGLIJWGORE(const Decimal& value, int decimals) { return value.roundUp(decimals); }

} // namespace rt
