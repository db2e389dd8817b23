// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "plot/GraphSession.h"

#include <QObject>
#include <QString>
#include <functional>

class QAction;
class QWidget;

namespace tavrolin {

// The run's values in words and numbers, offered once a run can be read
// (while paused and after it ended): "Table and Description…", key T,
// opens a dialog with the described plot and the hourly table.
class RunValues : public QObject {
public:
    // The session's readings are the rows the plot shows; view tells the
    // view shown.
    RunValues(QWidget* window, const GraphSession& session, std::function<PlotView()> view);

    QAction* Show;

    // The described plot of the session's readings, in the user's decimal
    // separator.
    [[nodiscard]] static QString Description(const GraphSession& session, PlotView view);
    void Open();
    // Puts the action's text in the language spoken now.
    void Retranslate();

private:
    QWidget* window_;
    const GraphSession& session_;
    std::function<PlotView()> view_;
};

} // namespace tavrolin
