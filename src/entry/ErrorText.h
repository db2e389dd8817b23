// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace tavrolin {

// The text of the application-wide error box: the error's message with a full
// stop appended when its last character's code is above that of the full stop
// (so a message ending in a letter or digit gets one, one ending in "." not).
std::string WithFullStop(std::string_view message);

} // namespace tavrolin
