// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Every real computation of the model runs in the double-extended format:
// 64-bit significand, 15-bit exponent, rounded to nearest with ties to even.
// The stored results are fixed to the bit. A build computes either in
// integer arithmetic (SoftExtended, the default), or on the x87 unit where
// long double is that format; both give the same bits. Each format's header
// names the type Working and gives the small inline operations on its
// layout.
#if defined(TAVROLIN_WORKING_FORMAT_SOFTWARE)
#include "WorkingFormatSoftware.h"
#else
#include "WorkingFormatX87.h"
#endif

#include "SoftExtended.h"

#include <cstdint>
#include <string>
#include <string_view>

#if defined(__FAST_MATH__)
#error "Reassociating floating-point optimisations change the stored results; build without them"
#endif

namespace tavrolin {

// "x87" or "software": what this build computes with.
std::string_view WorkingFormatName();

consteval long double ExactAs(long double literal, const long double* /*type*/) {
    return literal;
}
consteval SoftExtended ExactAs(long double literal, const SoftExtended* /*type*/) {
    return SoftExtended::FromExact(literal);
}

// A constant written as a literal of at most 64 significant bits (integers,
// or hexadecimal literals such as 0xA.4A8C154C985F06Fp-9L for 0.0201): taken
// exactly, so both builds start from the same bits.
consteval Working Exact(long double literal) {
    return ExactAs(literal, static_cast<const Working*>(nullptr));
}

Working Infinity();
Working FromInteger(std::int64_t value);
// value x 2^power (ldexp).
Working Scaled(Working value, int power);
// The nearest integral value, ties to even (nearbyint).
Working NearestIntegral(Working value);
// An integral value as a 64-bit integer (llrint); out of range: the lowest.
std::int64_t ToInteger(Working value);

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
