// SPDX-License-Identifier: GPL-3.0-or-later
#include "WorkingFormat.h"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <system_error>

// The working format on the x87 unit: long double and the C++ library.
namespace tavrolin {
namespace {

std::string Text(long double value, std::chars_format format, int precision) {
    std::array<char, 6000> buffer{};
    const auto result =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, format, precision);
    return {buffer.data(), result.ptr};
}

} // namespace

std::string_view WorkingFormatName() {
    return "x87";
}

long double Infinity() {
    return std::numeric_limits<long double>::infinity();
}

long double FromInteger(std::int64_t value) {
    return static_cast<long double>(value);
}

long double Scaled(long double value, int power) {
    return std::ldexp(value, power);
}

long double NearestIntegral(long double value) {
    // The arithmetic environment rounds to nearest, ties to even.
    return std::nearbyint(value);
}

std::int64_t ToInteger(long double value) {
    return std::llrint(value);
}

WorkingReading ReadWorkingDecimal(std::string_view digits, std::int64_t exponent10) {
    std::string text(digits);
    text += 'e';
    text += std::to_string(exponent10);
    WorkingReading reading;
    const auto [end, error] =
        std::from_chars(text.data(), text.data() + text.size(), reading.Value);
    reading.OutOfRange = error == std::errc::result_out_of_range;
    return reading;
}

std::string FormatWorkingGeneral(long double value, int precision) {
    return Text(value, std::chars_format::general, precision);
}

std::string FormatWorkingFixed(long double value, int decimals) {
    return Text(value, std::chars_format::fixed, decimals);
}

} // namespace tavrolin
