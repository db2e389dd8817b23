// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QDialog;

namespace tavrolin {

// Runs a dialog modally and returns its result. When it closes, the window
// that was active before gets the activation back, and with it the focus
// of its last focused control: the program never relies on the window
// manager to choose the next active window.
int RunModal(QDialog& dialog);

} // namespace tavrolin
