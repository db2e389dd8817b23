// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "plot/PlotColours.h"
#include "plot/RunReadings.h"

#include <QFont>
#include <QWidget>

namespace tavrolin {

// The reading cursor over the graph window: a thin vertical line at a step
// and a box with its time, concentrations and Q. A layer of its own above
// the plot, never drawn onto the plot's surfaces, and transparent to the
// mouse.
class ReadingView : public QWidget {
public:
    explicit ReadingView(QWidget* window);

    // Shows the reading at plot x (in plot pixels) for a window at zoom
    // percent, with a font of the final values' size.
    void Show(const Reading& reading, int plotX, int zoom, const PlotColours& colours,
              const QFont& font, PlotView view = PlotView::Concentrations);
    // The box's text, one line each: the time, then the view's values.
    [[nodiscard]] QString Text() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    [[nodiscard]] QStringList Lines() const;

    Reading reading_;
    PlotWords words_; // the language's when shown
    int plotX_ = 0;
    int zoom_ = 100;
    PlotColours colours_ = kDesignColours;
    QFont font_;
    PlotView view_ = PlotView::Concentrations;
};

} // namespace tavrolin
