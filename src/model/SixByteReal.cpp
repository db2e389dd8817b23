// SPDX-License-Identifier: GPL-3.0-or-later
#include "SixByteReal.h"

#include "ArithmeticError.h"

namespace tavrolin {

void RefuseUnstorable(Working value, int storedExponent) {
    if (IsNaN(value)) {
        throw ArithmeticError(ArithmeticErrorKind::InvalidOperation);
    }
    if (IsInfinite(value) || storedExponent > 255) {
        throw ArithmeticError(ArithmeticErrorKind::Overflow);
    }
}

} // namespace tavrolin
