// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace tavrolin {

enum class InstanceMarkResult {
    Created,       // this process now holds the marker, until it ends
    AlreadyExists, // another process holds it
    Unavailable,   // the marker could not be made; run unguarded
};

// Creates a named marker of this user's graphical session (its display)
// that lives exactly as long as some process holds it; creation is atomic
// across processes, and a marker another user, or this user in another
// session, made never counts. The handle is never closed: the system
// releases it when the process ends.
InstanceMarkResult CreateInstanceMarker(const std::string& name);

} // namespace tavrolin
