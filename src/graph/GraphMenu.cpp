// SPDX-License-Identifier: GPL-3.0-or-later
#include "GraphMenu.h"

#include "graph/RunResults.h"
#include "toolkit/MenuKeys.h"

#include <QMenu>

namespace tavrolin {

GraphMenu::GraphMenu(QWidget* window, const RunResults& results, QList<QAction*> choices)
    : window_(window), results_(results), choices_(std::move(choices)) {}

void GraphMenu::Show(const QContextMenuEvent& event) const {
    QMenu menu(window_);
    if (results_.Offered()) {
        menu.addActions({results_.CopyPicture, results_.SavePicture, results_.SaveData});
        menu.addSeparator();
    }
    menu.addActions(choices_);
    ShowContextMenu(menu, event);
}

} // namespace tavrolin
