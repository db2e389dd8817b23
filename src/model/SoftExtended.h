#pragma once

#include <cstdint>

namespace tavrolin {

// The 80-bit double-extended format computed with integer arithmetic only,
// bit for bit as the x87 unit computes it with 64-bit precision, rounding to
// nearest with ties to even and every exception masked. It lets the model
// give the same bits on processors without that unit.
//
// The value is held in the x87 layout: a 64-bit significand whose leading
// bit is explicit, a sign bit and a 15-bit exponent biased by 16383.
// Operations produce what the x87 unit does: gradual underflow to
// denormals, infinities on overflow and division by zero, and the x87 "real
// indefinite" (a negative quiet NaN) for invalid operations; a NaN operand
// is passed on, quieted (of two, as the unit chooses).
class SoftExtended {
public:
    constexpr SoftExtended() = default; // +0

    static constexpr SoftExtended FromBits(std::uint16_t signAndExponent,
                                           std::uint64_t significand) {
        SoftExtended value;
        value.signAndExponent_ = signAndExponent;
        value.significand_ = significand;
        return value;
    }
    static SoftExtended FromInteger(std::int64_t value);

    static constexpr SoftExtended Infinity(bool negative = false) {
        return FromBits(negative ? 0xFFFF : 0x7FFF, std::uint64_t{1} << 63);
    }

    // A long double that has at most 64 significant bits (a hexadecimal
    // literal such as 0xA4A8C154C985F06Fp-69L), taken exactly, whatever
    // format long double has here; anything else fails to compile as a
    // constant.
    static constexpr SoftExtended FromExact(long double value) {
        if (value == 0) {
            return {};
        }
        const bool negative = value < 0;
        long double magnitude = negative ? -value : value;
        int exponent = 63;
        while (magnitude >= 0x1p64L) {
            magnitude /= 2;
            ++exponent;
        }
        while (magnitude < 0x1p63L) {
            magnitude *= 2;
            --exponent;
        }
        const auto significand = static_cast<std::uint64_t>(magnitude);
        if (static_cast<long double>(significand) != magnitude) {
            throw "more than 64 significant bits"; // not a constant expression
        }
        return FromBits(static_cast<std::uint16_t>((negative ? 0x8000 : 0) | (exponent + 16383)),
                        significand);
    }

    [[nodiscard]] constexpr std::uint16_t SignAndExponent() const { return signAndExponent_; }
    [[nodiscard]] constexpr std::uint64_t Significand() const { return significand_; }
    [[nodiscard]] constexpr bool IsNegative() const { return (signAndExponent_ & 0x8000u) != 0; }
    [[nodiscard]] constexpr int BiasedExponent() const { return signAndExponent_ & 0x7FFF; }
    [[nodiscard]] constexpr bool IsNaN() const {
        return BiasedExponent() == 0x7FFF && (significand_ << 1) != 0;
    }
    [[nodiscard]] constexpr bool IsInfinite() const {
        return BiasedExponent() == 0x7FFF && (significand_ << 1) == 0;
    }
    // An exponent field that is not zero with the leading bit clear: no
    // operation makes one, and the x87 unit refuses it as an operand.
    [[nodiscard]] constexpr bool IsUnnormal() const {
        return BiasedExponent() != 0 && (significand_ >> 63) == 0;
    }
    [[nodiscard]] constexpr bool IsZero() const {
        return BiasedExponent() == 0 && significand_ == 0;
    }

    // (high x 2^64 + low) x 2^(exponent - 127), rounded to the format; sticky
    // says that something nonzero lies below low's last bit. inexact tells
    // whether the result differs from that value.
    static SoftExtended Round(bool negative, int exponent, std::uint64_t high, std::uint64_t low,
                              bool sticky, bool& inexact);

    // value x 2^power, rounded as the x87 unit's fscale rounds.
    [[nodiscard]] SoftExtended Scaled(int power) const;
    // The nearest integral value, ties to even (the x87 unit's frndint).
    [[nodiscard]] SoftExtended NearestIntegral() const;
    // An integral value within the 64-bit range as that integer; a NaN, an
    // infinity or a value out of range gives the x87 "integer indefinite",
    // the lowest 64-bit integer.
    [[nodiscard]] std::int64_t ToInteger() const;

    friend SoftExtended operator+(SoftExtended a, SoftExtended b);
    friend SoftExtended operator-(SoftExtended a, SoftExtended b);
    friend SoftExtended operator*(SoftExtended a, SoftExtended b);
    friend SoftExtended operator/(SoftExtended a, SoftExtended b);
    friend constexpr SoftExtended operator-(SoftExtended a) {
        return FromBits(static_cast<std::uint16_t>(a.signAndExponent_ ^ 0x8000u), a.significand_);
    }

    // IEEE comparison: a NaN is unordered with everything (every comparison
    // but != is false), +0 equals -0.
    friend bool operator==(SoftExtended a, SoftExtended b) { return Compare(a, b) == 0; }
    friend bool operator!=(SoftExtended a, SoftExtended b) { return Compare(a, b) != 0; }
    friend bool operator<(SoftExtended a, SoftExtended b) { return Compare(a, b) == -1; }
    friend bool operator<=(SoftExtended a, SoftExtended b) {
        const int order = Compare(a, b);
        return order == -1 || order == 0;
    }
    friend bool operator>(SoftExtended a, SoftExtended b) { return Compare(a, b) == 1; }
    friend bool operator>=(SoftExtended a, SoftExtended b) {
        const int order = Compare(a, b);
        return order == 1 || order == 0;
    }

private:
    // -1, 0 or 1 as a is below, equal to or above b; 2 when unordered.
    static int Compare(SoftExtended a, SoftExtended b);

    std::uint16_t signAndExponent_ = 0;
    std::uint64_t significand_ = 0;
};

} // namespace tavrolin
