// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "SoftExtended.h"
#include "WorkingBits.h"

#include <cstdint>

namespace tavrolin {

// The working format in integer arithmetic.
using Working = SoftExtended;

inline WorkingBits BitsOf(SoftExtended value) {
    return {value.Significand(), value.SignAndExponent()};
}

// The x87 unit refuses an unnormal operand as it refuses a NaN.
inline bool IsNaN(SoftExtended value) {
    return value.IsNaN() || value.IsUnnormal();
}

inline bool IsInfinite(SoftExtended value) {
    return value.IsInfinite();
}

// sign x significand40 x 2^(exponent - 129 - 39), exact: the six-byte
// format's fields (significand40 with its leading bit, exponent 1 to 255).
inline SoftExtended FromStoredFields(bool negative, int exponent, std::uint64_t significand40) {
    // The six-byte bias is 129 and the working one 16383.
    const auto biased = static_cast<std::uint16_t>(exponent - 129 + 16383);
    return SoftExtended::FromBits(static_cast<std::uint16_t>(biased | (negative ? 0x8000 : 0)),
                                  significand40 << 24);
}

} // namespace tavrolin
