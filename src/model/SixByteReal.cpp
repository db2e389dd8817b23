#include "SixByteReal.h"

#include "ArithmeticError.h"

#include <cstring>

namespace tavrolin {
namespace {

// The working format's bias is 16383 and the stored one 129.
constexpr int kExponentShift = 16383 - 129;
constexpr int kWorkingExponentMask = 0x7FFF;
constexpr int kDroppedBits = 24; // 64-bit working significand minus 40 kept bits
constexpr std::uint64_t kFractionMask = (std::uint64_t{1} << 39) - 1;

} // namespace

Working LoadSixByteReal(const SixByteReal& stored) noexcept {
    const auto& b = stored.Bytes;
    if (b[0] == 0) {
        return Working{};
    }
    std::uint64_t fraction = b[5] & 0x7Fu;
    for (int i = 4; i >= 1; --i) {
        fraction = (fraction << 8) | b[i];
    }
    return FromStoredFields((b[5] & 0x80u) != 0, b[0], fraction | (std::uint64_t{1} << 39));
}

void StoreSixByteReal(SixByteReal& destination, Working value) {
    if (IsNaN(value)) {
        throw ArithmeticError(ArithmeticErrorKind::InvalidOperation);
    }
    if (IsInfinite(value)) {
        throw ArithmeticError(ArithmeticErrorKind::Overflow);
    }
    const WorkingBits bits = BitsOf(value);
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
