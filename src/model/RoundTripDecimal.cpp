// SPDX-License-Identifier: GPL-3.0-or-later
#include "RoundTripDecimal.h"

#include "RunTable.h"
#include "WorkingArithmetic.h"

#include <cstdint>
#include <functional>

namespace tavrolin {
namespace {

// Enough for any working value, so for any stored one.
constexpr int kMostDigits = 21;

// A text FormatWorkingGeneral wrote ("0.25", "1.5e-05", "400"), read back
// as the entries read it: its digits and its power of ten, rounded once.
Working ReadBack(const std::string& text) {
    // For "1.5e-05" the mantissa is "1.5" and the exponent starts at -5; a text without an e, such
    // as "400", starts at 0.
    const std::size_t e = text.find('e');
    const std::string mantissa = text.substr(0, e);
    std::int64_t exponent = e == std::string::npos ? 0 : std::stoll(text.substr(e + 1));
    std::string digits;
    for (const char c : mantissa) {
        if (c >= '0' && c <= '9') {
            digits += c;
        }
    }
    if (const std::size_t point = mantissa.find('.'); point != std::string::npos) {
        // Dropping the point turns "1.5" into the integer 15, so each digit after it lowers the
        // exponent by one: 15 x 10^-6.
        exponent -= static_cast<std::int64_t>(mantissa.size() - point - 1);
    }
    return ReadWorkingDecimal(digits, exponent).Value;
}

SixByteReal Stored(Working value) {
    SixByteReal stored;
    StoreSixByteReal(stored, value);
    return stored;
}

std::string Shortest(Working value, std::string_view decimalSeparator,
                     const std::function<bool(Working)>& readsBack) {
    // Each attempt tests the text with its point, as ReadBack needs; the caller's separator goes
    // only into the text returned. The last count, 21, is used without a test.
    for (int digits = 10; digits < kMostDigits; ++digits) {
        if (readsBack(ReadBack(FormatWorkingGeneral(value, digits)))) {
            return TableDecimal(value, decimalSeparator, digits);
        }
    }
    return TableDecimal(value, decimalSeparator, kMostDigits);
}

} // namespace

std::string RoundTripDecimal(const SixByteReal& value, std::string_view decimalSeparator) {
    return Shortest(LoadSixByteReal(value), decimalSeparator,
                    [&value](Working read) { return Stored(read) == value; });
}

std::string RoundTripDegrees(const SixByteReal& kelvin, std::string_view decimalSeparator) {
    return Shortest(LoadSixByteReal(kelvin) - Exact(273.0L), decimalSeparator,
                    [&kelvin](Working read) {
                        // Repeats the entry's two roundings, first the degrees and then degrees +
                        // 273, because either can change the last stored bit. For a kelvin of 623
                        // the text "350" passes at ten digits.
                        return Stored(LoadSixByteReal(Stored(read)) + Exact(273.0L)) == kelvin;
                    });
}

} // namespace tavrolin
