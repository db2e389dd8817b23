// SPDX-License-Identifier: GPL-3.0-or-later
#include "WorkingArithmetic.h"

#include "ArithmeticError.h"

namespace tavrolin {

std::int32_t Round(Working value) {
    const Working rounded = NearestIntegral(value);
    if (!(rounded >= Exact(-2147483648.0L) && rounded <= Exact(2147483647.0L))) {
        throw ArithmeticError(ArithmeticErrorKind::InvalidOperation);
    }
    return static_cast<std::int32_t>(ToInteger(rounded));
}

Working Divide(Working dividend, Working divisor) {
    if (divisor == Working{}) {
        throw ArithmeticError(dividend == Working{} || IsNaN(dividend)
                                  ? ArithmeticErrorKind::InvalidOperation
                                  : ArithmeticErrorKind::DivisionByZero);
    }
    return dividend / divisor;
}

bool WithinOnePercent(Working value, Working reference) {
    Working off = value - reference;
    if (off < Working{}) {
        off = -off;
    }
    return off * FromInteger(100) <= reference;
}

} // namespace tavrolin
