// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/Experiment.h"
#include "plot/RunReadings.h"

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
    // readings gives the rows the plot shows, and the experiment they are of.
    using Source = std::function<std::pair<const Experiment*, const RunReadings*>()>;
    RunValues(QWidget* window, Source source);

    QAction* Show;

    // The described plot for these rows, in the user's decimal separator.
    [[nodiscard]] static QString Description(const Experiment& experiment,
                                             const RunReadings& readings);
    void Open();
    // Puts the action's text in the language spoken now.
    void Retranslate();

private:
    QWidget* window_;
    Source source_;
};

} // namespace tavrolin
