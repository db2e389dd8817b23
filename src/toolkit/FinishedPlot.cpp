// SPDX-License-Identifier: GPL-3.0-or-later
#include "FinishedPlot.h"

#include "AxisTitle.h"
#include "ImageRunHost.h"
#include "PainterCanvas.h"
#include "plot/ExperimentGraph.h"
#include "plot/PlotState.h"
#include "plot/Zoom.h"

#include <QBuffer>
#include <QLocale>

namespace tavrolin {

FinishedPlot DrawFinishedPlot(const Experiment& experiment, int width, double ratio,
                              const PlotColours& colours, PlotView view, const PlotWords& words,
                              const std::string& decimalSeparator) {
    ImageRunHost host(width, kDesignHeight, ratio, colours, view);
    const Bitmap axisTitle = MakeAxisTitle(words.ConcentrationTitle, kAxisTitleHeight, ratio);
    AxisTitles titles(ratio);
    FrameSetting frame;
    frame.OuterWidth = width;
    frame.ButtonFace = colours.Background;
    frame.Colours = colours;
    frame.DecimalSeparator = decimalSeparator.empty()
                                 ? QLocale::system().decimalPoint().toStdString()
                                 : decimalSeparator;
    frame.Words = words;
    frame.AxisTitle = &axisTitle;
    frame.TextWidth = TextWidth;
    frame.TitleFor = [&titles](const std::string& text, int height) {
        return titles.For(text, height);
    };
    TPlotState plot;
    TReactionState reaction;
    RunExperimentGraph(host, 0, frame, experiment, reaction, plot);
    return {host.Picture(), host.Overflowed()};
}

QByteArray PngBytes(const QImage& picture) {
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return png;
}

} // namespace tavrolin
