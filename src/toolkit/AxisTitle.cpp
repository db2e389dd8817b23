#include "AxisTitle.h"

#include "Fonts.h"

#include <QImage>
#include <QPainter>

namespace tavrolin {

Bitmap MakeAxisTitle() {
    constexpr int kWidth = 11;
    constexpr int kHeight = 95;
    // Written horizontally, then turned a quarter to the left. No
    // antialiasing: the white must drop out cleanly where it is drawn.
    QImage flat(kHeight, kWidth, QImage::Format_RGB32);
    flat.fill(Qt::white);
    {
        QPainter painter(&flat);
        painter.setRenderHint(QPainter::TextAntialiasing, false);
        QFont font = MsSansSerif(11);
        font.setStyleStrategy(QFont::NoAntialias);
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawText(QRect(0, 0, kHeight, kWidth), Qt::AlignCenter,
                         QStringLiteral("Concentration (M)"));
    }
    const QImage turned = flat.transformed(QTransform().rotate(-90));
    Bitmap bitmap{kWidth, kHeight, {}};
    bitmap.Pixels.reserve(std::size_t{kWidth} * kHeight);
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            bitmap.Pixels.push_back(turned.pixel(x, y) & 0xFFFFFFu);
        }
    }
    return bitmap;
}

} // namespace tavrolin
