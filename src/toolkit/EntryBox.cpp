// SPDX-License-Identifier: GPL-3.0-or-later
#include "EntryBox.h"

#include <QAccessible>
#include <QFocusEvent>

namespace tavrolin {

EntryBox::EntryBox(QWidget* parent) : QLineEdit(parent) {}

void EntryBox::focusInEvent(QFocusEvent* event) {
    // The line edit moves its caret as the focus comes in, and the toolkit
    // tells of the focus only afterwards: a screen reader then takes the
    // caret's news for the focus and never says the box's label. Told first,
    // the focus is heard, the caret is news about the same box, and the
    // toolkit's own focus news is one the screen reader already has.
    if (QAccessible::isActive()) {
        QAccessibleEvent focus(this, QAccessible::Focus);
        QAccessible::updateAccessibility(&focus);
    }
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
