// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "plot/GraphSession.h"

#include <QObject>

class QAction;
class QWidget;

namespace tavrolin {

class RunResults;

// The log of the runs shown since the program started: "Runs…", key R,
// opens it as a table that saves as a CSV file.
class RunLogView : public QObject {
public:
    RunLogView(QWidget* window, const GraphSession& session, RunResults& results);

    QAction* Show;

    void Open();
    // Puts the action's text in the language spoken now.
    void Retranslate();

private:
    QWidget* window_;
    const GraphSession& session_;
    RunResults& results_;
};

} // namespace tavrolin
