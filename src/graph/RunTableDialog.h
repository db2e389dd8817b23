// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "plot/HourlyTable.h"

#include <QDialog>
#include <vector>

class QLabel;
class QTableWidget;

namespace tavrolin {

// The run in words and in numbers: the described plot above a table of
// the run's values, one row per simulated hour and one for the last step,
// which the keyboard walks cell by cell and a screen reader reads as a
// table.
class RunTableDialog : public QDialog {
public:
    RunTableDialog(QWidget* window, const QString& description, const std::vector<HourlyRow>& rows);

    QLabel* Description;
    QTableWidget* Table;
};

} // namespace tavrolin
