// SPDX-License-Identifier: GPL-3.0-or-later
#include "RunLogDialog.h"

#include "toolkit/ErrorBox.h"
#include "toolkit/Language.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>

namespace tavrolin {

// Builds the whole dialog in its constructor, from texts made once in the language of that moment.
// The first text of a log row becomes the row's header and the others move one column to the left
// into the cells. Saving is left to the caller's callback. The order matters at the end: columns
// are fitted to the filled cells, and the window's size is then measured from them.
RunLogDialog::RunLogDialog(QWidget* window, const std::vector<LoggedRun>& rows,
                           std::function<void()> save)
    : QDialog(window), Table(new QTableWidget(static_cast<int>(rows.size()),
                                              static_cast<int>(kRunLogColumns) - 1, this)),
      Save(new QPushButton(Tr("RunLog", "Save…"), this)) {
    setWindowTitle(Tr("RunLog", "Runs"));
    const PlotWords words = TranslatedPlotWords();
    const auto shown = RunLogRows(rows, ShownDecimalSeparator(), words);
    const auto headings = RunLogHeadings(words);

    Table->setObjectName(QStringLiteral("Table"));
    Table->setAccessibleName(Tr("RunLog", "The runs shown, one row per showing"));
    QStringList columns;
    for (std::size_t column = 1; column < headings.size(); ++column) {
        columns << QString::fromStdString(headings.at(column));
    }
    Table->setHorizontalHeaderLabels(columns);
    // Each row is headed by its number, which a screen reader says with
    // every cell of it.
    QStringList numbers;
    for (const auto& row : shown) {
        numbers << QString::fromStdString(row[0]);
    }
    Table->setVerticalHeaderLabels(numbers);
    Table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Table->setSelectionBehavior(QAbstractItemView::SelectItems);
    Table->setSelectionMode(QAbstractItemView::SingleSelection);
    Table->setTabKeyNavigation(false); // Tab leaves the table; arrows walk it
    for (std::size_t row = 0; row < shown.size(); ++row) {
        // Counts in the log's columns, so the table's column is one less: the right-aligned
        // columns 5 to 9 land in table columns 4 to 8.
        for (std::size_t column = 1; column < kRunLogColumns; ++column) {
            auto* item = new QTableWidgetItem(QString::fromStdString(shown[row].at(column)));
            // Numbers line up on the right; words and times on the left.
            const bool number = column >= 5 && column <= 9;
            item->setTextAlignment((number ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
            Table->setItem(static_cast<int>(row), static_cast<int>(column) - 1, item);
        }
    }
    Table->resizeColumnsToContents();
    if (!shown.empty()) {
        Table->setCurrentCell(0, 0);
    }

    Save->setObjectName(QStringLiteral("SaveLog"));
    Save->setEnabled(!rows.empty());
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    // The action role neither accepts nor rejects, so the dialog stays open after a save.
    buttons->addButton(Save, QDialogButtonBox::ActionRole);
    // Enter closes, as in the table of a run; saving is asked for.
    Save->setAutoDefault(false);
    buttons->button(QDialogButtonBox::Close)->setDefault(true);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // The callback moves into the connection; the parameter save must not be used after this.
    connect(Save, &QPushButton::clicked, this,
            [save = std::move(save)] { RunGuarded([&save] { save(); }); });

    auto* layout = new QVBoxLayout(this);
    if (rows.empty()) {
        auto* none = new QLabel(Tr("RunLog", "No run has been shown yet."), this);
        layout->addWidget(none);
    }
    layout->addWidget(Table, 1);
    layout->addWidget(buttons);

    // Columns, row headers, both frame edges and a vertical scroll bar, so the columns fit beside
    // the bar without scrolling sideways.
    const int width = Table->horizontalHeader()->length() +
                      Table->verticalHeader()->sizeHint().width() + 2 * Table->frameWidth() +
                      Table->verticalScrollBar()->sizeHint().width();
    // The height follows the header's, and so the font: a header of 25 pixels gives 25 * 12 + 80 =
    // 380.
    resize(width + layout->contentsMargins().left() + layout->contentsMargins().right(),
           Table->horizontalHeader()->height() * 12 + 80);
    Table->setFocus();
}

} // namespace tavrolin
