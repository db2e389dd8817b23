#include "SixByteReal.h"

#include "ArithmeticError.h"

#include <cmath>
#include <cstring>

namespace tavrolin {
namespace {

// The working format's bias is 16383 and the stored one 129.
constexpr int kExponentShift = 16383 - 129;
constexpr int kWorkingExponentMask = 0x7FFF;
constexpr int kDroppedBits = 24; // 64-bit working significand minus 40 kept bits
constexpr std::uint64_t kFractionMask = (std::uint64_t{1} << 39) - 1;

// The x87 layout: 64-bit significand with its leading bit explicit, then
// sign and 15-bit biased exponent in the next 16 bits.
struct WorkingBits {
    std::uint64_t Significand;
    std::uint16_t SignAndExponent;
};

WorkingBits Decompose(long double value) noexcept {
    WorkingBits bits{};
    std::memcpy(&bits.Significand, &value, sizeof bits.Significand);
    std::memcpy(&bits.SignAndExponent, reinterpret_cast<const unsigned char*>(&value) + 8,
                sizeof bits.SignAndExponent);
    return bits;
}

// kUnitInLastPlace[e] = 2^(e - 129 - 39): the weight of the lowest fraction bit
// for stored exponent e. Building the value arithmetically rather than from
// bytes keeps the x87 load on the fast path.
constexpr std::array<long double, 256> MakeUnitsInLastPlace() {
    std::array<long double, 256> units{};
    long double unit = 1.0L;
    for (int i = 0; i < 168; ++i) {
        unit /= 2;
    }
    for (auto& entry : units) {
        entry = unit;
        unit *= 2;
    }
    return units;
}

constexpr std::array<long double, 256> kUnitInLastPlace = MakeUnitsInLastPlace();

} // namespace

long double LoadSixByteReal(const SixByteReal& stored) noexcept {
    const auto& b = stored.Bytes;
    if (b[0] == 0) {
        return 0.0L;
    }
    std::uint64_t fraction = b[5] & 0x7Fu;
    for (int i = 4; i >= 1; --i) {
        fraction = (fraction << 8) | b[i];
    }
    // Both the 40-bit integer and the power of two are exact in the working
    // format, so their product is too.
    const auto significand = static_cast<std::int64_t>(fraction | (std::uint64_t{1} << 39));
    const long double magnitude = static_cast<long double>(significand) * kUnitInLastPlace[b[0]];
    return (b[5] & 0x80u) != 0 ? -magnitude : magnitude;
}

void StoreSixByteReal(SixByteReal& destination, long double value) {
    if (std::isnan(value)) {
        throw ArithmeticError(ArithmeticErrorKind::InvalidOperation);
    }
    if (std::isinf(value)) {
        throw ArithmeticError(ArithmeticErrorKind::Overflow);
    }
    const WorkingBits bits = Decompose(value);
    int exponent = bits.SignAndExponent & kWorkingExponentMask;
    std::uint64_t kept = bits.Significand >> kDroppedBits;
    kept += (bits.Significand >> (kDroppedBits - 1)) & 1u;
    if ((kept >> 40) != 0) {
        kept >>= 1;
        ++exponent;
    }
    const int stored = exponent - kExponentShift;
    if (stored <= 0) {
        destination.Bytes = {};
        return;
    }
    if (stored >= 256) {
        throw ArithmeticError(ArithmeticErrorKind::Overflow);
    }
    const std::uint64_t fraction = kept & kFractionMask;
    auto& b = destination.Bytes;
    b[0] = static_cast<std::uint8_t>(stored);
    for (int i = 1; i <= 5; ++i) {
        b[i] = static_cast<std::uint8_t>(fraction >> (8 * (i - 1)));
    }
    if ((bits.SignAndExponent & 0x8000u) != 0) {
        b[5] |= 0x80u;
    }
}

} // namespace tavrolin
