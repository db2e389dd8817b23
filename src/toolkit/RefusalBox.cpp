// SPDX-License-Identifier: GPL-3.0-or-later
#include "RefusalBox.h"

#include "ErrorMessage.h"
#include "Language.h"
#include "ModalRun.h"

#include <QMessageBox>
#include <QPushButton>
#include <QScreen>

namespace tavrolin {

void ShowRefusal(QWidget* parent, const QString& message) {
    QMessageBox box(QMessageBox::Critical, ErrorCaption(), message, QMessageBox::NoButton, parent);
    box.setTextFormat(Qt::PlainText);
    QPushButton* retry = box.addButton(Tr("RefusalBox", "&Retry"), QMessageBox::AcceptRole);
    box.setDefaultButton(retry);
    box.setEscapeButton(retry);
    box.adjustSize();
    if (const QScreen* screen = parent != nullptr ? parent->screen() : nullptr) {
        QRect frame = box.frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        box.move(frame.topLeft());
    }
    RunModal(box);
}

} // namespace tavrolin
