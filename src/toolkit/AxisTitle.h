// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "plot/Canvas.h"
#include "plot/GraphSession.h"

#include <string>

namespace tavrolin {

// The vertical axis title: "Concentration (M)" in black on white, 11 x 95
// plot pixels, reading from bottom to top. At a ratio above 1 the words are
// written at the screen's resolution, not magnified.
Bitmap MakeAxisTitle(double ratio = 1.0);
// Another view's title, centred in 11 x height plot pixels, or taller where
// its words need more.
Bitmap MakeAxisTitle(const std::string& text, int height, double ratio);

// The toolkit's lettering: texts measured and titles written in its fonts.
PlotLettering PainterLettering();

} // namespace tavrolin
