// SPDX-License-Identifier: GPL-3.0-or-later
// Any byte string given to the entry reader yields a value or a refusal, and
// storing that value either succeeds or raises the overflow error.
#include "entry/NumberReader.h"
#include "model/ArithmeticEnvironment.h"
#include "model/ArithmeticError.h"
#include "model/SixByteReal.h"
#include "support/X87Bits.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string_view>

namespace {

bool IsNegative(tavrolin::Working value) {
    return (tavrolin::BitsOf(value).SignAndExponent & 0x8000u) != 0;
}

// The library's long double where it is the x87 format: the same bits.
bool SameBits(tavrolin::Working value, long double expected) {
    if constexpr (std::numeric_limits<long double>::digits != 64) {
        return true; // another format: nothing to compare with
    }
    const tavrolin::SoftExtended unit = tavrolin::test::FromX87(expected);
    const tavrolin::WorkingBits bits = tavrolin::BitsOf(value);
    return (bits.Significand == unit.Significand() &&
            bits.SignAndExponent == unit.SignAndExponent()) ||
           (expected == 0 && value == tavrolin::Working{});
}

// A valid text with at least one mantissa digit is also a C++ floating-point
// literal once its leading blanks and plus sign are gone; both must agree.
void CheckAgainstFromChars(std::string_view text, tavrolin::Working value) {
    text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
    }
    const std::string_view body = text.substr(!text.empty() && text.front() == '-' ? 1 : 0);
    if (body.empty() || !(std::isdigit(static_cast<unsigned char>(body.front())) != 0 ||
                          (body.size() > 1 && body.front() == '.' &&
                           std::isdigit(static_cast<unsigned char>(body[1])) != 0))) {
        return;
    }
    long double expected = 0.0L;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), expected);
    if (end != text.data() + text.size()) {
        std::abort();
    }
    if (error == std::errc::result_out_of_range) {
        // Out of the working range: infinite or zero (or a subnormal), never finite and large.
        const tavrolin::Working one = tavrolin::Exact(1.0L);
        if (!tavrolin::IsInfinite(value) && (value > one || value < -one)) {
            std::abort();
        }
        return;
    }
    if (!SameBits(value, expected)) {
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool environment = tavrolin::EstablishArithmeticEnvironment();
    if (!environment) {
        std::abort();
    }
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const tavrolin::NumberReading reading = tavrolin::ReadNumber(text);
    if (tavrolin::IsNaN(reading.Value) || (!reading.Valid && IsNegative(reading.Value))) {
        std::abort();
    }
    if (reading.Valid) {
        CheckAgainstFromChars(text, reading.Value);
    }
    tavrolin::SixByteReal stored;
    try {
        tavrolin::StoreSixByteReal(stored, reading.Value);
        const tavrolin::Working loaded = tavrolin::LoadSixByteReal(stored);
        if (loaded != tavrolin::Working{} && IsNegative(loaded) != IsNegative(reading.Value)) {
            std::abort();
        }
    } catch (const tavrolin::ArithmeticError& error) {
        if (error.Kind() != tavrolin::ArithmeticErrorKind::Overflow ||
            (reading.Value < tavrolin::Exact(0x1.2Cp126L) &&
             reading.Value > -tavrolin::Exact(0x1.2Cp126L))) {
            std::abort();
        }
    }
    return 0;
}
