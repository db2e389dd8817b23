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
      Table(
          new QTableWidget(static_cast<int>(rows.size()), static_cast<int>(kHourlyColumns), this)) {
    setWindowTitle(Tr("RunTableDialog", "Table and Description"));
    Description->setObjectName(QStringLiteral("Description"));
    Description->setWordWrap(true);
    Description->setTextFormat(Qt::PlainText);
    Description->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // A screen reader reads it as the dialog opens, before the table.
    Description->setFocusPolicy(Qt::StrongFocus);

    Table->setObjectName(QStringLiteral("Table"));
    Table->setAccessibleName(Tr("RunTableDialog", "Values of the run, one row per hour"));
    QStringList headings;
    for (const std::string& heading : HourlyHeadings(TranslatedPlotWords())) {
        headings << QString::fromStdString(heading);
    }
    Table->setHorizontalHeaderLabels(headings);
    Table->verticalHeader()->hide();
    Table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Table->setSelectionBehavior(QAbstractItemView::SelectItems);
    Table->setSelectionMode(QAbstractItemView::SingleSelection);
    Table->setTabKeyNavigation(false); // Tab leaves the table; arrows walk it
    for (std::size_t row = 0; row < rows.size(); ++row) {
        const HourlyRow& values = rows[row];
        const auto put = [this, row, &values](int column, const std::string& text) {
            auto* item = new QTableWidgetItem(QString::fromStdString(text));
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            if (values.AfterChange) {
                // The state a change left stands out from the hours around it.
                QFont font = item->font();
                font.setBold(true);
                item->setFont(font);
            }
            Table->setItem(static_cast<int>(row), column, item);
        };
        put(0, values.Time);
        for (std::size_t column = 0; column < values.Values.size(); ++column) {
            put(static_cast<int>(column) + 1, values.Values.at(column));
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
    const int width = Table->horizontalHeader()->length() + 2 * Table->frameWidth() +
                      Table->verticalScrollBar()->sizeHint().width() + 24;
    Description->setMinimumWidth(width);
    resize(width + layout->contentsMargins().left() + layout->contentsMargins().right(),
           Table->rowHeight(0) * 14 + Description->heightForWidth(width) + 80);
    Table->setFocus();
}

} // namespace tavrolin
