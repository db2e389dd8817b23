// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "WorkingFormat.h"

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

namespace tavrolin {

// A 48-bit real: byte 0 is the exponent biased by 129 (0 means +0), bytes 1-5
// hold 39 fraction bits, least significant first, and the sign in bit 7 of
// byte 5. No infinities, NaNs or subnormals exist in this format.
struct SixByteReal {
    std::array<std::uint8_t, 6> Bytes{};

    friend bool operator==(const SixByteReal&, const SixByteReal&) = default;
};

// The six bytes as one number, byte 0 lowest. Bytes 0-3 and 4-5 move as
// one word each, the same way in both directions, so that a value read
// right after it was written comes straight from the processor's store
// buffer.
inline std::uint64_t ReadSixBytes(const SixByteReal& stored) noexcept {
    const auto& b = stored.Bytes;
    if constexpr (std::endian::native == std::endian::little) {
        std::uint32_t low = 0;
        std::uint16_t high = 0;
        std::memcpy(&low, b.data(), sizeof low);
        std::memcpy(&high, b.data() + sizeof low, sizeof high);
        return low | (std::uint64_t{high} << 32);
    } else {
        std::uint64_t value = 0;
        for (auto i = b.size(); i-- > 0;) {
            value = (value << 8) | b[i];
        }
        return value;
    }
}

inline void WriteSixBytes(SixByteReal& destination, std::uint64_t value) noexcept {
    auto& b = destination.Bytes;
    if constexpr (std::endian::native == std::endian::little) {
        const auto low = static_cast<std::uint32_t>(value);
        const auto high = static_cast<std::uint16_t>(value >> 32);
        std::memcpy(b.data(), &low, sizeof low);
        std::memcpy(b.data() + sizeof low, &high, sizeof high);
    } else {
        for (auto& byte : b) {
            byte = static_cast<std::uint8_t>(value);
            value >>= 8;
        }
    }
}

// Exact widening into the working format; never fails.
inline Working LoadSixByteReal(const SixByteReal& stored) noexcept {
    const std::uint64_t bytes = ReadSixBytes(stored);
    const auto exponent = static_cast<int>(bytes & 0xFF);
    if (exponent == 0) {
        return Working{};
    }
    constexpr std::uint64_t kFractionMask = (std::uint64_t{1} << 39) - 1;
    const std::uint64_t fraction = (bytes >> 8) & kFractionMask;
    return FromStoredFields((bytes >> 47) != 0, exponent, fraction | (std::uint64_t{1} << 39));
}

// What the six-byte format cannot hold: throws ArithmeticError for a NaN
// (invalid operation), an infinity or a stored exponent of 256 or more
// (overflow). Anything else, a stored exponent of 0 or less, is stored as +0.
void RefuseUnstorable(Working value, int storedExponent);

// Rounds to 40 significant bits, ties away from zero, applied to the 64-bit
// working significand. Magnitudes below 2^-128 after rounding become +0.
// Throws ArithmeticError (overflow for a magnitude of 2^127 or more or an
// infinity, invalid operation for a NaN) and then leaves destination unchanged.
inline void StoreSixByteReal(SixByteReal& destination, Working value) {
    constexpr int kExponentShift = 16383 - 129; // the working bias less the stored one
    constexpr int kDroppedBits = 24;            // 64 working significand bits less 40 kept
    constexpr std::uint64_t kFractionMask = (std::uint64_t{1} << 39) - 1;
    const WorkingBits bits = BitsOf(value);
    // Half the last kept place, added, rounds ties away from zero. A carry
    // out of the word leaves 2^64: the leading bit alone, one place up.
    constexpr std::uint64_t kHalf = std::uint64_t{1} << (kDroppedBits - 1);
    const std::uint64_t rounded = bits.Significand + kHalf;
    const int carried = rounded < kHalf ? 1 : 0;
    const int stored = (bits.SignAndExponent & 0x7FFF) - kExponentShift + carried;
    // A leading bit that is clear marks zero, a denormal or an unnormal.
    std::uint64_t bytes = 0; // +0
    if (stored >= 1 && stored <= 255 && (bits.Significand >> 63) != 0) {
        const std::uint64_t fraction = (rounded >> (kDroppedBits - 8)) & (kFractionMask << 8);
        const std::uint64_t sign = bits.SignAndExponent & 0x8000u;
        bytes = static_cast<std::uint64_t>(stored) | fraction | (sign << 32);
    } else {
        RefuseUnstorable(value, stored);
    }
    WriteSixBytes(destination, bytes);
}

} // namespace tavrolin
