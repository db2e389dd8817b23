// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "plot/PlotColours.h"

#include <QObject>

class QLabel;
class QWidget;

namespace tavrolin {

class ZoomLayout;

// The line under the plot while a run is on, Label1: "Click mouse on screen
// to pause", or to resume while the run is held. Presses on it go nowhere.
class PauseHint : public QObject {
public:
    explicit PauseHint(QWidget* window);

    [[nodiscard]] QLabel* Label() const { return label_; }
    // Whether a press on the window pauses or resumes: while it shows.
    [[nodiscard]] bool Showing() const;
    // Shown, saying what a press would do.
    void Show(bool resume);
    void Hide();
    // Says what it says in the language spoken now.
    void Retranslate();
    void Colour(const PlotColours& colours);
    // Stands right of Close where it clears the time axis's title, else at
    // the top right, for the wider of its two texts: a pause does not move it.
    void Place(ZoomLayout& layout, int closeRight, int plotRight);

private:
    void Say(bool resume);

    QLabel* label_;
    bool resume_ = false;
};

} // namespace tavrolin
