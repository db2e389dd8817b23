// SPDX-License-Identifier: GPL-3.0-or-later
#include "RunTableDialog.h"

#include "toolkit/Language.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>

namespace tavrolin {

RunTableDialog::RunTableDialog(QWidget* window, const QString& description,
                               const std::vector<HourlyRow>& rows)
    : QDialog(window), Description(new QLabel(description, this)),
      Table(new QTableWidget(static_cast<int>(rows.size()), static_cast<int>(kHourlyColumns) - 1,
                             this)) {
    setWindowTitle(Tr("RunTableDialog", "Table and Description"));
    Description->setObjectName(QStringLiteral("Description"));
    Description->setWordWrap(true);
    Description->setTextFormat(Qt::PlainText);
    Description->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // A screen reader reads it as the dialog opens, before the table.
    Description->setFocusPolicy(Qt::StrongFocus);

    Table->setObjectName(QStringLiteral("Table"));
    Table->setAccessibleName(Tr("RunTableDialog", "Values of the run, one row per hour"));
    // Each row is headed by its time, which a screen reader says with every
    // value of the row; the columns by the values' names.
    const auto names = HourlyHeadings(TranslatedPlotWords());
    QStringList headings;
    for (std::size_t column = 1; column < names.size(); ++column) {
        headings << QString::fromStdString(names.at(column));
    }
    Table->setHorizontalHeaderLabels(headings);
    Table->verticalHeader()->setToolTip(QString::fromStdString(names.front()));
    Table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Table->setSelectionBehavior(QAbstractItemView::SelectItems);
    Table->setSelectionMode(QAbstractItemView::SingleSelection);
    Table->setTabKeyNavigation(false); // Tab leaves the table; arrows walk it
    for (std::size_t row = 0; row < rows.size(); ++row) {
        const HourlyRow& values = rows[row];
        const auto styled = [&values](const std::string& text) {
            auto* item = new QTableWidgetItem(QString::fromStdString(text));
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            if (values.AfterChange) {
                // The state a change left stands out from the hours around it.
                QFont font = item->font();
                font.setBold(true);
                item->setFont(font);
            }
            return item;
        };
        Table->setVerticalHeaderItem(static_cast<int>(row), styled(values.Time));
        for (std::size_t column = 0; column < values.Values.size(); ++column) {
            Table->setItem(static_cast<int>(row), static_cast<int>(column),
                           styled(values.Values.at(column)));
        }
    }
    Table->resizeColumnsToContents();
    Table->setCurrentCell(0, 0);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Description);
    layout->addWidget(Table, 1);
    layout->addWidget(buttons);

    // Wide enough for every column, tall enough for a dozen rows.
    const int width = Table->horizontalHeader()->length() +
                      Table->verticalHeader()->sizeHint().width() + 2 * Table->frameWidth() +
                      Table->verticalScrollBar()->sizeHint().width() + 24;
    Description->setMinimumWidth(width);
    resize(width + layout->contentsMargins().left() + layout->contentsMargins().right(),
           Table->rowHeight(0) * 14 + Description->heightForWidth(width) + 80);
    Table->setFocus();
}

} // namespace tavrolin
