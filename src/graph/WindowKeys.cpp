// SPDX-License-Identifier: GPL-3.0-or-later
#include "WindowKeys.h"

#include "SingleKeys.h"
#include "toolkit/ErrorBox.h"

#include <QKeyEvent>

namespace tavrolin {

// Runs the action of the first table entry that accepts the key, and returns whether one did. An
// entry that refuses leaves the search going.
bool WindowKeys::Press(const QKeyEvent& event) const {
    const Qt::KeyboardModifiers modifiers = event.modifiers();
    for (const Key& key : table_) {
        if (!key.Keys.contains(event.key())) {
            continue;
        }
        // With single keys on, Shift+P passes SingleCase but Shift+C fails Single, and Ctrl fails
        // both.
        const bool allowed =
            key.When == Rule::Always ||
            (single_.On() && (key.When == Rule::Single
                                  ? modifiers == Qt::NoModifier
                                  : !modifiers.testAnyFlags(Qt::ControlModifier | Qt::AltModifier |
                                                            Qt::MetaModifier)));
        if (!allowed || (key.Ready && !key.Ready())) {
            continue;
        }
        if (key.Repeats || !event.isAutoRepeat()) {
            RunGuarded([&key] { key.Act(); });
        }
        // An ignored auto-repeat still counts as handled, so it goes no further.
        return true;
    }
    return false;
}

} // namespace tavrolin
