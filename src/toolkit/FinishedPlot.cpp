// SPDX-License-Identifier: GPL-3.0-or-later
#include "FinishedPlot.h"

#include "AxisTitle.h"
#include "ImageRunHost.h"
#include "plot/GraphSession.h"
#include "plot/PlotState.h"
#include "plot/Zoom.h"

#include <QBuffer>
#include <QLocale>

namespace tavrolin {

FinishedPlot DrawFinishedPlot(const Experiment& experiment, int width, double ratio,
                              const PlotColours& colours, PlotView view, const PlotWords& words,
                              const std::string& decimalSeparator,
                              const std::vector<KeptRun>& kept, bool lessMotion) {
    ImageRunHost host(width, kDesignHeight, ratio, colours, view);
    host.SetLessMotion(lessMotion);
    GraphSession session(PainterLettering());
    session.Start(experiment);
    const RunLook look{width,
                       ratio,
                       colours,
                       {decimalSeparator.empty() ? QLocale::system().decimalPoint().toStdString()
                                                 : decimalSeparator,
                        words}};
    TPlotState plot;
    TReactionState reaction;
    session.Run(host, 0, look, reaction, plot, kept);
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
