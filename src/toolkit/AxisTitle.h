#pragma once

#include "graph/Canvas.h"

namespace tavrolin {

// The vertical axis title: "Concentration (M)" in black on white, 11 x 95
// pixels, reading from bottom to top.
Bitmap MakeAxisTitle();

} // namespace tavrolin
