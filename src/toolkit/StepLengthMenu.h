// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/Reaction.h"

#include <QMenu>

namespace tavrolin {

// "Steps": "60-second steps (as designed)" or "1-second steps", for the runs
// started from now on. The choice is kept in the user's settings, so every
// window's menu shows the same one.
class StepLengthMenu : public QMenu {
public:
    explicit StepLengthMenu(QWidget* parent);

protected:
    void changeEvent(QEvent* event) override;

private:
    void Retranslate();
    void ShowChoice();

    QAction* sixty_;
    QAction* one_;
};

} // namespace tavrolin
