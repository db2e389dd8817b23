// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QKeySequence>
#include <QList>
#include <QObject>
#include <utility>

class QAction;
class QWidget;

namespace tavrolin {

// The graph window's single-key shortcuts (P, C, 1, 2, 3, V, T): a speech
// user's words or a stray key press must not set them off, so the user can
// turn them off with the context menu's "Single-Key Shortcuts", kept in the
// user's settings. Pause, Enter, Esc and Space always act.
class SingleKeys : public QObject {
public:
    explicit SingleKeys(QWidget* window);

    QAction* Toggle;

    [[nodiscard]] bool On() const;
    // Actions whose shortcut is a single key: it goes and comes with the
    // setting.
    void Govern(QAction* action);
    // Puts the action's text in the language spoken now.
    void Retranslate();

private:
    void Apply();

    QList<std::pair<QAction*, QKeySequence>> governed_;
};

} // namespace tavrolin
