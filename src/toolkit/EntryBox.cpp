// SPDX-License-Identifier: GPL-3.0-or-later
#include "EntryBox.h"

#include <QFocusEvent>

namespace tavrolin {

EntryBox::EntryBox(QWidget* parent) : QLineEdit(parent) {}

void EntryBox::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    switch (event->reason()) {
    case Qt::TabFocusReason:
    case Qt::BacktabFocusReason:
    case Qt::ShortcutFocusReason:
    case Qt::OtherFocusReason:
        selectAll();
        break;
    default:
        break;
    }
}

} // namespace tavrolin
