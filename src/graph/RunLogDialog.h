// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "plot/RunLog.h"

#include <QDialog>
#include <functional>
#include <vector>

class QPushButton;
class QTableWidget;

namespace tavrolin {

// The log of runs as a table: a row for each showing that ran, walked cell
// by cell with the keyboard and read as a table by a screen reader, each
// row headed by its number; Save… writes the log's CSV file.
class RunLogDialog : public QDialog {
public:
    RunLogDialog(QWidget* window, const std::vector<LoggedRun>& rows, std::function<void()> save);

    QTableWidget* Table;
    QPushButton* Save;
};

} // namespace tavrolin
