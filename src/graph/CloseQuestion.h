// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

namespace tavrolin {

// Asks before an experiment of this many runs is closed and lost: true when
// the answer is Close, false for Keep Open (the default, and Esc's).
bool ConfirmDiscard(QWidget* window, int runs);

} // namespace tavrolin
