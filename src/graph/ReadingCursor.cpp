// SPDX-License-Identifier: GPL-3.0-or-later
#include "ReadingCursor.h"

#include "AccessiblePlot.h"
#include "ReadingView.h"
#include "RunAnnouncer.h"
#include "RunValues.h"
#include "plot/Animation.h"
#include "plot/PlotGeometry.h"
#include "toolkit/Language.h"

#include <QKeyEvent>
#include <QWidget>
#include <map>

namespace tavrolin {

// Keeps one number, the shown step or -1, and brings the box and the accessible plot's reading
// into line with it. Mouse points and keys are turned into a step and go through Show, which
// places the box and copies its text to the plot; Hide undoes this. The session is held by
// reference and must outlive the cursor, while the box is a child of the window, which deletes it.
ReadingCursor::ReadingCursor(QWidget* window, AccessiblePlot* plot, RunAnnouncer* announcer,
                             const GraphSession& session)
    : window_(window), plot_(plot), announcer_(announcer), session_(session),
      view_(new ReadingView(window)) {}

void ReadingCursor::Restyle(const ReadingStyle& style) {
    style_ = style;
    // The finished plot may have been drawn again, its vessel at the end.
    momentAt_ = -1;
    if (step_ >= 0) {
        Show(step_);
    }
}

void ReadingCursor::Describe() {
    plot_->SetDescription(Readable() ? RunValues::Description(session_, style_.View) : QString());
}

void ReadingCursor::Drop() {
    Hide();
    plot_->SetDescription({});
}

void ReadingCursor::PointAt(QPoint windowPoint) {
    if (!window_->rect().contains(windowPoint)) {
        Hide();
        return;
    }
    if (!Readable()) {
        return;
    }
    // Multiplied before the division, so rounding happens once: at zoom 150, window x 301 becomes
    // 30100 / 150, rounded to 201.
    const QPoint point = windowPoint * 100 / style_.Zoom;
    const bool overPlot = point.x() >= kPlotLeft && point.x() <= kPlotLeft + style_.PlotWidth &&
                          point.y() >= kPlotTop && point.y() <= kPlotBottom;
    if (overPlot) {
        Show(session_.Readings().NearestStep(point.x(), style_.PlotWidth));
    } else {
        Hide();
    }
}

bool ReadingCursor::Move(const QKeyEvent& event) {
    static const std::map<int, ReadingKey> kKeys{{Qt::Key_Left, ReadingKey::Left},
                                                 {Qt::Key_Right, ReadingKey::Right},
                                                 {Qt::Key_Home, ReadingKey::Home},
                                                 {Qt::Key_End, ReadingKey::End}};
    const auto found = kKeys.find(event.key());
    if (!Readable() || found == kKeys.end()) {
        return false;
    }
    // From the cursor where it shows, else from the last step readable.
    const bool focused = plot_->hasFocus();
    // Comes before the focus is dealt with, so that the name announced or focused below is already
    // the new step's.
    Show(StepAfterKey(step_, session_.Readings().LastStep(), found->second,
                      event.modifiers().testFlag(Qt::ShiftModifier)));
    // The reading is the plot's name: a screen reader speaks it as the plot
    // takes the focus. Later moves are told as news too, since Orca cannot
    // read the name changes this Qt sends over AT-SPI.
    if (focused) {
        announcer_->Announce(plot_->accessibleName());
    } else {
        plot_->setFocus(Qt::OtherFocusReason);
    }
    return true;
}

void ReadingCursor::Show(int step) {
    const RunReadings& readings = session_.Readings();
    step_ = step;
    view_->Show(readings.At(step, ShownDecimalSeparator()),
                PlotX(readings.State(step).ElapsedSeconds, style_.PlotWidth, readings.Runs()),
                style_.Zoom, style_.Colours, style_.Font, style_.View);
    plot_->SetReading(view_->Text());
    if (style_.View == PlotView::Molecules && step != momentAt_) {
        moment_(step);
        momentAt_ = step;
    }
}

void ReadingCursor::Hide() {
    if (step_ < 0) {
        return;
    }
    step_ = -1;
    view_->hide();
    plot_->SetReading({});
    if (style_.View == PlotView::Molecules) {
        moment_(-1);
    }
    momentAt_ = -1;
}

} // namespace tavrolin
