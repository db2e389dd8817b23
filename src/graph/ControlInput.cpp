// SPDX-License-Identifier: GPL-3.0-or-later
#include "ControlInput.h"

#include "graph/ReadingCursor.h"
#include "toolkit/ErrorBox.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>

namespace tavrolin {

ControlInput::ControlInput(QWidget* window, ReadingCursor& reading, QPushButton* close,
                           QWidget* copy, const QList<QWidget*>& labels)
    : QObject(window), window_(window), reading_(reading), close_(close), copy_(copy) {
    for (QWidget* control : labels + QList<QWidget*>{copy, close}) {
        control->installEventFilter(this);
    }
}

bool ControlInput::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::KeyPress:
        return watched == close_ && reading_.Move(*static_cast<QKeyEvent*>(event));
    case QEvent::MouseMove:
        if (watched == copy_) {
            const auto* move = static_cast<QMouseEvent*>(event);
            RunGuarded([this, move] {
                reading_.PointAt(copy_->mapTo(window_, move->position().toPoint()));
            });
        }
        return false;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseButtonRelease:
        // The Close button takes its own click.
        return watched != close_;
    default:
        return false;
    }
}

} // namespace tavrolin
