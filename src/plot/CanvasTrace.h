// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Canvas.h"

#include <string>

namespace tavrolin {

// A canvas that writes every call it gets as one line of text, then passes
// the call on. Two front-ends that give the plot the same calls draw the
// same plot, whatever their pixels; comparing traces checks exactly that.
class CanvasTrace : public Canvas {
public:
    // Lines go to trace, each starting with name (say "window" or "copy").
    CanvasTrace(Canvas& inner, std::string name, std::string& trace);

    void SetPenColor(Rgb color) override;
    void SetPenWidth(int width) override;
    void SetPenStyle(PenStyle style) override;
    void SetFillColor(Rgb color) override;
    [[nodiscard]] Rgb FillColor() const override { return inner_.FillColor(); }
    void SetFont(const FontSpec& font) override;
    [[nodiscard]] FontSpec Font() const override { return inner_.Font(); }

    void MoveTo(int x, int y) override;
    void LineTo(int x, int y) override;
    void TextOut(int x, int y, const std::string& text) override;
    void DrawBitmap(int x, int y, const Bitmap& bitmap, Rgb transparent) override;
    void Clear() override;
    void FillRect(int x, int y, int width, int height) override;
    void FillDiscs(const std::vector<Disc>& discs) override;

private:
    void Write(const std::string& line);

    Canvas& inner_;
    std::string name_;
    std::string& trace_;
};

} // namespace tavrolin
