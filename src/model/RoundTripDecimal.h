// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "SixByteReal.h"

#include <string>
#include <string_view>

namespace tavrolin {

// The decimal a stored value is written as wherever it is read again (a
// change or a run in a link, the companion's --change and --compare, a file
// name, the table): one that reads back, as the entries read and store a
// number, to the same six bytes. That is the table's ten significant digits
// where they do; a shorter text never reads back where ten do not (the
// format holds about twelve), and ten written as the table writes them are
// already the shortest where they do. Else as many more as it takes.
std::string RoundTripDecimal(const SixByteReal& value, std::string_view decimalSeparator = ".");

// An entered temperature, kept as degrees + 273: the degrees whose text,
// read, stored and stored again plus 273, gives the same kelvin.
std::string RoundTripDegrees(const SixByteReal& kelvin, std::string_view decimalSeparator = ".");

} // namespace tavrolin
