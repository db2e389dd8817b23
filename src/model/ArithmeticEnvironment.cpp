// SPDX-License-Identifier: GPL-3.0-or-later
#include "ArithmeticEnvironment.h"

#include <cfenv>
#include <cstdint>

namespace tavrolin {
namespace {

#if defined(__GNUC__) && (defined(__x86_64__) || defined(__i386__))
// x87 control word: all six exceptions masked (bits 0-5), precision control
// 11 = 64-bit significand (bits 8-9), rounding control 00 = nearest (bits 10-11).
constexpr std::uint16_t kControlWord = 0x037F;
constexpr std::uint16_t kControlMask = 0x0F3F;

std::uint16_t ReadX87ControlWord() noexcept {
    std::uint16_t word = 0;
    asm volatile("fnstcw %0" : "=m"(word));
    return word;
}

void WriteX87ControlWord(std::uint16_t word) noexcept {
    asm volatile("fldcw %0" : : "m"(word));
}

bool SetX87() noexcept {
    WriteX87ControlWord(kControlWord);
    return (ReadX87ControlWord() & kControlMask) == (kControlWord & kControlMask);
}
#else
bool SetX87() noexcept {
    return false;
}
#endif

} // namespace

bool EstablishArithmeticEnvironment() noexcept {
    // Sets the SSE unit too, so library code that rounds there agrees.
    if (std::fesetround(FE_TONEAREST) != 0) {
        return false;
    }
    std::feclearexcept(FE_ALL_EXCEPT);
    return SetX87() && std::fegetround() == FE_TONEAREST;
}

} // namespace tavrolin
