// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <bit>
#include <cstdint>
#include <utility>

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

    // Normal operands with a normal result take the inline paths; every
    // other case, and any result that leaves the normal range, is worked out
    // again in full out of line.
    [[gnu::always_inline]] friend SoftExtended operator+(SoftExtended a, SoftExtended b) {
        SoftExtended sum;
        return AddNormals(a, b, sum) ? sum : Add(a, b);
    }
    [[gnu::always_inline]] friend SoftExtended operator-(SoftExtended a, SoftExtended b) {
        SoftExtended difference;
        return AddNormals(a, -b, difference) ? difference : Subtract(a, b);
    }
    [[gnu::always_inline]] friend SoftExtended operator*(SoftExtended a, SoftExtended b) {
        SoftExtended product;
        return MultiplyNormals(a, b, product) ? product : Multiply(a, b);
    }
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
    __extension__ using Wide = unsigned __int128; // GCC and clang, on every 64-bit target
    static constexpr int kBias = 16383;
    static constexpr std::uint16_t kSignBit = 0x8000;
    static constexpr std::uint64_t kLeadingBit = std::uint64_t{1} << 63;

    // Both with an exponent field of 1 ... 0x7FFE and the leading bit set:
    // neither zero, denormal, infinite, NaN nor unnormal.
    static constexpr bool BothNormal(SoftExtended a, SoftExtended b) {
        return static_cast<unsigned>(a.BiasedExponent() - 1) < 0x7FFEu &&
               static_cast<unsigned>(b.BiasedExponent() - 1) < 0x7FFEu &&
               (a.significand_ & b.significand_ & kLeadingBit) != 0;
    }

    // kept x 2^(biased - kBias - 63), kept's leading bit set, plus below / 2^64
    // of its last place, rounded to nearest, ties to even. False, leaving
    // result alone, when the rounded value is not a normal number.
    [[gnu::always_inline]] static bool RoundNormal(std::uint16_t sign, int biased,
                                                   std::uint64_t kept, std::uint64_t below,
                                                   SoftExtended& result) {
        if (below > kLeadingBit || (below == kLeadingBit && (kept & 1) != 0)) {
            if (++kept == 0) { // carried out of the top bit
                kept = kLeadingBit;
                ++biased;
            }
        }
        if (static_cast<unsigned>(biased - 1) >= 0x7FFEu) {
            return false;
        }
        result = FromBits(static_cast<std::uint16_t>(sign | biased), kept);
        return true;
    }

    [[gnu::always_inline]] static bool MultiplyNormals(SoftExtended a, SoftExtended b,
                                                       SoftExtended& product) {
        if (!BothNormal(a, b)) {
            return false;
        }
        // Two significands in [2^63, 2^64) give a product in [2^126, 2^128).
        const Wide full = Wide{a.significand_} * b.significand_;
        auto kept = static_cast<std::uint64_t>(full >> 64);
        auto below = static_cast<std::uint64_t>(full);
        int biased = a.BiasedExponent() + b.BiasedExponent() - kBias + 1;
        if ((kept & kLeadingBit) == 0) {
            kept = (kept << 1) | (below >> 63);
            below <<= 1;
            --biased;
        }
        const auto sign =
            static_cast<std::uint16_t>((a.signAndExponent_ ^ b.signAndExponent_) & kSignBit);
        return RoundNormal(sign, biased, kept, below, product);
    }

    [[gnu::always_inline]] static bool AddNormals(SoftExtended a, SoftExtended b,
                                                  SoftExtended& sum) {
        if (!BothNormal(a, b)) {
            return false;
        }
        if (b.BiasedExponent() > a.BiasedExponent() ||
            (b.BiasedExponent() == a.BiasedExponent() && b.significand_ > a.significand_)) {
            std::swap(a, b);
        }
        // b's significand in a's places: the whole part, and 64 bits below
        // whose lowest also stands for anything shifted out further.
        const int distance = a.BiasedExponent() - b.BiasedExponent();
        std::uint64_t whole = b.significand_;
        std::uint64_t extra = 0;
        if (distance >= 64) {
            whole = 0;
            extra = distance == 64   ? b.significand_
                    : distance < 128 ? (b.significand_ >> (distance - 64)) |
                                           ((b.significand_ << (128 - distance)) != 0 ? 1 : 0)
                                     : 1;
        } else if (distance > 0) {
            whole = b.significand_ >> distance;
            extra = b.significand_ << (64 - distance);
        }
        int biased = a.BiasedExponent();
        std::uint64_t kept = 0;
        std::uint64_t below = 0;
        if (((a.signAndExponent_ ^ b.signAndExponent_) & kSignBit) == 0) {
            kept = a.significand_ + whole;
            below = extra;
            if (kept < whole) { // carried: one place more, the carry as leading bit
                below = (below >> 1) | (below & 1) | (kept << 63);
                kept = (kept >> 1) | kLeadingBit;
                ++biased;
            }
        } else {
            below = 0 - extra;
            kept = a.significand_ - whole - (extra != 0 ? 1 : 0);
            if (kept == 0) {
                if (below == 0) {
                    sum = {}; // x - x is +0 when rounding to nearest
                    return true;
                }
                // Cancelling a whole word takes a distance of 0 or 1,
                // which leaves at most one bit below: all of it is kept.
                kept = below;
                below = 0;
                biased -= 64;
            }
            const int shift = std::countl_zero(kept);
            kept = (kept << shift) | ((below >> 1) >> (63 - shift));
            below <<= shift;
            biased -= shift;
        }
        return RoundNormal(static_cast<std::uint16_t>(a.signAndExponent_ & kSignBit), biased, kept,
                           below, sum);
    }

    // Every case, in full.
    static SoftExtended Add(SoftExtended a, SoftExtended b);
    static SoftExtended Subtract(SoftExtended a, SoftExtended b);
    static SoftExtended Multiply(SoftExtended a, SoftExtended b);

    // -1, 0 or 1 as a is below, equal to or above b; 2 when unordered.
    static int Compare(SoftExtended a, SoftExtended b);

    std::uint16_t signAndExponent_ = 0;
    std::uint64_t significand_ = 0;
};

} // namespace tavrolin
