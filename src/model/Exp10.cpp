// SPDX-License-Identifier: GPL-3.0-or-later
#include "Exp10.h"

#include <array>

namespace tavrolin {
namespace {

// An unevaluated sum Hi + Lo with |Lo| <= ulp(Hi) / 2. The error-free
// transformations below are exact under round-to-nearest with a 64-bit
// significand, the settings of the arithmetic environment.
struct DoubleExtended {
    Working Hi;
    Working Lo;
};

DoubleExtended TwoSum(Working a, Working b) {
    const Working sum = a + b;
    const Working bVirtual = sum - a;
    return {sum, (a - (sum - bVirtual)) + (b - bVirtual)};
}

DoubleExtended Normalise(Working hi, Working lo) {
    const Working sum = hi + lo;
    return {sum, lo - (sum - hi)};
}

// Veltkamp's split of a 64-bit significand into two 32-bit halves.
DoubleExtended Split(Working a) {
    const Working scaled = a * Exact(4294967297.0L); // 2^32 + 1
    const Working hi = scaled - (scaled - a);
    return {hi, a - hi};
}

DoubleExtended TwoProduct(Working a, Working b) {
    const Working product = a * b;
    const auto [aHi, aLo] = Split(a);
    const auto [bHi, bLo] = Split(b);
    return {product, (((aHi * bHi - product) + aHi * bLo) + aLo * bHi) + aLo * bLo};
}

DoubleExtended Add(DoubleExtended a, DoubleExtended b) {
    const DoubleExtended sum = TwoSum(a.Hi, b.Hi);
    return Normalise(sum.Hi, sum.Lo + (a.Lo + b.Lo));
}

DoubleExtended Multiply(DoubleExtended a, DoubleExtended b) {
    const DoubleExtended product = TwoProduct(a.Hi, b.Hi);
    return Normalise(product.Hi, product.Lo + (a.Hi * b.Lo + a.Lo * b.Hi));
}

// Each constant is the value rounded to 64 bits plus its rounded remainder.
constexpr DoubleExtended kLog2Of10{Exact(0xD49A784BCD1B8AFEp-62L), Exact(0x9257EDFE9B5FB69Ap-127L)};
constexpr DoubleExtended kLn2{Exact(0xB17217F7D1CF79ACp-64L), Exact(-0xD871319FF0342543p-130L)};
// 1/n! for n = 2 ... 12.
constexpr std::array<DoubleExtended, 11> kInverseFactorials{{
    {Exact(0x8000000000000000p-64L), Working{}},
    {Exact(0xAAAAAAAAAAAAAAABp-66L), Exact(-0xAAAAAAAAAAAAAAABp-131L)},
    {Exact(0xAAAAAAAAAAAAAAABp-68L), Exact(-0xAAAAAAAAAAAAAAABp-133L)},
    {Exact(0x8888888888888889p-70L), Exact(-0xEEEEEEEEEEEEEEEFp-135L)},
    {Exact(0xB60B60B60B60B60Bp-73L), Exact(0xC16C16C16C16C16Cp-138L)},
    {Exact(0xD00D00D00D00D00Dp-76L), Exact(0xD00D00D00D00D00Dp-148L)},
    {Exact(0xD00D00D00D00D00Dp-79L), Exact(0xD00D00D00D00D00Dp-151L)},
    {Exact(0xB8EF1D2AB6399C7Dp-82L), Exact(0xAC1C88E500171DE4p-147L)},
    {Exact(0x93F27DBBC4FAE397p-85L), Exact(0xF016D3EA6678E4B6p-150L)},
    {Exact(0xD7322B3FAA271C7Fp-89L), Exact(0xE8FC9706FB8E3C40p-155L)},
    {Exact(0x8F76C77FC6C4BDAAp-92L), Exact(0x9B530F59FD097D80p-158L)},
}};

constexpr int kHalvings = 8;

// e^y - 1 for |y| <= ln(2) / 2: Taylor series of y / 2^8, then eight
// doublings through e^2z - 1 = (e^z - 1)(e^z - 1 + 2), which keep the
// relative precision of the small result.
DoubleExtended ExpMinusOne(DoubleExtended y) {
    const DoubleExtended z{Scaled(y.Hi, -kHalvings), Scaled(y.Lo, -kHalvings)};
    DoubleExtended series{Working{}, Working{}};
    for (auto i = kInverseFactorials.size(); i-- > 0;) {
        series = Multiply(Add(series, kInverseFactorials[i]), z);
    }
    DoubleExtended result = Multiply(Add(series, {Exact(1.0L), Working{}}), z);
    for (int i = 0; i < kHalvings; ++i) {
        result = Multiply(result, Add(result, {Exact(2.0L), Working{}}));
    }
    return result;
}

} // namespace

Working Exp10(Working x) noexcept {
    if (IsNaN(x)) {
        return x;
    }
    if (x > Exact(4933.0L)) {
        return Infinity();
    }
    if (x < Exact(-4952.0L)) {
        return Working{};
    }
    // 10^x = 2^n * e^(r ln 2) with n the integer nearest to x log2(10).
    DoubleExtended t = TwoProduct(x, kLog2Of10.Hi);
    t = Normalise(t.Hi, t.Lo + x * kLog2Of10.Lo);
    const Working n = NearestIntegral(t.Hi);
    const DoubleExtended r = TwoSum(t.Hi - n, t.Lo); // t.Hi - n is exact
    const DoubleExtended y = Multiply(r, kLn2);
    const DoubleExtended power = Add(ExpMinusOne(y), {Exact(1.0L), Working{}});
    return Scaled(power.Hi + power.Lo, static_cast<int>(ToInteger(n)));
}

} // namespace tavrolin
