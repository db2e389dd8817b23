// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/SoftExtended.h"

#include <cstdint>
#include <cstring>

// The bits of a long double where it is the x87 80-bit format, as the
// software format holds them, and back: for checking one against the other.
namespace tavrolin::test {

// Ten bytes in the x87 layout: the significand, then sign and exponent.
inline SoftExtended FromX87Bytes(const unsigned char* bytes) {
    std::uint64_t significand = 0;
    std::uint16_t signAndExponent = 0;
    std::memcpy(&significand, bytes, sizeof significand);
    std::memcpy(&signAndExponent, bytes + sizeof significand, sizeof signAndExponent);
    return SoftExtended::FromBits(signAndExponent, significand);
}

inline SoftExtended FromX87(long double value) {
    return FromX87Bytes(reinterpret_cast<const unsigned char*>(&value));
}

inline long double ToX87(SoftExtended value) {
    long double result = 0;
    const std::uint64_t significand = value.Significand();
    const std::uint16_t signAndExponent = value.SignAndExponent();
    std::memcpy(&result, &significand, sizeof significand);
    std::memcpy(reinterpret_cast<unsigned char*>(&result) + 8, &signAndExponent,
                sizeof signAndExponent);
    return result;
}

} // namespace tavrolin::test
