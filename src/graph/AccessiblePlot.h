// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "plot/PlotColours.h"

#include <QString>
#include <QWidget>

namespace tavrolin {

// The plot as a screen reader finds it: an image over the plot's frame,
// reached with Tab, named after the view it shows, or by the reading under
// the cursor while one shows; described by the run in words. It draws
// only its focus mark and lets the mouse through to the window.
class AccessiblePlot : public QWidget {
public:
    explicit AccessiblePlot(QWidget* window);

    // The plot's frame in window pixels, and the colours around it.
    void Place(const QRect& frame, const PlotColours& colours);
    void SetViewName(const QString& name);
    // The run's description; empty while nothing can be described.
    void SetDescription(const QString& description);
    // The cursor's reading; empty when the cursor is hidden.
    void SetReading(const QString& reading);

protected:
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void Describe();

    QString viewName_;
    QString description_;
    QString reading_;
    Rgb mark_ = kBlack;
};

} // namespace tavrolin
