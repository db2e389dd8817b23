// SPDX-License-Identifier: GPL-3.0-or-later
#include "RunValues.h"

#include "RunTableDialog.h"
#include "plot/PlotDescription.h"
#include "toolkit/ErrorBox.h"
#include "toolkit/Language.h"
#include "toolkit/ModalRun.h"

#include <QAction>
#include <QWidget>

namespace tavrolin {

RunValues::RunValues(QWidget* window, Source source)
    : QObject(window), Show(new QAction(window)), window_(window), source_(std::move(source)) {
    setObjectName(QStringLiteral("Values"));
    Retranslate();
    Show->setShortcut(QKeySequence(Qt::Key_T));
    Show->setShortcutContext(Qt::WindowShortcut);
    connect(Show, &QAction::triggered, this, [this] { RunGuarded([this] { Open(); }); });
    window->addAction(Show);
}

void RunValues::Retranslate() {
    Show->setText(Tr("RunValues", "Table and Description…"));
}

QString RunValues::Description(const Experiment& experiment, const RunReadings& readings) {
    return QString::fromStdString(
        DescriptionText(DescribeRuns(experiment, readings, ShownDecimalSeparator()),
                        TranslatedPlotWords().Description));
}

void RunValues::Open() {
    const auto [experiment, readings] = source_();
    if (experiment == nullptr || readings == nullptr || readings->Empty()) {
        return;
    }
    RunTableDialog dialog(window_, Description(*experiment, *readings),
                          HourlyRows(*readings, ShownDecimalSeparator()));
    RunModal(dialog);
}

} // namespace tavrolin
