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
        }
    };
    connect(&timer_, &QTimer::timeout, this, &ModalWatcher::Poll);
    timer_.start(0);
}

void ModalWatcher::Poll() {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr || !modal->isVisible()) {
        return;
    }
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

} // namespace tavrolin::test
