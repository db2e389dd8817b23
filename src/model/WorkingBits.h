// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

namespace tavrolin {

// The x87 layout of a working-format value: significand with its leading
// bit, then sign and biased exponent.
struct WorkingBits {
    std::uint64_t Significand = 0;
    std::uint16_t SignAndExponent = 0;
};

} // namespace tavrolin
