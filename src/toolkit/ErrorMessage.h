// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QString;
class QWidget;

namespace tavrolin {

// "Error", the caption of every box that reports an error of the user's
// input or of what was asked for, in the language spoken now.
QString ErrorCaption();

// The error box of a failure: the caption above, error icon, the text as
// plain text, one OK button; modal over parent.
void ShowErrorMessage(QWidget* parent, const QString& text);

} // namespace tavrolin
