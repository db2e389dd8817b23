// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>

namespace tavrolin {

// The program's own pictures, built into the executable. A button's greyed
// image for the disabled state is derived by the icon.
QIcon ApplicationIcon();    // a round-bottomed flask of blue liquid, 32 x 32
QIcon CheckMarkGlyph();     // green check mark, 18 x 18
QIcon ShadowedCheckGlyph(); // green check mark with a dark shadow, 18 x 18
QIcon DoorGlyph();          // closed door, 16 x 16

} // namespace tavrolin
