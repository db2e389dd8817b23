// SPDX-License-Identifier: GPL-3.0-or-later
#include "AxisTitle.h"

#include "Fonts.h"
#include "PainterCanvas.h"
#include "plot/PlotWords.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <algorithm>

namespace tavrolin {

Bitmap MakeAxisTitle(double ratio) {
    return MakeAxisTitle(PlotWords().ConcentrationTitle, kAxisTitleHeight, ratio);
}

Bitmap MakeAxisTitle(const std::string& text, int height, double ratio) {
    constexpr int kWidth = 11;
    // Taller than the design where a translation's words need it.
    height = std::max(
        height, QFontMetrics(MsSansSerif(11)).horizontalAdvance(QString::fromStdString(text)) + 4);
    // Written horizontally, then turned a quarter to the left. No
    // antialiasing: the white must drop out cleanly where it is drawn.
    QImage flat(DeviceSize({height, kWidth}, ratio), QImage::Format_RGB32);
    flat.setDevicePixelRatio(ratio);
    flat.fill(Qt::white);
    {
        QPainter painter(&flat);
        painter.setRenderHint(QPainter::TextAntialiasing, false);
        QFont font = MsSansSerif(11);
        font.setStyleStrategy(QFont::NoAntialias);
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawText(QRect(0, 0, height, kWidth), Qt::AlignCenter,
                         QString::fromStdString(text));
    }
    const QImage turned = flat.transformed(QTransform().rotate(-90));
    Bitmap bitmap{turned.width(), turned.height(), {}, ratio};
    bitmap.Pixels.reserve(static_cast<std::size_t>(turned.width()) *
                          static_cast<std::size_t>(turned.height()));
    for (int y = 0; y < turned.height(); ++y) {
        for (int x = 0; x < turned.width(); ++x) {
            bitmap.Pixels.push_back(turned.pixel(x, y) & 0xFFFFFFu);
        }
    }
    return bitmap;
}

PlotLettering PainterLettering() {
    return {TextWidth, [](const std::string& text, int height, double ratio) {
                return MakeAxisTitle(text, height, ratio);
            }};
}

} // namespace tavrolin
