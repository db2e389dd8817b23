// Any byte string given to the entry reader yields a value or a refusal, and
// storing that value either succeeds or raises the overflow error.
#include "entry/NumberReader.h"
#include "model/ArithmeticEnvironment.h"
#include "model/ArithmeticError.h"
#include "model/SixByteReal.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string_view>

namespace {

// A valid text with at least one mantissa digit is also a C++ floating-point
// literal once its leading blanks and plus sign are gone; both must agree.
void CheckAgainstFromChars(std::string_view text, long double value) {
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
        if (std::isfinite(value) && std::fabs(value) > 1.0L) {
            std::abort();
        }
        return;
    }
    if (value != expected) {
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
    if (std::isnan(reading.Value) || (!reading.Valid && std::signbit(reading.Value))) {
        std::abort();
    }
    if (reading.Valid) {
        CheckAgainstFromChars(text, reading.Value);
    }
    tavrolin::SixByteReal stored;
    try {
        tavrolin::StoreSixByteReal(stored, reading.Value);
        if (tavrolin::LoadSixByteReal(stored) != 0.0L &&
            std::signbit(tavrolin::LoadSixByteReal(stored)) != std::signbit(reading.Value)) {
            std::abort();
        }
    } catch (const tavrolin::ArithmeticError& error) {
        if (error.Kind() != tavrolin::ArithmeticErrorKind::Overflow ||
            std::fabs(reading.Value) < 1e38L) {
            std::abort();
        }
    }
    return 0;
}
