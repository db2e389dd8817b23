// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "SoftExtended.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace tavrolin {

struct DecimalReading {
    SoftExtended Value;
    // As strtold reports ERANGE: the result overflowed to infinity, or it is
    // below the smallest normal and not exact.
    bool OutOfRange = false;
};

// digits x 10^exponent10, rounded once to the working format (to nearest,
// ties to even); digits holds decimal digits only and is not empty.
DecimalReading ReadSoftDecimal(std::string_view digits, std::int64_t exponent10);

// printf's "%.*Lg" and "%.*Lf" of the exact value, rounded to nearest with
// ties to even, whatever the locale.
std::string FormatSoftGeneral(SoftExtended value, int precision);
std::string FormatSoftFixed(SoftExtended value, int decimals);

} // namespace tavrolin
