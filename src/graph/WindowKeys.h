// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <functional>
#include <vector>

class QKeyEvent;

namespace tavrolin {

class SingleKeys;

// A window's own keys, those that are not a menu action's shortcut, as one
// table: which keys, under which rule, when and what each does.
class WindowKeys {
public:
    enum class Rule {
        Always,     // with any modifier
        Single,     // a single-key shortcut: while they are on, without a modifier
        SingleCase, // the same, Shift allowed; Ctrl, Alt and Meta stay free for shortcuts
    };
    struct Key {
        QList<int> Keys;
        Rule When = Rule::Always;
        bool Repeats = true;         // false: a held key acts once
        std::function<bool()> Ready; // none: always ready
        std::function<void()> Act;
    };

    WindowKeys(const SingleKeys& single, std::vector<Key> table)
        : single_(single), table_(std::move(table)) {}

    // Acts on a press of one of the table's keys that is ready now; true
    // when the press is taken.
    [[nodiscard]] bool Press(const QKeyEvent& event) const;

private:
    const SingleKeys& single_;
    std::vector<Key> table_;
};

} // namespace tavrolin
