// SPDX-License-Identifier: GPL-3.0-or-later
#include "SingleKeys.h"

#include "toolkit/Language.h"
#include "toolkit/UserSettings.h"

#include <QAction>
#include <QWidget>

namespace tavrolin {

// Switches the shortcuts of the governed actions on and off together, following a checkable
// action. The kept setting is loaded before the toggled signal is connected, so loading it does
// not write it back.
SingleKeys::SingleKeys(QWidget* window) : QObject(window), Toggle(new QAction(window)) {
    setObjectName(QStringLiteral("Keys"));
    Retranslate();
    Toggle->setCheckable(true);
    Toggle->setChecked(KeptSingleKeys());
    connect(Toggle, &QAction::toggled, this, [this](bool on) {
        KeepSingleKeys(on);
        Apply();
    });
}

void SingleKeys::Retranslate() {
    Toggle->setText(Tr("SingleKeys", "Single-Key Shortcuts"));
}

bool SingleKeys::On() const {
    return Toggle->isChecked();
}

void SingleKeys::Govern(QAction* action) {
    // The shortcut is remembered as it is now, so it must be set before this call; a later one is
    // overwritten by Apply.
    governed_.append({action, action->shortcut()});
    Apply();
}

void SingleKeys::Apply() {
    for (const auto& [action, key] : governed_) {
        action->setShortcut(On() ? key : QKeySequence());
    }
}

} // namespace tavrolin
