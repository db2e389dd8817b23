// SPDX-License-Identifier: GPL-3.0-or-later
#include "PainterCanvas.h"

#include "Fonts.h"

#include <QFontMetrics>
#include <QPainter>
#include <QtMath>
#include <algorithm>

namespace tavrolin {

QColor ToQColor(Rgb color) {
    return {color.Red, color.Green, color.Blue};
}

Rgb FromQColor(const QColor& color) {
    return {static_cast<std::uint8_t>(color.red()), static_cast<std::uint8_t>(color.green()),
            static_cast<std::uint8_t>(color.blue())};
}

QFont ToQFont(const FontSpec& font) {
    const int pixels = FontPixels(font.Points);
    if (font.Name == "Arial") {
        return Arial(pixels, font.Bold);
    }
    return MsSansSerif(pixels, font.Bold);
}

int TextWidth(const std::string& text, const FontSpec& font) {
    return QFontMetrics(ToQFont(font)).horizontalAdvance(QString::fromStdString(text));
}

PainterCanvas::PainterCanvas(FontSpec font, Rgb fill) : fill_(fill), font_(std::move(font)) {}

QSize DeviceSize(QSize size, qreal ratio) {
    return {qCeil(size.width() * ratio), qCeil(size.height() * ratio)};
}

void PainterCanvas::Resize(QSize size, qreal ratio) {
    if (size_ == size && image_.devicePixelRatio() == ratio) {
        return;
    }
    QImage resized(DeviceSize(size, ratio), QImage::Format_RGB32);
    resized.setDevicePixelRatio(ratio);
    resized.fill(ToQColor(fill_));
    if (!image_.isNull()) {
        QPainter painter(&resized);
        painter.drawImage(0, 0, image_); // rescaled if the ratio changed
    }
    image_ = std::move(resized);
    size_ = size;
    sprites_.clear();
    Mark(QRect(QPoint(), size_));
}

void PainterCanvas::LineTo(int x, int y) {
    const QPoint from = position_;
    position_ = {x, y};
    if (image_.isNull()) {
        return;
    }
    QPainter painter(&image_);
    QPen pen(ToQColor(penColor_));
    pen.setWidth(penWidth_);
    if (penWidth_ >= 2) {
        // Wide pens draw solid, with round ends half their width beyond the points.
        pen.setCapStyle(Qt::RoundCap);
        pen.setJoinStyle(Qt::RoundJoin);
    } else if (penStyle_ == PenStyle::Dotted) {
        pen.setStyle(Qt::DotLine);
        pen.setCapStyle(Qt::FlatCap);
        painter.setBackgroundMode(Qt::OpaqueMode); // the gaps take the fill colour
        painter.setBackground(ToQColor(fill_));
    }
    painter.setPen(pen);
    painter.drawLine(from, position_);
    const int margin = penWidth_ / 2 + 2;
    Mark(QRect(from, position_).normalized().adjusted(-margin, -margin, margin, margin));
}

void PainterCanvas::TextOut(int x, int y, const std::string& text) {
    if (image_.isNull()) {
        return;
    }
    const QString value = QString::fromStdString(text);
    const QFont font = ToQFont(font_);
    const QFontMetrics metrics(font);
    const QRect box(x, y, metrics.horizontalAdvance(value), metrics.height());
    QPainter painter(&image_);
    painter.fillRect(box, ToQColor(fill_));
    painter.setFont(font);
    painter.setPen(ToQColor(font_.Color));
    painter.drawText(x, y + metrics.ascent(), value);
    Mark(box);
}

void PainterCanvas::DrawBitmap(int x, int y, const Bitmap& bitmap, Rgb transparent) {
    if (image_.isNull() || bitmap.Width <= 0 || bitmap.Height <= 0) {
        return;
    }
    const std::uint32_t key = (std::uint32_t{transparent.Red} << 16) |
                              (std::uint32_t{transparent.Green} << 8) | transparent.Blue;
    QImage picture(bitmap.Width, bitmap.Height, QImage::Format_ARGB32);
    picture.setDevicePixelRatio(bitmap.Ratio);
    for (int row = 0; row < bitmap.Height; ++row) {
        for (int column = 0; column < bitmap.Width; ++column) {
            const std::uint32_t rgb = bitmap.Pixels[(static_cast<std::size_t>(row) *
                                                     static_cast<std::size_t>(bitmap.Width)) +
                                                    static_cast<std::size_t>(column)] &
                                      0xFFFFFFu;
            picture.setPixel(column, row, rgb == key ? 0u : (0xFF000000u | rgb));
        }
    }
    QPainter painter(&image_);
    painter.drawImage(x, y, picture);
    Mark(QRectF(QPointF(x, y), picture.deviceIndependentSize()).toAlignedRect());
}

void PainterCanvas::Clear() {
    if (image_.isNull()) {
        return;
    }
    image_.fill(ToQColor(fill_));
    Mark(QRect(QPoint(), size_));
}

void PainterCanvas::FillRect(int x, int y, int width, int height) {
    if (image_.isNull() || width <= 0 || height <= 0) {
        return;
    }
    const QRect box(x, y, width, height);
    QPainter(&image_).fillRect(box, ToQColor(fill_));
    Mark(box);
}

const QImage& PainterCanvas::DiscSprite(int radius) {
    const auto key = std::pair{radius, ToQColor(fill_).rgb()};
    auto found = sprites_.find(key);
    if (found == sprites_.end()) {
        // Drawn once at the image's ratio, then copied: a vessel's thousands
        // of discs a frame would each be a curve to fill.
        QImage sprite(DeviceSize(QSize(2 * radius, 2 * radius), image_.devicePixelRatio()),
                      QImage::Format_ARGB32_Premultiplied);
        sprite.setDevicePixelRatio(image_.devicePixelRatio());
        sprite.fill(Qt::transparent);
        QPainter painter(&sprite);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(ToQColor(fill_));
        painter.drawEllipse(QRect(0, 0, 2 * radius, 2 * radius));
        painter.end();
        found = sprites_.emplace(key, std::move(sprite)).first;
    }
    return found->second;
}

void PainterCanvas::FillDiscs(const std::vector<Disc>& discs) {
    if (image_.isNull() || discs.empty()) {
        return;
    }
    QPainter painter(&image_);
    QRect touched;
    for (const Disc& disc : discs) {
        const QRect box(disc.X - disc.Radius, disc.Y - disc.Radius, 2 * disc.Radius,
                        2 * disc.Radius);
        painter.drawImage(box.topLeft(), DiscSprite(disc.Radius));
        touched |= box;
    }
    Mark(touched.adjusted(-1, -1, 1, 1));
}

void PainterCanvas::Paste(const QImage& picture) {
    if (image_.isNull()) {
        return;
    }
    QPainter painter(&image_);
    painter.drawImage(0, 0, picture);
    Mark(QRectF(QPointF(), picture.deviceIndependentSize()).toAlignedRect());
}

void PainterCanvas::Mark(const QRect& rect) {
    Touched(rect.intersected(QRect(QPoint(), size_)));
}

} // namespace tavrolin
