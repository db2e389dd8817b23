#include "WorkingArithmetic.h"

#include "ArithmeticError.h"

#include <cmath>

namespace tavrolin {

std::int32_t Round(long double value) {
    // The arithmetic environment rounds to nearest, ties to even.
    const long double rounded = std::nearbyint(value);
    if (!(rounded >= -2147483648.0L && rounded <= 2147483647.0L)) {
        throw ArithmeticError(ArithmeticErrorKind::InvalidOperation);
    }
    return static_cast<std::int32_t>(rounded);
}

long double Divide(long double dividend, long double divisor) {
    if (divisor == 0.0L) {
        throw ArithmeticError(dividend == 0.0L || std::isnan(dividend)
                                  ? ArithmeticErrorKind::InvalidOperation
                                  : ArithmeticErrorKind::DivisionByZero);
    }
    return dividend / divisor;
}

} // namespace tavrolin
