#pragma once

#include <limits>

// Every real computation of the model runs in the x87 double-extended format:
// 64-bit significand, 15-bit exponent. The stored results are fixed to the bit,
// so a build where long double is anything else cannot produce them.
static_assert(std::numeric_limits<long double>::digits == 64,
              "long double must be the 80-bit double-extended format");
static_assert(std::numeric_limits<long double>::max_exponent == 16384,
              "long double must have the 15-bit double-extended exponent");

#if defined(__FAST_MATH__)
#error "Reassociating floating-point optimisations change the stored results; build without them"
#endif
