// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace tavrolin {

// text with every control character written as a C escape (\n, \t, \x1b, and
// the UTF-8 C1 controls as \xc2\x9b), so that a value echoed in a message
// stays on its one line and cannot steer the terminal. Everything else,
// other bytes of UTF-8 included, passes as it is.
std::string WithControlsEscaped(std::string_view text);

} // namespace tavrolin
