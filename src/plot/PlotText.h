// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/WorkingFormat.h"

#include <string>
#include <string_view>

namespace tavrolin {

// printf's "%*.*f" (decimals places, right-aligned in width characters) with
// the point replaced by the user's decimal separator.
std::string FormatFixed(Working value, int decimals, int width, std::string_view decimalSeparator);

// printf's "%*.3f", the plot's labels and final values.
std::string FormatFixed3(Working value, int width, std::string_view decimalSeparator);

} // namespace tavrolin
