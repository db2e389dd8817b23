// SPDX-License-Identifier: GPL-3.0-or-later
#include "SoftExtended.h"

#include <algorithm>
#include <bit>
#include <climits>
#include <utility>

namespace tavrolin {
namespace {

// 128-bit integers: GCC and clang have them on every 64-bit target.
__extension__ using Wide = unsigned __int128;

constexpr int kBias = 16383;
constexpr int kMaxBiased = 0x7FFF;
constexpr std::uint16_t kSignBit = 0x8000;
constexpr std::uint64_t kLeadingBit = std::uint64_t{1} << 63;
constexpr std::uint64_t kQuietBit = std::uint64_t{1} << 62;
// What the x87 unit gives for an invalid operation.
constexpr SoftExtended kIndefinite = SoftExtended::FromBits(0xFFFF, 0xC000000000000000);

// A finite value as significand x 2^(Exponent - 63), the significand
// normalised (leading bit set) unless the value is zero.
struct Unpacked {
    bool Negative = false;
    int Exponent = 0;
    std::uint64_t Significand = 0;
};

Unpacked Unpack(SoftExtended value) {
    Unpacked u{value.IsNegative(), value.BiasedExponent() - kBias, value.Significand()};
    if (value.BiasedExponent() == 0) {
        // Denormal: the exponent of the smallest normal, without the
        // leading bit; shifted up here so every operation sees a normal.
        u.Exponent = 1 - kBias;
        if (u.Significand != 0) {
            const int shift = std::countl_zero(u.Significand);
            u.Significand <<= shift;
            u.Exponent -= shift;
        }
    }
    return u;
}

SoftExtended Signed(bool negative, std::uint16_t biased, std::uint64_t significand) {
    return SoftExtended::FromBits(static_cast<std::uint16_t>(biased | (negative ? kSignBit : 0)),
                                  significand);
}

SoftExtended Zero(bool negative) {
    return Signed(negative, 0, 0);
}

// Shifts right, keeping any 1 shifted out in the lowest bit, so that later
// rounding still sees that something was there.
Wide ShiftRightJamming(Wide value, int shift) {
    if (shift <= 0) {
        return value;
    }
    if (shift >= 128) {
        return value != 0 ? 1 : 0;
    }
    const bool lost = (value & ((Wide{1} << shift) - 1)) != 0;
    return (value >> shift) | (lost ? 1 : 0);
}

// Rounds significand x 2^(exponent - 127) to the format: to nearest, ties
// to even, on 64 bits, with gradual underflow and overflow to infinity.
SoftExtended RoundAndPack(bool negative, int exponent, Wide significand, bool* inexact = nullptr) {
    if (significand == 0) {
        return Zero(negative);
    }
    const auto high = static_cast<std::uint64_t>(significand >> 64);
    const int shift = high != 0 ? std::countl_zero(high)
                                : 64 + std::countl_zero(static_cast<std::uint64_t>(significand));
    significand <<= shift;
    int biased = exponent - shift + kBias;
    if (biased >= kMaxBiased) {
        if (inexact != nullptr) {
            *inexact = true;
        }
        return SoftExtended::Infinity(negative);
    }
    if (biased <= 0) {
        significand = ShiftRightJamming(significand, 1 - biased);
        biased = 0;
    }
    auto kept = static_cast<std::uint64_t>(significand >> 64);
    const auto dropped = static_cast<std::uint64_t>(significand);
    if (inexact != nullptr) {
        *inexact = dropped != 0;
    }
    const bool roundBit = (dropped >> 63) != 0;
    const bool rest = (dropped << 1) != 0;
    if (roundBit && (rest || (kept & 1) != 0)) {
        ++kept;
        if (kept == 0) { // carried out of the top bit
            kept = kLeadingBit;
            if (++biased >= kMaxBiased) {
                return SoftExtended::Infinity(negative);
            }
        }
    }
    if (biased == 0 && (kept & kLeadingBit) != 0) {
        biased = 1; // rounded up into the smallest normal
    }
    return Signed(negative, static_cast<std::uint16_t>(biased), kept);
}

SoftExtended Quieted(SoftExtended nan) {
    return SoftExtended::FromBits(nan.SignAndExponent(), nan.Significand() | kQuietBit);
}

// The x87 choice between NaN operands: a quiet one over a signalling one,
// else the larger significand, else the positive one; the result is always
// quiet.
SoftExtended PropagateNaN(SoftExtended a, SoftExtended b) {
    if (!a.IsNaN()) {
        return Quieted(b);
    }
    if (!b.IsNaN()) {
        return Quieted(a);
    }
    const bool aQuiet = (a.Significand() & kQuietBit) != 0;
    const bool bQuiet = (b.Significand() & kQuietBit) != 0;
    if (aQuiet != bQuiet) {
        return aQuiet ? a : b;
    }
    const std::uint64_t aRest = a.Significand() & ~kLeadingBit;
    const std::uint64_t bRest = b.Significand() & ~kLeadingBit;
    if (aRest == bRest) {
        return Quieted(a.IsNegative() ? b : a); // equal: the positive one
    }
    return Quieted(bRest > aRest ? b : a);
}

// A "pseudo-denormal" (exponent field zero, leading bit set) is read by the
// x87 unit as the normal number it equals, and given back in that form.
SoftExtended Canonical(SoftExtended value) {
    if (value.BiasedExponent() == 0 && (value.Significand() & kLeadingBit) != 0) {
        return SoftExtended::FromBits(static_cast<std::uint16_t>(value.SignAndExponent() | 1),
                                      value.Significand());
    }
    return value;
}

SoftExtended AddInFull(SoftExtended a, SoftExtended b, bool negateB) {
    a = Canonical(a);
    b = Canonical(b);
    if (a.IsNaN() || b.IsNaN()) {
        return PropagateNaN(a, b); // a NaN keeps its sign, also when subtracted
    }
    if (negateB) {
        b = -b;
    }
    if (a.IsUnnormal() || b.IsUnnormal()) {
        return kIndefinite;
    }
    if (a.IsInfinite() || b.IsInfinite()) {
        if (a.IsInfinite() && b.IsInfinite() && a.IsNegative() != b.IsNegative()) {
            return kIndefinite;
        }
        return a.IsInfinite() ? a : b;
    }
    if (a.IsZero() || b.IsZero()) {
        if (a.IsZero() && b.IsZero()) {
            return Zero(a.IsNegative() && b.IsNegative());
        }
        return a.IsZero() ? b : a;
    }
    Unpacked x = Unpack(a);
    Unpacked y = Unpack(b);
    if (y.Exponent > x.Exponent || (y.Exponent == x.Exponent && y.Significand > x.Significand)) {
        std::swap(x, y);
    }
    // Both significands with 63 bits below their last place: enough for
    // the jammed bit to round correctly.
    const Wide larger = Wide{x.Significand} << 63;
    const Wide smaller = ShiftRightJamming(Wide{y.Significand} << 63, x.Exponent - y.Exponent);
    if (x.Negative == y.Negative) {
        return RoundAndPack(x.Negative, x.Exponent + 1, larger + smaller);
    }
    const Wide difference = larger - smaller;
    if (difference == 0) {
        return Zero(false); // x - x is +0 when rounding to nearest
    }
    return RoundAndPack(x.Negative, x.Exponent + 1, difference);
}

} // namespace

SoftExtended SoftExtended::FromInteger(std::int64_t value) {
    if (value == 0) {
        return {};
    }
    const bool negative = value < 0;
    const std::uint64_t magnitude =
        negative ? ~static_cast<std::uint64_t>(value) + 1 : static_cast<std::uint64_t>(value);
    const int shift = std::countl_zero(magnitude);
    return Signed(negative, static_cast<std::uint16_t>(kBias + 63 - shift), magnitude << shift);
}

SoftExtended SoftExtended::Round(bool negative, int exponent, std::uint64_t high, std::uint64_t low,
                                 bool sticky, bool& inexact) {
    return RoundAndPack(negative, exponent, (Wide{high} << 64) | low | (sticky ? 1 : 0), &inexact);
}

SoftExtended SoftExtended::Scaled(int power) const {
    if (IsNaN()) {
        return Quieted(*this);
    }
    if (IsInfinite() || IsZero() || IsUnnormal()) {
        return IsUnnormal() ? kIndefinite : *this;
    }
    constexpr int kBeyondRange = 1 << 20; // further than any result can go
    power = std::clamp(power, -kBeyondRange, kBeyondRange);
    const Unpacked u = Unpack(*this);
    return RoundAndPack(u.Negative, u.Exponent + power, Wide{u.Significand} << 64);
}

SoftExtended SoftExtended::NearestIntegral() const {
    if (IsNaN()) {
        return Quieted(*this);
    }
    if (IsInfinite() || IsZero() || IsUnnormal()) {
        return IsUnnormal() ? kIndefinite : *this;
    }
    const Unpacked u = Unpack(*this);
    if (u.Exponent >= 63) {
        return *this; // no fraction bits
    }
    std::uint64_t integral = 0;
    if (u.Exponent >= -1) {
        const int shift = 63 - u.Exponent; // 1 ... 64
        integral = shift == 64 ? 0 : u.Significand >> shift;
        const std::uint64_t fraction = shift == 64 ? u.Significand : u.Significand << (64 - shift);
        const std::uint64_t half = kLeadingBit;
        if (fraction > half || (fraction == half && (integral & 1) != 0)) {
            ++integral;
        }
    }
    if (integral == 0) {
        return Zero(u.Negative); // the x87 unit keeps the sign of a zero
    }
    const int lead = std::countl_zero(integral);
    return Signed(u.Negative, static_cast<std::uint16_t>(kBias + 63 - lead), integral << lead);
}

std::int64_t SoftExtended::ToInteger() const {
    constexpr std::int64_t kIndefiniteInteger = INT64_MIN;
    if (IsNaN() || IsInfinite() || IsUnnormal()) {
        return kIndefiniteInteger;
    }
    if (IsZero()) {
        return 0;
    }
    const Unpacked u = Unpack(NearestIntegral());
    if (u.Significand == 0) {
        return 0;
    }
    if (u.Exponent >= 63) {
        return kIndefiniteInteger; // beyond 2^63 - 1, and -2^63 itself
    }
    const auto magnitude = static_cast<std::int64_t>(u.Significand >> (63 - u.Exponent));
    return u.Negative ? -magnitude : magnitude;
}

SoftExtended SoftExtended::Add(SoftExtended a, SoftExtended b) {
    return AddInFull(a, b, false);
}

SoftExtended SoftExtended::Subtract(SoftExtended a, SoftExtended b) {
    return AddInFull(a, b, true);
}

SoftExtended SoftExtended::Multiply(SoftExtended a, SoftExtended b) {
    const bool negative = a.IsNegative() != b.IsNegative();
    if (a.IsNaN() || b.IsNaN()) {
        return PropagateNaN(a, b);
    }
    if (a.IsUnnormal() || b.IsUnnormal()) {
        return kIndefinite;
    }
    if (a.IsInfinite() || b.IsInfinite()) {
        return a.IsZero() || b.IsZero() ? kIndefinite : SoftExtended::Infinity(negative);
    }
    if (a.IsZero() || b.IsZero()) {
        return Zero(negative);
    }
    const Unpacked x = Unpack(a);
    const Unpacked y = Unpack(b);
    return RoundAndPack(negative, x.Exponent + y.Exponent + 1,
                        Wide{x.Significand} * Wide{y.Significand});
}

SoftExtended operator/(SoftExtended a, SoftExtended b) {
    const bool negative = a.IsNegative() != b.IsNegative();
    if (a.IsNaN() || b.IsNaN()) {
        return PropagateNaN(a, b);
    }
    if (a.IsUnnormal() || b.IsUnnormal()) {
        return kIndefinite;
    }
    if (a.IsInfinite()) {
        return b.IsInfinite() ? kIndefinite : SoftExtended::Infinity(negative);
    }
    if (b.IsInfinite()) {
        return Zero(negative);
    }
    if (b.IsZero()) {
        return a.IsZero() ? kIndefinite : SoftExtended::Infinity(negative);
    }
    if (a.IsZero()) {
        return Zero(negative);
    }
    const Unpacked x = Unpack(a);
    const Unpacked y = Unpack(b);
    // A 64-bit quotient with its leading bit set, then 64 more bits and
    // whether anything remains.
    const int shift = x.Significand >= y.Significand ? 63 : 64;
    const Wide numerator = Wide{x.Significand} << shift;
    const auto quotient = static_cast<std::uint64_t>(numerator / y.Significand);
    const Wide remainder = numerator % y.Significand;
    const Wide further = remainder << 64;
    const auto more = static_cast<std::uint64_t>(further / y.Significand);
    const bool rest = further % y.Significand != 0;
    const Wide significand = (Wide{quotient} << 64) | more | (rest ? 1 : 0);
    return RoundAndPack(negative, x.Exponent - y.Exponent - shift + 63, significand);
}

int SoftExtended::Compare(SoftExtended a, SoftExtended b) {
    a = Canonical(a);
    b = Canonical(b);
    if (a.IsNaN() || b.IsNaN() || a.IsUnnormal() || b.IsUnnormal()) {
        return 2;
    }
    if (a.IsZero() && b.IsZero()) {
        return 0;
    }
    if (a.IsNegative() != b.IsNegative()) {
        return a.IsNegative() ? -1 : 1;
    }
    // Same sign: the layout orders magnitudes, denormals included.
    const auto magnitude = [](SoftExtended v) {
        return std::pair(v.BiasedExponent(), v.Significand());
    };
    const auto x = magnitude(a);
    const auto y = magnitude(b);
    const int order = x < y ? -1 : (y < x ? 1 : 0);
    return a.IsNegative() ? -order : order;
}

} // namespace tavrolin
