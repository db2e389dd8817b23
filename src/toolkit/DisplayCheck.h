// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <optional>
#include <string>

namespace tavrolin {

// Reads an environment variable; null when it is not set.
using EnvironmentLookup = std::function<const char*(const char*)>;

// Why no window can be opened here, as one line for the terminal, or
// nothing when a display seems to be at hand. Asked before the toolkit
// starts, which would otherwise abort with advice to reinstall. Only a
// missing X11 or Wayland display is recognised; on Windows and macOS there
// is always one.
std::optional<std::string> MissingDisplay(const EnvironmentLookup& environment);

} // namespace tavrolin
