// SPDX-License-Identifier: GPL-3.0-or-later
#include "SoftDecimal.h"
#include "WorkingFormat.h"

// The working format in integer arithmetic: SoftExtended.
namespace tavrolin {

std::string_view WorkingFormatName() {
    return "software";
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
