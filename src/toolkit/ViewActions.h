// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <functional>

class QAction;
class QWidget;

namespace tavrolin {

class ViewSettings;

// The zoom and colour actions of a window, with their shortcuts: Zoom In
// (Ctrl++, Ctrl+=), Zoom Out (Ctrl+-), Actual Size (Ctrl+0), Fit to Screen
// (Ctrl+9), Projector Colours (Ctrl+Shift+H) and Less Motion (Ctrl+Shift+M),
// the last two checked while chosen. They
// change the user's choice; each window follows it in its own time.
// chosenPercent tells what the user's choice comes to for the window, where
// a step starts from.
class ViewActions {
public:
    ViewActions(QWidget* window, ViewSettings& view, const std::function<int()>& chosenPercent);

    QAction* ZoomIn;
    QAction* ZoomOut;
    QAction* ActualSize;
    QAction* Fit;
    QAction* Projector;
    QAction* Motion;

    // Puts the actions' texts in the language spoken now.
    void Retranslate();

    [[nodiscard]] QList<QAction*> All() const {
        return {ZoomIn, ZoomOut, ActualSize, Fit, Projector, Motion};
    }
};

} // namespace tavrolin
