// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "plot/Canvas.h"

namespace tavrolin {

// The vertical axis title: "Concentration (M)" in black on white, 11 x 95
// plot pixels, reading from bottom to top. At a ratio above 1 the words are
// written at the screen's resolution, not magnified.
Bitmap MakeAxisTitle(double ratio = 1.0);

} // namespace tavrolin
