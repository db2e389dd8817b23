// SPDX-License-Identifier: GPL-3.0-or-later
#include "RunLogView.h"

#include "RunLogDialog.h"
#include "RunResults.h"
#include "toolkit/ErrorBox.h"
#include "toolkit/Language.h"
#include "toolkit/ModalRun.h"

#include <QAction>
#include <QWidget>

namespace tavrolin {

// Ties an action to the window and opens the log's table from it: a trigger runs Open through
// RunGuarded, Open hands the session's rows to the dialog, and a save there goes out through
// RunResults.
RunLogView::RunLogView(QWidget* window, const GraphSession& session, RunResults& results)
    : QObject(window), Show(new QAction(window)), window_(window), session_(session),
      results_(results) {
    setObjectName(QStringLiteral("RunLog"));
    Retranslate();
    Show->setShortcut(QKeySequence(Qt::Key_R));
    Show->setShortcutContext(Qt::WindowShortcut);
    connect(Show, &QAction::triggered, this, [this] { RunGuarded([this] { Open(); }); });
    window->addAction(Show);
}

void RunLogView::Retranslate() {
    Show->setText(Tr("RunLog", "Runs…"));
}

void RunLogView::Open() {
    const std::vector<LoggedRun>& rows = session_.Log().Rows();
    // The callback holds rows by reference; they outlive the dialog, as both belong to Open and
    // RunModal is its last step. The CSV text is made at the click.
    RunLogDialog dialog(window_, rows, [this, &rows] {
        results_.SaveTableAs(Tr("RunLog", "Save Runs"),
                             Tr("RunLog", "Runs") + QStringLiteral(".csv"),
                             QByteArray::fromStdString(RunLogText(rows)));
    });
    RunModal(dialog);
}

} // namespace tavrolin
