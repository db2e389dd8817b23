// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

namespace tavrolin {

// The Menu key and Shift+F10 open the window's own right-click menu (its
// view, language and step choices), wherever the focus is in it: a keyboard
// user reaches everything the mouse does. The menu opens at the focused
// control.
void OpenMenuWithKeys(QWidget* window);

} // namespace tavrolin
