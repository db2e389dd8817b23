#include "SoftDecimal.h"
#include "WorkingFormat.h"

// The working format in integer arithmetic: SoftExtended.
namespace tavrolin {

std::string_view WorkingFormatName() {
    return "software";
}

bool IsNaN(SoftExtended value) {
    return value.IsNaN() || value.IsUnnormal();
}

bool IsInfinite(SoftExtended value) {
    return value.IsInfinite();
}

SoftExtended Infinity() {
    return SoftExtended::Infinity();
}

SoftExtended FromInteger(std::int64_t value) {
    return SoftExtended::FromInteger(value);
}

SoftExtended Scaled(SoftExtended value, int power) {
    return value.Scaled(power);
}

SoftExtended NearestIntegral(SoftExtended value) {
    return value.NearestIntegral();
}

std::int64_t ToInteger(SoftExtended value) {
    return value.ToInteger();
}

WorkingBits BitsOf(SoftExtended value) {
    return {value.Significand(), value.SignAndExponent()};
}

SoftExtended FromStoredFields(bool negative, int exponent, std::uint64_t significand40) {
    // The six-byte bias is 129 and the working one 16383.
    const auto biased = static_cast<std::uint16_t>(exponent - 129 + 16383);
    return SoftExtended::FromBits(static_cast<std::uint16_t>(biased | (negative ? 0x8000 : 0)),
                                  significand40 << 24);
}

WorkingReading ReadWorkingDecimal(std::string_view digits, std::int64_t exponent10) {
    const DecimalReading reading = ReadSoftDecimal(digits, exponent10);
    return {reading.Value, reading.OutOfRange};
}

std::string FormatWorkingGeneral(SoftExtended value, int precision) {
    return FormatSoftGeneral(value, precision);
}

std::string FormatWorkingFixed(SoftExtended value, int decimals) {
    return FormatSoftFixed(value, decimals);
}

} // namespace tavrolin
