// SPDX-License-Identifier: GPL-3.0-or-later
#include "ModalShowing.h"

#include <QApplication>
#include <QEventLoop>
#include <QPointer>
#include <QWidget>

namespace tavrolin {

int ModalShowing::Run(const std::function<void()>& activate,
                      const std::function<void()>& beforeWait) {
    const QPointer<QWidget> opener = QApplication::activeWindow();
    window_->setWindowModality(Qt::ApplicationModal); // disables the other windows
    window_->setWindowState(Qt::WindowMaximized);
    window_->show();
    window_->raise();
    window_->activateWindow();

    // The activation, delivered once and synchronously.
    activate();

    result_ = 0;
    beforeWait();
    QEventLoop loop;
    loop_ = &loop;
    loop.exec(); // until SetResult quits it
    loop_ = nullptr;
    window_->hide();
    window_->setWindowModality(Qt::NonModal);
    if (opener != nullptr && opener->isVisible()) {
        opener->activateWindow();
    }
    return result_;
}

void ModalShowing::SetResult(int result) {
    result_ = result;
    if (result != 0 && loop_ != nullptr) {
        loop_->quit();
    }
}

} // namespace tavrolin
