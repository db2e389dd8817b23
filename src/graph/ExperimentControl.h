// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "plot/ExperimentSoFar.h"

#include <QObject>
#include <QString>
#include <functional>

class QAction;
class QPushButton;
class QWidget;

namespace tavrolin {

// The graph window's experiment: the runs it has shown since it opened, and
// the "Change…" button beside Close that, once a run has ended whole,
// offers the next change (also with the key C). Accepting the change dialog
// runs the next twenty hours in the same window. "Undo Last Change" beside
// it (Ctrl+Z) takes the last change back once its run has ended.
class ExperimentControl : public QObject {
public:
    // runNext starts the next run of the experiment in the window; showEnded
    // shows the experiment's end at once after an undo, with its news.
    ExperimentControl(QWidget* window, ExperimentSoFar& experiment, std::function<void()> runNext,
                      std::function<void(const QString& news)> showEnded);

    QPushButton* Button;
    QPushButton* UndoButton;
    QAction* Undo; // Ctrl+Z, and the button's press

    // Puts the button's texts in the language spoken now.
    void Retranslate();
    [[nodiscard]] const Experiment& Current() const { return experiment_.Current(); }
    // The last run has ended: the button shows where it can take a change.
    void RunEnded();
    // A run begins: no change until it has ended.
    void Withdraw();
    // The change dialog; OK makes the change and runs the next run.
    void AskForChange();
    // Why the button is disabled once the experiment is full.
    [[nodiscard]] static QString FullReason();
    // Runs the experiment again from its start with 1-second steps.
    void RunAgainWithOneSecondSteps();
    // The experiment before its last change, shown as it ended then.
    void UndoLastChange();

private:
    QWidget* window_;
    std::function<void()> runNext_;
    std::function<void(const QString& news)> showEnded_;
    ExperimentSoFar& experiment_;
};

} // namespace tavrolin
