// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/SoftDecimal.h"
#include "model/WorkingFormat.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ostream>
#include <string>

namespace tavrolin::test {

inline long double ToWorkingAs(long double value, const long double* /*type*/) {
    return value;
}

// A long double as the working format holds it: on the x87 unit the value
// itself. Elsewhere long double may be wider: a value of at most 64
// significant bits is taken exactly, any other (a decimal literal) as the
// working format reads 40 significant digits of it, which rounds it as
// the x87 compiler rounded the literal.
inline SoftExtended ToWorkingAs(long double value, const SoftExtended* /*type*/) {
    if (value == 0) {
        return {};
    }
    if (std::isnan(value) || std::isinf(value)) {
        const SoftExtended infinity = SoftExtended::Infinity();
        return std::isnan(value) ? infinity - infinity : SoftExtended::Infinity(value < 0);
    }
    int exponent = 0;
    const long double scaled = std::ldexp(std::frexp(value, &exponent), 64);
    if (scaled == std::trunc(scaled) && std::fabs(value) >= 0x1p-16382L) {
        const auto significand = static_cast<std::uint64_t>(std::fabs(scaled));
        return SoftExtended::FromBits(
            static_cast<std::uint16_t>((value < 0 ? 0x8000 : 0) | (exponent - 1 + 16383)),
            significand);
    }
    std::array<char, 64> text{};
    std::snprintf(text.data(), text.size(), "%.39Le", value < 0 ? -value : value);
    const std::string printed = text.data(); // d.ddd...e+XX
    const std::size_t e = printed.find('e');
    std::string digits = printed.substr(0, 1) + printed.substr(2, e - 2);
    const long power = std::strtol(printed.c_str() + e + 1, nullptr, 10) - 39;
    const SoftExtended magnitude = ReadSoftDecimal(digits, power).Value;
    return value < 0 ? -magnitude : magnitude;
}

inline Working ToWorking(long double value) {
    return ToWorkingAs(value, static_cast<const Working*>(nullptr));
}

// Already in the working format (the software build).
inline SoftExtended ToWorking(SoftExtended value) {
    return value;
}

// For tolerances and messages only.
inline double ToDouble(Working value) {
    return std::strtod(FormatWorkingGeneral(value, 21).c_str(), nullptr);
}

} // namespace tavrolin::test

namespace tavrolin {

// Readable values in test messages.
inline void PrintTo(const SoftExtended& value, std::ostream* out) {
    *out << FormatSoftGeneral(value, 21);
}

} // namespace tavrolin
