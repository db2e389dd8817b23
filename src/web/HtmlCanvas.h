// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "plot/Canvas.h"

namespace tavrolin {

// A Canvas over one of the page's HTML canvases, in the page's 2D context.
// Pens, fill and font are kept here, as a drawing surface keeps them; every
// mark goes to the page with the state it is made with, unless the canvas
// is muted. The page scales the context, so coordinates stay plot pixels at
// any device pixel ratio.
class HtmlCanvas : public Canvas {
public:
    enum class Surface { Window = 0, Copy = 1 };

    HtmlCanvas(Surface surface, FontSpec font, Rgb fill);

    void SetPenColor(Rgb color) override { penColor_ = color; }
    void SetPenWidth(int width) override { penWidth_ = width; }
    void SetPenStyle(PenStyle style) override { penStyle_ = style; }
    void SetFillColor(Rgb color) override { fill_ = color; }
    [[nodiscard]] Rgb FillColor() const override { return fill_; }
    void SetFont(const FontSpec& font) override { font_ = font; }
    [[nodiscard]] FontSpec Font() const override { return font_; }

    void MoveTo(int x, int y) override;
    void LineTo(int x, int y) override;
    void TextOut(int x, int y, const std::string& text) override;
    void DrawBitmap(int x, int y, const Bitmap& bitmap, Rgb transparent) override;
    void Clear() override;
    void FillRect(int x, int y, int width, int height) override;
    void FillDiscs(const std::vector<Disc>& discs) override;

    // A muted canvas keeps its state but sends the page no marks: a finished
    // plot drawn again is drawn on one surface and copied to the other.
    void Mute(bool muted) { muted_ = muted; }

private:
    Surface surface_;
    Rgb penColor_{};
    int penWidth_ = 1;
    PenStyle penStyle_ = PenStyle::Solid;
    Rgb fill_;
    FontSpec font_;
    int x_ = 0;
    int y_ = 0;
    bool muted_ = false;
};

// A colour as the page's bridge takes it: 0xRRGGBB.
int PackedColor(Rgb color);

} // namespace tavrolin
