// SPDX-License-Identifier: GPL-3.0-or-later
#include "Log10.h"

#include "ArithmeticError.h"
#include "WorkingArithmetic.h"

namespace tavrolin {
namespace {

// ln 2 and 1 / ln 10, each rounded to 64 bits.
constexpr Working kLn2 = Exact(0xB17217F7D1CF79ACp-64L);
constexpr Working kInverseLn10 = Exact(0xDE5BD8A937287195p-65L);
constexpr int kBias = 16383;

} // namespace

Working Log10(Working x) {
    if (!(x > Working{}) || IsInfinite(x)) {
        throw ArithmeticError(ArithmeticErrorKind::InvalidOperation);
    }
    // x = m 2^e with m in [1, 2), or in [1/sqrt 2, sqrt 2) after the shift
    // below, where the series converges fastest. Subnormals are normalised
    // first: their exponent field reads 0.
    int e = 0;
    if ((BitsOf(x).SignAndExponent & 0x7FFF) == 0) {
        x = Scaled(x, 64);
        e = -64;
    }
    e += (BitsOf(x).SignAndExponent & 0x7FFF) - kBias;
    Working m = Scaled(x, -e);
    if (m > Exact(0xB504F333F9DE6484p-63L)) { // sqrt 2
        m = Scaled(m, -1);
        ++e;
    }
    // ln m = 2 artanh t with t = (m - 1) / (m + 1), |t| < 0.172: the series
    // t + t^3/3 + ... is below an ulp after 14 terms.
    const Working t = Divide(m - Exact(1.0L), m + Exact(1.0L));
    const Working t2 = t * t;
    Working series{};
    for (int n = 27; n >= 1; n -= 2) {
        series = series * t2 + Divide(Exact(1.0L), FromInteger(n));
    }
    const Working lnM = Scaled(t * series, 1);
    return (FromInteger(e) * kLn2 + lnM) * kInverseLn10;
}

} // namespace tavrolin
