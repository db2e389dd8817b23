// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QString;
class QWidget;

namespace tavrolin {

// The error box of refused input: caption "Error", error icon, a single
// "Retry" button, centred on the screen, modal over parent. Its answer is
// not acted upon.
void ShowRefusal(QWidget* parent, const QString& message);

} // namespace tavrolin
