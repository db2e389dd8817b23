// SPDX-License-Identifier: GPL-3.0-or-later
#include "ImageRunHost.h"

#include "Fonts.h"
#include "plot/PlotGeometry.h"

#include <QFontMetrics>
#include <QPainter>

namespace tavrolin {

ImageRunHost::ImageRunHost(int width, int height, double ratio, const PlotColours& colours,
                           PlotView view)
    : colours_(colours), view_(view),
      window_(FontSpec{"MS Sans Serif", 10, false, colours.Text}, colours.Background),
      copy_(FontSpec{"MS Sans Serif", 8, false, colours.Text}, colours.Background) {
    window_.Resize({width, height}, ratio);
    copy_.Resize({width, height}, ratio);
}

void ImageRunHost::ShowFinalValues(const std::string& hi, const std::string& i2,
                                   const std::string& h2) {
    // The graph window's final-value labels: left edges and colours.
    finalValues_ = {{kFinalValueLefts[0], hi, colours_.HI},
                    {kFinalValueLefts[1], i2, colours_.I2},
                    {kFinalValueLefts[2], h2, colours_.H2}};
}

QImage ImageRunHost::Picture() const {
    QImage picture = copyShown_ ? copy_.Image() : window_.Image();
    QPainter painter(&picture);
    const QFont font = MsSansSerif(13);
    painter.setFont(font);
    const QFontMetrics metrics(font);
    for (const auto& [left, text, color] : finalValues_) {
        const QString caption = QString::fromStdString(text);
        const QRect box(left, kFinalValuesTop, metrics.horizontalAdvance(caption),
                        metrics.height());
        painter.fillRect(box, ToQColor(colours_.Background)); // labels paint an opaque background
        painter.setPen(ToQColor(color));
        painter.drawText(left, kFinalValuesTop + metrics.ascent(), caption);
    }
    return picture;
}

} // namespace tavrolin
