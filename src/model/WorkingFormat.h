#pragma once

#include "SoftExtended.h"

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

// Every real computation of the model runs in the double-extended format:
// 64-bit significand, 15-bit exponent, rounded to nearest with ties to even.
// The stored results are fixed to the bit. A build computes either on the
// x87 unit, where long double is that format, or in integer arithmetic
// (SoftExtended) anywhere else; both give the same bits.
#if defined(__FAST_MATH__)
#error "Reassociating floating-point optimisations change the stored results; build without them"
#endif

namespace tavrolin {

#if defined(TAVROLIN_WORKING_FORMAT_SOFTWARE)
using Working = SoftExtended;
#else
static_assert(std::numeric_limits<long double>::digits == 64,
              "long double must be the 80-bit double-extended format; "
              "build with -DTAVROLIN_WORKING_FORMAT=software");
static_assert(std::numeric_limits<long double>::max_exponent == 16384,
              "long double must have the 15-bit double-extended exponent");
using Working = long double;
#endif

// "x87" or "software": what this build computes with.
std::string_view WorkingFormatName();

constexpr long double ExactAs(long double literal, const long double* /*type*/) {
    return literal;
}
constexpr SoftExtended ExactAs(long double literal, const SoftExtended* /*type*/) {
    return SoftExtended::FromExact(literal);
}

// A constant written as a literal of at most 64 significant bits (integers,
// or hexadecimal literals such as 0xA.4A8C154C985F06Fp-9L for 0.0201): taken
// exactly, so both builds start from the same bits.
constexpr Working Exact(long double literal) {
    return ExactAs(literal, static_cast<const Working*>(nullptr));
}

bool IsNaN(Working value);
bool IsInfinite(Working value);
Working Infinity();
Working FromInteger(std::int64_t value);
// value x 2^power (ldexp).
Working Scaled(Working value, int power);
// The nearest integral value, ties to even (nearbyint).
Working NearestIntegral(Working value);
// An integral value as a 64-bit integer (llrint); out of range: the lowest.
std::int64_t ToInteger(Working value);

// The x87 layout of a value: significand with its leading bit, then sign
// and biased exponent.
struct WorkingBits {
    std::uint64_t Significand = 0;
    std::uint16_t SignAndExponent = 0;
};
WorkingBits BitsOf(Working value);
// sign x significand40 x 2^(exponent - 129 - 39), exact: the six-byte
// format's fields (significand40 with its leading bit, exponent 1 to 255).
Working FromStoredFields(bool negative, int exponent, std::uint64_t significand40);

struct WorkingReading {
    Working Value{};
    bool OutOfRange = false; // as strtold's ERANGE: overflow, or tiny and inexact
};
// digits x 10^exponent10, rounded once; digits are decimal digits, not empty.
WorkingReading ReadWorkingDecimal(std::string_view digits, std::int64_t exponent10);

// printf's %.*Lg and %.*Lf, whatever the locale.
std::string FormatWorkingGeneral(Working value, int precision);
std::string FormatWorkingFixed(Working value, int decimals);

} // namespace tavrolin
