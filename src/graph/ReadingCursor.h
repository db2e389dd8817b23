// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "plot/GraphSession.h"
#include "plot/PlotColours.h"

#include <QFont>
#include <QPoint>
#include <functional>
#include <utility>

class QKeyEvent;
class QWidget;

namespace tavrolin {

class AccessiblePlot;
class ReadingView;
class RunAnnouncer;

// How the reading box looks: on a plot this wide, at the window's zoom, in
// its colours, font and view.
struct ReadingStyle {
    int PlotWidth = 0;
    int Zoom = 100;
    PlotColours Colours = kDesignColours;
    QFont Font;
    PlotView View = PlotView::Concentrations;
};

// The graph window's reading cursor: which of the steps the session gives
// to read is shown, and the view that shows it. The window tells it where
// the mouse is and which keys come; the cursor keeps the accessible plot's
// reading to the box's text while it shows, and its description to the
// steps that can be read.
class ReadingCursor {
public:
    ReadingCursor(QWidget* window, AccessiblePlot* plot, RunAnnouncer* announcer,
                  const GraphSession& session);

    [[nodiscard]] ReadingView* View() const { return view_; }
    [[nodiscard]] int Step() const { return step_; } // -1 when hidden
    [[nodiscard]] bool Readable() const { return !session_.Readings().Empty(); }

    // The session's readings have changed, or the finished plot was drawn
    // afresh: the shown step is shown again in this style.
    void Restyle(const ReadingStyle& style);
    // The plot's description, of the readings there are, in the language
    // spoken now.
    void Describe();
    // Nothing to read: the cursor hidden and nothing described.
    void Drop();

    // Shows the nearest step while the point (in window pixels) is over the
    // plot, hides the cursor elsewhere.
    void PointAt(QPoint windowPoint);
    // Left and Right (a step, ten with shift), Home and End. A hidden cursor
    // starts from the last step; the plot takes the focus, and a move while
    // it has it is told. False for other keys and when there is nothing to
    // read.
    bool Move(const QKeyEvent& event);
    void Hide();
    // In the molecules view, told the step shown (-1 once hidden), so the
    // vessel can show that moment.
    void FollowMoment(std::function<void(int step)> moment) { moment_ = std::move(moment); }

private:
    void Show(int step);

    QWidget* window_;
    AccessiblePlot* plot_;
    RunAnnouncer* announcer_;
    const GraphSession& session_;
    ReadingView* view_;
    int step_ = -1;
    ReadingStyle style_;
    std::function<void(int)> moment_ = [](int) {};
    // The step the moment was last told at: a mouse moving within one step
    // draws the vessel again for nothing.
    int momentAt_ = -1;
};

} // namespace tavrolin
