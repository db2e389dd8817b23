// SPDX-License-Identifier: GPL-3.0-or-later
#include "DisplayCheck.h"

#include <string_view>

namespace tavrolin {
namespace {

[[maybe_unused]] bool IsSet(const EnvironmentLookup& environment, const char* name) {
    const char* value = environment(name);
    return value != nullptr && *value != '\0';
}

} // namespace

std::optional<std::string> MissingDisplay([[maybe_unused]] const EnvironmentLookup& environment) {
#if defined(_WIN32) || defined(__APPLE__)
    return std::nullopt;
#else
    const char* platform = environment("QT_QPA_PLATFORM");
    std::string_view chosen = platform != nullptr ? platform : "";
    chosen = chosen.substr(0, chosen.find_first_of(":;")); // the name, without options
    // Without a choice the toolkit takes Wayland or X11, whichever is there;
    // a chosen X11 needs DISPLAY; any other choice is the user's to make.
    const bool needsDisplay =
        (chosen.empty() && !IsSet(environment, "WAYLAND_DISPLAY")) || chosen == "xcb";
    if (!needsDisplay || IsSet(environment, "DISPLAY")) {
        return std::nullopt;
    }
    return "tavrolin1: no display to open a window on (DISPLAY is not set); "
           "tavrolin-sim runs the same model without one";
#endif
}

} // namespace tavrolin
