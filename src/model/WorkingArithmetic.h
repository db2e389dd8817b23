// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "WorkingFormat.h"

#include <cstdint>

namespace tavrolin {

// Rounds to the nearest integer, ties to even. Throws ArithmeticError
// (invalid operation) when the result does not fit a signed 32-bit integer.
std::int32_t Round(Working value);

// Working-format division that reports a zero divisor as an ArithmeticError
// (division by zero, or invalid operation for 0 / 0) instead of an infinity.
Working Divide(Working dividend, Working divisor);

// Whether value lies within 1 % of reference: |value - reference| x 100 <=
// reference, in the working format so that every build reads the same.
bool WithinOnePercent(Working value, Working reference);

} // namespace tavrolin
