// SPDX-License-Identifier: GPL-3.0-or-later
#include "ArithmeticEnvironment.h"

#include <cfenv>

namespace tavrolin {

// The working format is computed in integers here: no unit to set up. The
// processor's own rounding is set anyway, for library code that uses it.
bool EstablishArithmeticEnvironment() noexcept {
    return std::fesetround(FE_TONEAREST) == 0 && std::fegetround() == FE_TONEAREST;
}

} // namespace tavrolin
