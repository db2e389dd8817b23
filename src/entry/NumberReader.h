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
// after. The point is always a decimal separator, whatever the language; in
// a language that writes a decimal comma the comma is one too, in the same
// place and only once ("0,5" is 0.5 and "1,000" is 1: there is no grouping).
// A refused text still yields a value: the unsigned integer formed by the
// mantissa digits read before the failure, which the caller stores like any
// other (and which can overflow the store).
enum class DecimalMarks { Point, PointOrComma };

NumberReading ReadNumber(std::string_view text, DecimalMarks marks = DecimalMarks::Point);

} // namespace tavrolin
