#pragma once

#include "WorkingFormat.h"

#include <array>
#include <cstdint>

namespace tavrolin {

// A 48-bit real: byte 0 is the exponent biased by 129 (0 means +0), bytes 1-5
// hold 39 fraction bits, least significant first, and the sign in bit 7 of
// byte 5. No infinities, NaNs or subnormals exist in this format.
struct SixByteReal {
    std::array<std::uint8_t, 6> Bytes{};

    friend bool operator==(const SixByteReal&, const SixByteReal&) = default;
};

// Exact widening into the working format; never fails.
Working LoadSixByteReal(const SixByteReal& stored) noexcept;

// Rounds to 40 significant bits, ties away from zero, applied to the 64-bit
// working significand. Magnitudes below 2^-128 after rounding become +0.
// Throws ArithmeticError (overflow for a magnitude of 2^127 or more or an
// infinity, invalid operation for a NaN) and then leaves destination unchanged.
void StoreSixByteReal(SixByteReal& destination, Working value);

} // namespace tavrolin
