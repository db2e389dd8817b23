// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "WorkingFormat.h"

namespace tavrolin {

// log10(x) for a finite x > 0, from working-format operations alone, so that
// every build gets the same bits; good to a few units in the last place,
// far finer than a pixel of the plot that uses it. Throws ArithmeticError
// (invalid operation) for x <= 0, an infinity or a NaN.
Working Log10(Working x);

} // namespace tavrolin
