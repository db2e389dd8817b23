// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>

namespace tavrolin {

// Why file cannot be handed to the dynamic loader safely, or nothing when it
// can: it must be a regular file (a pipe would block the loader) whose ELF
// header is this process's class and whose loaded segments all lie inside
// the file (the loader maps a cut-off file and dies of SIGBUS touching the
// missing part). Anything else the loader checks itself.
std::optional<std::string> UnloadableReason(const std::string& file);

} // namespace tavrolin
