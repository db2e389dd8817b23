// SPDX-License-Identifier: GPL-3.0-or-later
#include "ModalRun.h"

#include <QApplication>
#include <QDialog>
#include <QPointer>

namespace tavrolin {

int RunModal(QDialog& dialog) {
    const QPointer<QWidget> opener = QApplication::activeWindow();
    const int result = dialog.exec();
    if (opener != nullptr && opener->isVisible()) {
        opener->activateWindow();
    }
    return result;
}

} // namespace tavrolin
