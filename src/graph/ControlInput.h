// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QObject>

class QPushButton;
class QWidget;

namespace tavrolin {

class ReadingCursor;

// What the graph window's controls do with the mouse and keys before the
// controls see them: a press on a label or the copy does nothing (it is not
// the window's press, which pauses); the mouse over the copy moves the
// reading cursor as over the window; and the arrow keys on the focused Close
// button go to the cursor first, since the focus has nowhere else to go.
class ControlInput : public QObject {
public:
    ControlInput(QWidget* window, ReadingCursor& reading, QPushButton* close, QWidget* copy,
                 const QList<QWidget*>& labels);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* window_;
    ReadingCursor& reading_;
    QPushButton* close_;
    QWidget* copy_;
};

} // namespace tavrolin
