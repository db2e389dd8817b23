#include "Exp10.h"

#include <array>
#include <cmath>
#include <limits>

namespace tavrolin {
namespace {

// An unevaluated sum Hi + Lo with |Lo| <= ulp(Hi) / 2. The error-free
// transformations below are exact under round-to-nearest with a 64-bit
// significand, the settings of the arithmetic environment.
struct DoubleExtended {
    long double Hi;
    long double Lo;
};

DoubleExtended TwoSum(long double a, long double b) {
    const long double sum = a + b;
    const long double bVirtual = sum - a;
    return {sum, (a - (sum - bVirtual)) + (b - bVirtual)};
}

DoubleExtended Normalise(long double hi, long double lo) {
    const long double sum = hi + lo;
    return {sum, lo - (sum - hi)};
}

// Veltkamp's split of a 64-bit significand into two 32-bit halves.
DoubleExtended Split(long double a) {
    const long double scaled = a * 4294967297.0L; // 2^32 + 1
    const long double hi = scaled - (scaled - a);
    return {hi, a - hi};
}

DoubleExtended TwoProduct(long double a, long double b) {
    const long double product = a * b;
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
constexpr DoubleExtended kLog2Of10{0xD49A784BCD1B8AFEp-62L, 0x9257EDFE9B5FB69Ap-127L};
constexpr DoubleExtended kLn2{0xB17217F7D1CF79ACp-64L, -0xD871319FF0342543p-130L};
// 1/n! for n = 2 ... 12.
constexpr std::array<DoubleExtended, 11> kInverseFactorials{{
    {0x8000000000000000p-64L, 0.0L},
    {0xAAAAAAAAAAAAAAABp-66L, -0xAAAAAAAAAAAAAAABp-131L},
    {0xAAAAAAAAAAAAAAABp-68L, -0xAAAAAAAAAAAAAAABp-133L},
    {0x8888888888888889p-70L, -0xEEEEEEEEEEEEEEEFp-135L},
    {0xB60B60B60B60B60Bp-73L, 0xC16C16C16C16C16Cp-138L},
    {0xD00D00D00D00D00Dp-76L, 0xD00D00D00D00D00Dp-148L},
    {0xD00D00D00D00D00Dp-79L, 0xD00D00D00D00D00Dp-151L},
    {0xB8EF1D2AB6399C7Dp-82L, 0xAC1C88E500171DE4p-147L},
    {0x93F27DBBC4FAE397p-85L, 0xF016D3EA6678E4B6p-150L},
    {0xD7322B3FAA271C7Fp-89L, 0xE8FC9706FB8E3C40p-155L},
    {0x8F76C77FC6C4BDAAp-92L, 0x9B530F59FD097D80p-158L},
}};

constexpr int kHalvings = 8;

// e^y - 1 for |y| <= ln(2) / 2: Taylor series of y / 2^8, then eight
// doublings through e^2z - 1 = (e^z - 1)(e^z - 1 + 2), which keep the
// relative precision of the small result.
DoubleExtended ExpMinusOne(DoubleExtended y) {
    const DoubleExtended z{std::ldexp(y.Hi, -kHalvings), std::ldexp(y.Lo, -kHalvings)};
    DoubleExtended series{0.0L, 0.0L};
    for (auto i = kInverseFactorials.size(); i-- > 0;) {
        series = Multiply(Add(series, kInverseFactorials[i]), z);
    }
    DoubleExtended result = Multiply(Add(series, {1.0L, 0.0L}), z);
    for (int i = 0; i < kHalvings; ++i) {
        result = Multiply(result, Add(result, {2.0L, 0.0L}));
    }
    return result;
}

} // namespace

long double Exp10(long double x) noexcept {
    if (std::isnan(x)) {
        return x;
    }
    if (x > 4933.0L) {
        return std::numeric_limits<long double>::infinity();
    }
    if (x < -4952.0L) {
        return 0.0L;
    }
    // 10^x = 2^n * e^(r ln 2) with n the integer nearest to x log2(10).
    DoubleExtended t = TwoProduct(x, kLog2Of10.Hi);
    t = Normalise(t.Hi, t.Lo + x * kLog2Of10.Lo);
    const long double n = std::nearbyint(t.Hi);
    const DoubleExtended r = TwoSum(t.Hi - n, t.Lo); // t.Hi - n is exact
    const DoubleExtended y = Multiply(r, kLn2);
    const DoubleExtended power = Add(ExpMinusOne(y), {1.0L, 0.0L});
    return std::ldexp(power.Hi + power.Lo, static_cast<int>(n));
}

} // namespace tavrolin
