// SPDX-License-Identifier: GPL-3.0-or-later
#include "ModalWatcher.h"

#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QPushButton>

namespace tavrolin::test {

ModalWatcher::ModalWatcher() {
    Close = [](QWidget* modal) {
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            box->defaultButton() != nullptr ? box->defaultButton()->click() : box->done(0);
        } else if (auto* dialog = qobject_cast<QDialog*>(modal)) {
            dialog->done(1);
        } else if (auto* close = modal->findChild<QPushButton*>(QStringLiteral("BitBtn1"))) {
            close->click(); // the graph window's Close
        }
    };
    connect(&timer_, &QTimer::timeout, this, &ModalWatcher::Poll);
    timer_.start(0);
}

void ModalWatcher::Poll() {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr || !modal->isVisible() || modal == handled_) {
        return; // a window asked to close may stay up a while: once is enough
    }
    if (!Ready(modal)) {
        return;
    }
    handled_ = modal;
    modal->installEventFilter(this);
    ModalSeen seen;
    seen.ClassName = QString::fromLatin1(modal->metaObject()->className());
    seen.Title = modal->windowTitle();
    if (const QWidget* opener = modal->parentWidget(); opener != nullptr) {
        if (const QWidget* focus = opener->window()->focusWidget(); focus != nullptr) {
            seen.FocusBefore = focus->objectName();
        }
    }
    if (auto* box = qobject_cast<QMessageBox*>(modal)) {
        seen.Text = box->text();
        for (QAbstractButton* button : box->buttons()) {
            seen.Buttons << button->text();
        }
        if (box->defaultButton() != nullptr) {
            seen.DefaultButton = box->defaultButton()->text();
        }
    }
    Seen << seen;
    Close(modal);
}

bool ModalWatcher::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Hide && watched == handled_) {
        handled_ = nullptr; // a later showing is a new modal window
    }
    return QObject::eventFilter(watched, event);
}

} // namespace tavrolin::test
