// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "plot/PlotColours.h"
#include "plot/RunReadings.h"

#include <QFont>
#include <QPoint>

class QWidget;

namespace tavrolin {

class AccessiblePlot;
class ReadingView;

// The graph window's reading cursor: which of the steps that can be read is
// shown, and the view that shows it. The window tells it where the mouse is
// (in plot pixels) and which keys come; the cursor keeps the accessible
// plot's reading to the box's text while it shows.
class ReadingCursor {
public:
    // readings: the steps that can be read, kept by the window's session.
    ReadingCursor(QWidget* window, AccessiblePlot* plot, const RunReadings& readings);

    [[nodiscard]] ReadingView* View() const { return view_; }
    [[nodiscard]] int Step() const { return step_; } // -1 when hidden
    [[nodiscard]] bool Readable() const { return !readings_.Empty(); }
    [[nodiscard]] const RunReadings& Readings() const { return readings_; }

    // The finished plot was drawn afresh: its width, zoom, colours, font and
    // view.
    void Restyle(int plotWidth, int zoom, const PlotColours& colours, const QFont& font,
                 PlotView view = PlotView::Concentrations);

    // Shows the nearest step while the point is over the plot, hides the
    // cursor elsewhere.
    void PointAt(QPoint plotPoint);
    // Left and Right (a step, ten with shift), Home and End. A hidden cursor
    // starts from the last step. False for other keys and when there is
    // nothing to read.
    bool Move(int key, bool shift);
    void Hide();

private:
    void Show(int step);

    AccessiblePlot* plot_;
    ReadingView* view_;
    const RunReadings& readings_;
    int plotWidth_ = 0;
    int step_ = -1;
    int zoom_ = 100;
    PlotColours colours_ = kDesignColours;
    QFont font_;
    PlotView plotView_ = PlotView::Concentrations;
};

} // namespace tavrolin
