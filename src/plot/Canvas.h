// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tavrolin {

struct Rgb {
    std::uint8_t Red = 0;
    std::uint8_t Green = 0;
    std::uint8_t Blue = 0;

    friend bool operator==(const Rgb&, const Rgb&) = default;
};

inline constexpr Rgb kBlack{0, 0, 0};
inline constexpr Rgb kWhite{255, 255, 255};
inline constexpr Rgb kPurple{128, 0, 128};
inline constexpr Rgb kTeal{0, 128, 128};
inline constexpr Rgb kSilver{192, 192, 192};
inline constexpr Rgb kGrey{128, 128, 128};

enum class PenStyle { Solid, Dotted };

// Font points at 96 pixels per inch as pixels, rounded half up: 8 -> 11,
// 9 -> 12, 10 -> 13.
constexpr int FontPixels(int points) {
    return (points * 96 + 36) / 72;
}

struct FontSpec {
    std::string Name;
    int Points = 8; // at 96 pixels per inch
    bool Bold = false;
    Rgb Color;

    friend bool operator==(const FontSpec&, const FontSpec&) = default;
};

// A picture as plain pixels, row by row, 0xRRGGBB. Drawn, it covers
// Width / Ratio x Height / Ratio pixels of the plot's coordinates, so a
// picture made for a high-density screen keeps its place and size.
struct Bitmap {
    int Width = 0;
    int Height = 0;
    std::vector<std::uint32_t> Pixels;
    double Ratio = 1.0; // device pixels per plot pixel
};

// A disc: its centre and radius, in plot pixels.
struct Disc {
    int X = 0;
    int Y = 0;
    int Radius = 0;

    friend bool operator==(const Disc&, const Disc&) = default;
};

// A drawing surface with a current pen, fill colour, font and pen position,
// all kept from one call to the next.
// - A line runs from the pen position to the target, which becomes the pen
//   position; the end point itself is not painted. Pens two or more pixels
//   wide draw solid lines with round ends and joins, whatever their style;
//   the gaps of a dotted one-pixel line are painted in the fill colour.
// - Text is placed with the top-left corner of its first character cell at
//   the given point, on an opaque box of the fill colour.
class Canvas {
public:
    virtual ~Canvas() = default;

    virtual void SetPenColor(Rgb color) = 0;
    virtual void SetPenWidth(int width) = 0;
    virtual void SetPenStyle(PenStyle style) = 0;
    virtual void SetFillColor(Rgb color) = 0;
    [[nodiscard]] virtual Rgb FillColor() const = 0;
    virtual void SetFont(const FontSpec& font) = 0;
    [[nodiscard]] virtual FontSpec Font() const = 0;

    virtual void MoveTo(int x, int y) = 0;
    virtual void LineTo(int x, int y) = 0;
    virtual void TextOut(int x, int y, const std::string& text) = 0;
    // Draws bitmap at its own size; its pixels of colour transparent drop out.
    virtual void DrawBitmap(int x, int y, const Bitmap& bitmap, Rgb transparent) = 0;
    // Fills the whole surface with the fill colour.
    virtual void Clear() = 0;
    // Fills a rectangle, left and top edges at x and y, with the fill colour.
    virtual void FillRect(int x, int y, int width, int height) = 0;
    // Fills every disc with the fill colour, in one call: a vessel of
    // molecules is thousands of them a frame.
    virtual void FillDiscs(const std::vector<Disc>& discs) = 0;
};

// Every mark of the plot is made on the window canvas, then the same on the
// persistent copy.
template <typename Action> void OnBoth(Canvas& window, Canvas& copy, Action action) {
    action(window);
    action(copy);
}

} // namespace tavrolin
