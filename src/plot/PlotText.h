// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/WorkingFormat.h"

#include <string>
#include <string_view>

namespace tavrolin {

// printf's "%*.3f" (three decimals, right-aligned in width characters) with
// the point replaced by the user's decimal separator.
std::string FormatFixed3(Working value, int width, std::string_view decimalSeparator);

} // namespace tavrolin
