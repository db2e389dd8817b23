// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>

class QAction;
class QContextMenuEvent;
class QWidget;

namespace tavrolin {

class RunResults;

// The graph window's right-click menu: what a finished run leaves, once
// there is one, then the window's own choices. During a run it holds only
// the choices, which wait for the run's end where they change the plot.
class GraphMenu {
public:
    GraphMenu(QWidget* window, const RunResults& results, QList<QAction*> choices);

    // Where the event asks; opened by a key, on its first item.
    void Show(const QContextMenuEvent& event) const;

private:
    QWidget* window_;
    const RunResults& results_;
    QList<QAction*> choices_;
};

} // namespace tavrolin
