// SPDX-License-Identifier: GPL-3.0-or-later
#include "ReadingCursor.h"

#include "AccessiblePlot.h"
#include "ReadingView.h"
#include "plot/Animation.h"
#include "toolkit/Language.h"

#include <QLocale>
#include <map>

namespace tavrolin {

ReadingCursor::ReadingCursor(QWidget* window, AccessiblePlot* plot, const RunReadings& readings)
    : plot_(plot), view_(new ReadingView(window)), readings_(readings) {}

void ReadingCursor::Restyle(int plotWidth, int zoom, const PlotColours& colours, const QFont& font,
                            PlotView view) {
    plotView_ = view;
    plotWidth_ = plotWidth;
    zoom_ = zoom;
    colours_ = colours;
    font_ = font;
    if (step_ >= 0) {
        Show(step_);
    }
}

void ReadingCursor::PointAt(QPoint plotPoint) {
    if (readings_.Empty()) {
        return;
    }
    const bool overPlot = plotPoint.x() >= 80 && plotPoint.x() <= 80 + plotWidth_ &&
                          plotPoint.y() >= 40 && plotPoint.y() <= 400;
    if (overPlot) {
        Show(readings_.NearestStep(plotPoint.x(), plotWidth_));
    } else {
        Hide();
    }
}

bool ReadingCursor::Move(int key, bool shift) {
    static const std::map<int, ReadingKey> kKeys{{Qt::Key_Left, ReadingKey::Left},
                                                 {Qt::Key_Right, ReadingKey::Right},
                                                 {Qt::Key_Home, ReadingKey::Home},
                                                 {Qt::Key_End, ReadingKey::End}};
    const auto found = kKeys.find(key);
    if (readings_.Empty() || found == kKeys.end()) {
        return false;
    }
    Show(StepAfterKey(step_, readings_.LastStep(), found->second, shift));
    return true;
}

void ReadingCursor::Show(int step) {
    step_ = step;
    view_->Show(readings_.At(step, ShownDecimalSeparator()),
                PlotX(readings_.State(step).ElapsedSeconds, plotWidth_, readings_.Runs()), zoom_,
                colours_, font_, plotView_);
    plot_->SetReading(view_->Text());
}

void ReadingCursor::Hide() {
    if (step_ < 0) {
        return;
    }
    step_ = -1;
    view_->hide();
    plot_->SetReading({});
}

} // namespace tavrolin
