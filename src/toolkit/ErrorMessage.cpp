// SPDX-License-Identifier: GPL-3.0-or-later
#include "ErrorMessage.h"

#include "Language.h"
#include "ModalRun.h"

#include <QMessageBox>

namespace tavrolin {

QString ErrorCaption() {
    return Tr("ErrorMessage", "Error");
}

void ShowErrorMessage(QWidget* parent, const QString& text) {
    QMessageBox box(QMessageBox::Critical, ErrorCaption(), text, QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(QMessageBox::Ok);
    RunModal(box);
}

} // namespace tavrolin
