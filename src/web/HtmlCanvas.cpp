// SPDX-License-Identifier: GPL-3.0-or-later
#include "HtmlCanvas.h"

#include "PageBridge.h"

#include <utility>
#include <vector>

namespace tavrolin {

// Turns canvas calls into calls of the page's bridge, each mark carrying the colours, width or
// font it needs. While muted the drawing methods send nothing, but LineTo still moves the pen, so
// a line drawn after unmuting starts in the right place. Colours cross as one number: red 255,
// green 128 and blue 0 become 0xFF8000.
int PackedColor(Rgb color) {
    return (color.Red << 16) | (color.Green << 8) | color.Blue;
}

HtmlCanvas::HtmlCanvas(Surface surface, FontSpec font, Rgb fill)
    : surface_(surface), fill_(fill), font_(std::move(font)) {}

void HtmlCanvas::MoveTo(int x, int y) {
    x_ = x;
    y_ = y;
}

void HtmlCanvas::LineTo(int x, int y) {
    if (muted_) {
        MoveTo(x, y);
        return;
    }
    // Pens two or more pixels wide draw solid, whatever their style.
    const bool dotted = penStyle_ == PenStyle::Dotted && penWidth_ < 2;
    tavrolin_line(static_cast<int>(surface_), x_, y_, x, y, PackedColor(penColor_), penWidth_,
                  dotted ? 1 : 0, PackedColor(fill_));
    MoveTo(x, y);
}

void HtmlCanvas::TextOut(int x, int y, const std::string& text) {
    if (muted_) {
        return;
    }
    tavrolin_text(static_cast<int>(surface_), x, y, text.c_str(), FontPixels(font_.Points),
                  font_.Bold ? 1 : 0, PackedColor(font_.Color), PackedColor(fill_));
}

void HtmlCanvas::DrawBitmap(int x, int y, const Bitmap& bitmap, Rgb transparent) {
    // An empty bitmap stops here, before its pixel pointer is handed over.
    if (muted_ || bitmap.Width <= 0 || bitmap.Height <= 0) {
        return;
    }
    tavrolin_bitmap(static_cast<int>(surface_), x, y, bitmap.Pixels.data(), bitmap.Width,
                    bitmap.Height, bitmap.Ratio, PackedColor(transparent));
}

void HtmlCanvas::FillRect(int x, int y, int width, int height) {
    if (muted_ || width <= 0 || height <= 0) {
        return;
    }
    tavrolin_rect(static_cast<int>(surface_), x, y, width, height, PackedColor(fill_));
}

void HtmlCanvas::FillDiscs(const std::vector<Disc>& discs) {
    if (muted_ || discs.empty()) {
        return;
    }
    // The discs go over as one flat array of three ints each: (10, 20, 3) and (30, 40, 5) become
    // 10, 20, 3, 30, 40, 5, with a count of 2, the discs and not the ints.
    std::vector<int> numbers;
    numbers.reserve(discs.size() * 3);
    for (const Disc& disc : discs) {
        numbers.insert(numbers.end(), {disc.X, disc.Y, disc.Radius});
    }
    tavrolin_discs(static_cast<int>(surface_), numbers.data(), static_cast<int>(discs.size()),
                   PackedColor(fill_));
}

void HtmlCanvas::Clear() {
    if (muted_) {
        return;
    }
    tavrolin_clear(static_cast<int>(surface_), PackedColor(fill_));
}

} // namespace tavrolin
