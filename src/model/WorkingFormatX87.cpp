#include "WorkingFormat.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstring>
#include <string>
#include <system_error>

// The working format on the x87 unit: long double and the C++ library.
namespace tavrolin {
namespace {

// kUnitInLastPlace[e] = 2^(e - 129 - 39): the weight of the lowest fraction
// bit for stored exponent e. Building the value arithmetically rather than
// from bytes keeps the x87 load on the fast path.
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

constexpr std::array<long double, 256> kUnitInLastPlace = MakeUnitsInLastPlace();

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

bool IsNaN(long double value) {
    return std::isnan(value);
}

bool IsInfinite(long double value) {
    return std::isinf(value);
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

WorkingBits BitsOf(long double value) {
    WorkingBits bits;
    std::memcpy(&bits.Significand, &value, sizeof bits.Significand);
    std::memcpy(&bits.SignAndExponent, reinterpret_cast<const unsigned char*>(&value) + 8,
                sizeof bits.SignAndExponent);
    return bits;
}

long double FromStoredFields(bool negative, int exponent, std::uint64_t significand40) {
    // Both the 40-bit integer and the power of two are exact in the working
    // format, so their product is too.
    const long double magnitude =
        static_cast<long double>(static_cast<std::int64_t>(significand40)) *
        kUnitInLastPlace[static_cast<std::size_t>(exponent)];
    return negative ? -magnitude : magnitude;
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
