// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/WorkingFormat.h"

#include <string_view>

namespace tavrolin {

struct NumberReading {
    Working Value{};
    bool Valid = false;
};

// Reads the text of an entry box: leading spaces (code 32 only), an optional
// sign, digits with an optional point and an optional exponent, and nothing
// after. The point is always the decimal separator, whatever the locale.
// A refused text still yields a value: the unsigned integer formed by the
// mantissa digits read before the failure, which the caller stores like any
// other (and which can overflow the store).
NumberReading ReadNumber(std::string_view text);

} // namespace tavrolin
