// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "WorkingBits.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

namespace tavrolin {

static_assert(std::numeric_limits<long double>::digits == 64,
              "long double must be the 80-bit double-extended format; "
              "build with -DTAVROLIN_WORKING_FORMAT=software");
static_assert(std::numeric_limits<long double>::max_exponent == 16384,
              "long double must have the 15-bit double-extended exponent");

// The working format on the x87 unit.
using Working = long double;

inline WorkingBits BitsOf(long double value) {
    WorkingBits bits;
    std::memcpy(&bits.Significand, &value, sizeof bits.Significand);
    std::memcpy(&bits.SignAndExponent, reinterpret_cast<const unsigned char*>(&value) + 8,
                sizeof bits.SignAndExponent);
    return bits;
}

inline bool IsNaN(long double value) {
    return std::isnan(value);
}

inline bool IsInfinite(long double value) {
    return std::isinf(value);
}

namespace x87 {

// UnitsInLastPlace[e] = 2^(e - 129 - 39): the weight of the lowest fraction
// bit for stored exponent e.
constexpr std::array<long double, 256> MakeUnitsInLastPlace() {
    std::array<long double, 256> units{};
    long double unit = 1.0L;
    for (int i = 0; i < 168; ++i) {
        unit /= 2;
    }
    for (auto& entry : units) {
        entry = unit;
        unit *= 2;
    }
    return units;
}

inline constexpr std::array<long double, 256> kUnitInLastPlace = MakeUnitsInLastPlace();

} // namespace x87

// sign x significand40 x 2^(exponent - 129 - 39), exact: the six-byte
// format's fields (significand40 with its leading bit, exponent 1 to 255).
inline long double FromStoredFields(bool negative, int exponent, std::uint64_t significand40) {
    // Both the 40-bit integer and the power of two are exact, so their
    // product is too. Building the value arithmetically rather than from
    // bytes keeps the x87 load on the fast path.
    const long double magnitude =
        static_cast<long double>(static_cast<std::int64_t>(significand40)) *
        x87::kUnitInLastPlace[static_cast<std::size_t>(exponent)];
    return negative ? -magnitude : magnitude;
}

} // namespace tavrolin
