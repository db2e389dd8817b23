// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QContextMenuEvent;
class QMenu;
class QWidget;

namespace tavrolin {

// The Menu key and Shift+F10 open the window's own right-click menu (its
// view, language and step choices), wherever the focus is in it: a keyboard
// user reaches everything the mouse does. The menu opens at the focused
// control.
void OpenMenuWithKeys(QWidget* window);

// Shows a context menu where the event asks. Opened by a key, it starts on
// its first item, as a menu opened from the keyboard should: a screen reader
// is told of the menu only through the item that has the focus.
void ShowContextMenu(QMenu& menu, const QContextMenuEvent& event);

} // namespace tavrolin
