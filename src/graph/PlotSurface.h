// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "plot/PlotColours.h"
#include "toolkit/PainterCanvas.h"

#include <QWidget>

class QEventLoop;

namespace tavrolin {

// The graph window's drawing: the window's surface, painted under every
// control of the window, and the persistent copy Image2, shown over it at a
// run's end. Both hold the plot at the window's zoom: zoom x the screen's
// ratio device pixels per plot pixel, one image pixel to one device pixel.
// Presses and moves go through to the window.
class PlotSurface : public QWidget {
public:
    explicit PlotSurface(QWidget* window);

    [[nodiscard]] PainterCanvas& WindowCanvas() { return window_; }
    [[nodiscard]] PainterCanvas& CopyCanvas() { return copy_; }
    [[nodiscard]] QWidget* Copy() const { return copyView_; }

    // The zoom and colours drawn in from now on: both surfaces resized,
    // the window's to the client area.
    void Restyle(int zoom, const PlotColours& colours);
    [[nodiscard]] int Zoom() const { return zoom_; }
    // The client area in plot pixels, and device pixels per plot pixel.
    [[nodiscard]] QSize PlotSize() const;
    [[nodiscard]] qreal PlotRatio() const;
    // The window's outer width in plot pixels, as the plot's formulas take it.
    [[nodiscard]] int PlotOuterWidth() const;
    [[nodiscard]] QRect WindowRect(const QRect& plotRect) const;
    [[nodiscard]] QPoint PlotPoint(QPoint windowPoint) const;

    // A new run: the copy hidden, the window's surface the background.
    void ClearForRun();
    // The copy as large as the client area, for the run's finished plot.
    void SizeCopy();
    void ShowCopy();
    // A finished plot drawn afresh, on both surfaces.
    void Paste(const QImage& picture);
    // Follows the window's size.
    void Fit();

    // Lets the window finish becoming visible: shown, maximised, exposed
    // and painted once, with the events that this produced handled.
    void AwaitFirstPaint();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // The copy, where it shows, over the whole client area.
    void FitCopy();

    PainterCanvas window_;
    PainterCanvas copy_;
    QWidget* copyView_;
    int zoom_ = 100;
    Rgb background_ = kDesignColours.Background;
    QEventLoop* paintLoop_ = nullptr; // while waiting for the first paint
};

} // namespace tavrolin
