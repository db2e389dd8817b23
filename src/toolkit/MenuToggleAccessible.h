// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace tavrolin {

// Menu items that toggle, read with their state. Qt reports a checkable
// item as a plain menu item that is checked or not, so a screen reader says
// "checked" for one that is on and nothing for one that is off. From this
// call on, every checkable action in a menu is a check box, or a radio
// button where its group is exclusive, that is checked or not. Call before
// the first menu is shown.
void ReadMenuTogglesWithTheirState();

} // namespace tavrolin
