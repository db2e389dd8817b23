// SPDX-License-Identifier: GPL-3.0-or-later
#include "ExperimentControl.h"

#include "ChangeDialog.h"
#include "entry/ChangeEntry.h"
#include "entry/ChangeKinds.h"
#include "toolkit/ErrorBox.h"
#include "toolkit/Language.h"
#include "toolkit/ModalRun.h"

#include <QAction>
#include <QKeySequence>
#include <QMessageBox>
#include <QPushButton>
#include <QWidget>

namespace tavrolin {

ExperimentControl::ExperimentControl(QWidget* window, ExperimentSoFar& experiment,
                                     std::function<void()> runNext,
                                     std::function<void(const QString& news)> showEnded)
    : QObject(window), Button(new QPushButton(window)), UndoButton(new QPushButton(window)),
      Undo(new QAction(window)), window_(window), runNext_(std::move(runNext)),
      showEnded_(std::move(showEnded)), experiment_(experiment) {
    setObjectName(QStringLiteral("Experiments"));
    Button->setObjectName(QStringLiteral("ChangeButton"));
    Button->setGeometry(88, 425, 80, 25);
    UndoButton->setObjectName(QStringLiteral("UndoButton"));
    UndoButton->setGeometry(175, 425, 110, 25);
    // The window's Ctrl+Z, enabled while the button shows.
    Undo->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    Undo->setEnabled(false);
    window->addAction(Undo);
    Retranslate();
    Button->hide();
    UndoButton->hide();
    connect(Button, &QPushButton::clicked, this,
            [this] { RunGuarded([this] { AskForChange(); }); });
    connect(UndoButton, &QPushButton::clicked, Undo, &QAction::trigger);
    connect(Undo, &QAction::triggered, this, [this] { RunGuarded([this] { UndoLastChange(); }); });
}

void ExperimentControl::Retranslate() {
    Button->setText(Tr("ExperimentControl", "&Change…"));
    const bool full = experiment_.Full();
    Button->setToolTip(
        full ? FullReason()
             : WithKeys(Tr("ExperimentControl", "Change the vessel and run another twenty hours"),
                        QStringLiteral("C")));
    Button->setAccessibleDescription(full ? FullReason() : QString());
    // The row has room for one short word before the time axis's title; a
    // screen reader and the menu say the whole name.
    UndoButton->setText(Tr("ExperimentControl", "&Undo"));
    UndoButton->setAccessibleName(Tr("ExperimentControl", "Undo Last Change"));
    Undo->setText(Tr("ExperimentControl", "Undo Last Change"));
    UndoButton->setToolTip(
        WithKeys(Tr("ExperimentControl", "Back to the experiment before its last change"),
                 QStringLiteral("Ctrl+Z")));
}

QString ExperimentControl::FullReason() {
    return Tr("ExperimentControl", kExperimentFull)
        .replace(QStringLiteral("{changes}"), QString::number(kMostChanges));
}

void ExperimentControl::RunEnded() {
    // A full experiment keeps the button in view, disabled, with its reason.
    Button->setEnabled(!experiment_.Full());
    Retranslate();
    Button->setVisible(experiment_.CanChange() || experiment_.Full());
    UndoButton->setVisible(experiment_.CanUndo());
    Undo->setEnabled(experiment_.CanUndo());
}

void ExperimentControl::Withdraw() {
    Button->hide();
    Button->setEnabled(true);
    UndoButton->hide();
    Undo->setEnabled(false);
}

void ExperimentControl::UndoLastChange() {
    if (const auto undone = experiment_.Undo()) {
        showEnded_(
            Tr("ExperimentControl", kChangeUndone)
                .replace(QStringLiteral("{change}"), QString::fromStdString(ChangeText(*undone))));
    }
}

void ExperimentControl::AskForChange() {
    if (!experiment_.CanChange()) {
        return;
    }
    ChangeDialog dialog(window_, [this](const ReactionChange& change) -> std::optional<QString> {
        const auto refusal = experiment_.Add(change);
        if (!refusal) {
            return std::nullopt;
        }
        return QString::fromStdString(ChangeRefusalMessage(refusal->Problem, refusal->Error));
    });
    for (const ChangeKindText& kind : kChangeKinds) {
        if (!experiment_.Offers(kind.Kind)) {
            dialog.Withhold(kind.Kind);
        }
    }
    if (RunModal(dialog) == QDialog::Accepted && dialog.Made()) {
        Withdraw();
        runNext_();
    }
}

void ExperimentControl::RunAgainWithOneSecondSteps() {
    const std::vector<std::string> dropped = experiment_.UseOneSecondSteps();
    if (!dropped.empty()) {
        QStringList changes;
        for (const std::string& change : dropped) {
            changes << QString::fromStdString(change);
        }
        QMessageBox box(
            QMessageBox::Information, QStringLiteral("tavrolin1"),
            Tr("ExperimentControl",
               "With 1-second steps the runs end elsewhere, and these changes cannot "
               "be made there; they are left out: {changes}")
                .replace(QStringLiteral("{changes}"), changes.join(QStringLiteral(", "))),
            QMessageBox::Ok, window_);
        box.setTextFormat(Qt::PlainText);
        RunModal(box);
    }
    Withdraw();
    runNext_();
}

} // namespace tavrolin
