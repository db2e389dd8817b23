// SPDX-License-Identifier: GPL-3.0-or-later
#include "RunValues.h"

#include "RunTableDialog.h"
#include "plot/PlotDescription.h"
#include "toolkit/ErrorBox.h"
#include "toolkit/ModalRun.h"

#include <QAction>
#include <QLocale>
#include <QWidget>

namespace tavrolin {

RunValues::RunValues(QWidget* window, Source source)
    : QObject(window), Show(new QAction(QStringLiteral("Table and Description\u2026"), window)),
      window_(window), source_(std::move(source)) {
    Show->setShortcut(QKeySequence(Qt::Key_T));
    Show->setShortcutContext(Qt::WindowShortcut);
    connect(Show, &QAction::triggered, this, [this] { RunGuarded([this] { Open(); }); });
    window->addAction(Show);
}

QString RunValues::Description(const Experiment& experiment, const RunReadings& readings) {
    const std::string separator = QLocale::system().decimalPoint().toStdString();
    return QString::fromStdString(DescriptionText(DescribeRuns(experiment, readings, separator)));
}

void RunValues::Open() {
    const auto [experiment, readings] = source_();
    if (experiment == nullptr || readings == nullptr || readings->Empty()) {
        return;
    }
    const std::string separator = QLocale::system().decimalPoint().toStdString();
    RunTableDialog dialog(window_, Description(*experiment, *readings),
                          HourlyRows(*readings, separator));
    RunModal(dialog);
}

} // namespace tavrolin
