// SPDX-License-Identifier: GPL-3.0-or-later
#include "RunValues.h"

#include "RunTableDialog.h"
#include "plot/PlotDescription.h"
#include "toolkit/ErrorBox.h"
#include "toolkit/Language.h"
#include "toolkit/ModalRun.h"

#include <QAction>
#include <QWidget>
#include <utility>

namespace tavrolin {

// Opens the described plot and the hourly table from an action of the window. Open reads the
// session and asks the view callback at that moment, so the words match the view then shown.
RunValues::RunValues(QWidget* window, const GraphSession& session, std::function<PlotView()> view)
    : QObject(window), Show(new QAction(window)), window_(window), session_(session),
      view_(std::move(view)) {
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

QString RunValues::Description(const GraphSession& session, PlotView view) {
    return QString::fromStdString(
        session.Description(TranslatedPlotWords(), ShownDecimalSeparator(), view));
}

void RunValues::Open() {
    // The action is not disabled here when there is nothing to read, so the key does nothing then.
    // The dialog also relies on a first row for its current cell and its height.
    if (session_.Readings().Empty()) {
        return;
    }
    RunTableDialog dialog(
        window_, Description(session_, view_()),
        HourlyRows(session_.Readings(), ShownDecimalSeparator(), TranslatedPlotWords()));
    RunModal(dialog);
}

} // namespace tavrolin
