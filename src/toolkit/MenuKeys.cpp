// SPDX-License-Identifier: GPL-3.0-or-later
#include "MenuKeys.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QShortcut>
#include <QWidget>

namespace tavrolin {

void OpenMenuWithKeys(QWidget* window) {
    for (const QKeySequence& keys :
         {QKeySequence(Qt::SHIFT | Qt::Key_F10), QKeySequence(Qt::Key_Menu)}) {
        auto* shortcut = new QShortcut(keys, window);
        shortcut->setContext(Qt::WindowShortcut);
        QObject::connect(shortcut, &QShortcut::activated, window, [window] {
            const QWidget* focus = window->focusWidget();
            const QPoint at = focus != nullptr && focus != window
                                  ? focus->mapTo(window, focus->rect().center())
                                  : window->rect().center();
            QContextMenuEvent event(QContextMenuEvent::Keyboard, at, window->mapToGlobal(at));
            QApplication::sendEvent(window, &event);
        });
    }
}

void ShowContextMenu(QMenu& menu, const QContextMenuEvent& event) {
    if (event.reason() == QContextMenuEvent::Keyboard) {
        for (QAction* action : menu.actions()) {
            if (!action->isSeparator() && action->isEnabled() && action->isVisible()) {
                menu.setActiveAction(action);
                break;
            }
        }
    }
    menu.exec(event.globalPos());
}

} // namespace tavrolin
