// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "PainterCanvas.h"

#include <QLabel>

namespace tavrolin {

// A label's text and its opaque background in a scheme's colours.
inline void ColourLabel(QLabel* label, Rgb text, Rgb background) {
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, ToQColor(text));
    palette.setColor(QPalette::Window, ToQColor(background));
    label->setPalette(palette);
}

} // namespace tavrolin
