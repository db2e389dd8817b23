// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace tavrolin {

// Where fontconfig names no sans-serif default (an install with only the
// program's own dependencies), the toolkit falls back to the first face it
// finds, often a monospace one, for every box, menu and dialog. The windows
// set their own fonts; this gives the rest the plot's proportional family
// then, and leaves a desktop's own default alone. Called once the
// application object exists.
void UseProportionalDefaultFont();

} // namespace tavrolin
