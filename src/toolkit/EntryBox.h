// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLineEdit>

namespace tavrolin {

// A single-line edit box that selects its whole text whenever the focus
// enters it from another control (by Tab or from the program), but not when
// a window regains the focus or a mouse click places the caret.
class EntryBox : public QLineEdit {
public:
    explicit EntryBox(QWidget* parent);

protected:
    void focusInEvent(QFocusEvent* event) override;
};

} // namespace tavrolin
