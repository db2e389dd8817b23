// SPDX-License-Identifier: GPL-3.0-or-later
#include "ErrorBox.h"

#include "entry/ErrorText.h"
#include "toolkit/DefaultFont.h"
#include "toolkit/Language.h"
#include "toolkit/ModalRun.h"

#include <QMessageBox>
#include <stdexcept>

namespace tavrolin {

TavrolinApplication::TavrolinApplication(int& argc, char** argv) : QApplication(argc, argv) {
    UseProportionalDefaultFont();
}

bool TavrolinApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        ShowApplicationError(error);
    } catch (...) {
        ShowApplicationError(std::runtime_error("Unknown error"));
    }
    return false;
}

void ShowApplicationError(const std::exception& error) {
    QMessageBox box(
        QMessageBox::Critical, QStringLiteral("tavrolin1"),
        QString::fromStdString(WithFullStop(Tr("Arithmetic", error.what()).toStdString())),
        QMessageBox::Ok, QApplication::activeWindow());
    box.setTextFormat(Qt::PlainText);
    box.setWindowModality(Qt::ApplicationModal);
    RunModal(box);
}

void RunGuarded(const std::function<void()>& handler) {
    try {
        handler();
    } catch (const std::exception& error) {
        ShowApplicationError(error);
    }
}

} // namespace tavrolin
