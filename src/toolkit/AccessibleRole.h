// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAccessible>

class QWidget;

namespace tavrolin {

// Gives a plain widget the role a screen reader should report for it: a
// top-level QWidget otherwise reports a filler, a drawn plot nothing at all.
// Set before the widget is first shown.
void SetAccessibleRole(QWidget* widget, QAccessible::Role role);

} // namespace tavrolin
