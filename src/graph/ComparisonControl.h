// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "plot/GraphSession.h"

#include <QObject>
#include <QString>
#include <functional>

class QAction;
class QWidget;

namespace tavrolin {

// The runs kept to compare with the next: "Keep for Comparison" (key K)
// keeps the experiment shown once its last run has ended, and every later
// run is drawn in front of it; "Clear Comparison" forgets them all. Both in
// the context menu; what each did is told as the window's news.
class ComparisonControl : public QObject {
public:
    ComparisonControl(QWidget* window, GraphSession& session,
                      std::function<void(const QString& news)> announce);

    QAction* Keep;
    QAction* Clear;

    // Puts the actions' texts in the language spoken now.
    void Retranslate();
    // The last run has ended: its experiment can be kept.
    void RunEnded();
    // A run begins: nothing to keep until it has ended.
    void Withdraw();

private:
    void KeepShown();
    void ClearAll();

    GraphSession& session_;
    std::function<void(const QString& news)> announce_;
};

} // namespace tavrolin
