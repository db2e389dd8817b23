// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "WorkingFormat.h"

namespace tavrolin {

// 10^x rounded to the working format. Computed in double-extended-double
// arithmetic (about 125 bits), so the one final rounding is correct except
// within about 2^-60 ulp of a tie; the stored rate constants therefore do not
// depend on the C library's pow or exp. Returns +inf above and +0 below the
// working range.
Working Exp10(Working x) noexcept;

} // namespace tavrolin
