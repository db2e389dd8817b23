// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>

namespace tavrolin {

// Sizes are in pixels, as designed for 96 pixels per inch, so the fixed
// layouts hold on any screen. "MS Sans Serif" and "Arial" are missing on most
// systems outside Windows; Liberation Sans (metric-compatible with Arial)
// stands in, then whatever sans-serif face the system has.
QFont MsSansSerif(int pixelSize, bool bold = false);
QFont Arial(int pixelSize, bool bold = false);

} // namespace tavrolin
