// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "plot/Canvas.h"

#include <QImage>
#include <QPoint>
#include <functional>
#include <map>
#include <utility>

class QPainter;

namespace tavrolin {

// A Canvas over a QImage that keeps what is drawn on it. After each mark it
// reports the rectangle it touched, so a widget showing the image repaints
// only that.
//
// Every coordinate, size and pen width is in plot pixels. The image holds
// ratio device pixels per plot pixel, so on a high-density screen text,
// curves and pictures are drawn at the screen's full resolution; at ratio 1
// a plot pixel is an image pixel.
class PainterCanvas : public Canvas {
public:
    explicit PainterCanvas(FontSpec font, Rgb fill);

    // Makes the image this size in plot pixels at this ratio, keeping what
    // fits of the old picture and filling the rest with the fill colour.
    void Resize(QSize size, qreal ratio = 1.0);
    [[nodiscard]] const QImage& Image() const { return image_; }
    std::function<void(const QRect&)> Touched = [](const QRect&) {};

    void SetPenColor(Rgb color) override { penColor_ = color; }
    void SetPenWidth(int width) override { penWidth_ = width; }
    void SetPenStyle(PenStyle style) override { penStyle_ = style; }
    void SetFillColor(Rgb color) override { fill_ = color; }
    [[nodiscard]] Rgb FillColor() const override { return fill_; }
    void SetFont(const FontSpec& font) override { font_ = font; }
    [[nodiscard]] FontSpec Font() const override { return font_; }

    void MoveTo(int x, int y) override { position_ = {x, y}; }
    void LineTo(int x, int y) override;
    void TextOut(int x, int y, const std::string& text) override;
    void DrawBitmap(int x, int y, const Bitmap& bitmap, Rgb transparent) override;
    void Clear() override;
    void FillRect(int x, int y, int width, int height) override;
    void FillDiscs(const std::vector<Disc>& discs) override;
    // Paints a picture of the same ratio at the top-left corner.
    void Paste(const QImage& picture);

private:
    void Mark(const QRect& rect);
    // A disc of the fill colour, at the image's ratio, on transparency.
    const QImage& DiscSprite(int radius);

    QImage image_;
    QSize size_; // in plot pixels
    Rgb penColor_{};
    int penWidth_ = 1;
    PenStyle penStyle_ = PenStyle::Solid;
    Rgb fill_{};
    FontSpec font_;
    QPoint position_;
    std::map<std::pair<int, QRgb>, QImage> sprites_;
};

// The image size that holds size plot pixels at ratio device pixels each.
QSize DeviceSize(QSize size, qreal ratio);

// Colours and fonts between the plain plot types and Qt.
QColor ToQColor(Rgb color);
Rgb FromQColor(const QColor& color);
QFont ToQFont(const FontSpec& font);
// How wide text is in font, in plot pixels: the plot's measure of its words.
int TextWidth(const std::string& text, const FontSpec& font);

} // namespace tavrolin
