// SPDX-License-Identifier: GPL-3.0-or-later
#include "CloseQuestion.h"

#include "plot/CloseQuestionText.h"
#include "toolkit/Language.h"
#include "toolkit/ModalRun.h"

#include <QMessageBox>
#include <QPushButton>

namespace tavrolin {

// Shows a modal question under the window's own title, with the number of runs put in, and reports
// whether Close was clicked. Keep Open is both the default and the escape button, so dismissing
// the box with Esc counts as keeping the experiment.
bool ConfirmDiscard(QWidget* window, int runs) {
    const QString question = Tr("CloseQuestion", kCloseQuestion)
                                 .replace(QStringLiteral("{runs}"), QString::number(runs));
    QMessageBox box(QMessageBox::Question, window->windowTitle(), question, QMessageBox::NoButton,
                    window);
    box.setObjectName(QStringLiteral("CloseQuestion"));
    box.setTextFormat(Qt::PlainText);
    QPushButton* close = box.addButton(Tr("TShowGraph", kCloseAnyway), QMessageBox::AcceptRole);
    QPushButton* keep = box.addButton(Tr("CloseQuestion", kKeepOpen), QMessageBox::RejectRole);
    close->setObjectName(QStringLiteral("Close"));
    keep->setObjectName(QStringLiteral("KeepOpen"));
    box.setDefaultButton(keep);
    box.setEscapeButton(keep);
    RunModal(box);
    // Compares pointers; the box owns both buttons and is still alive here.
    return box.clickedButton() == close;
}

} // namespace tavrolin
