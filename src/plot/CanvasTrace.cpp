// SPDX-License-Identifier: GPL-3.0-or-later
#include "CanvasTrace.h"

#include <cmath>
#include <utility>

namespace tavrolin {
namespace {

std::string Text(Rgb color) {
    return std::to_string(color.Red) + ',' + std::to_string(color.Green) + ',' +
           std::to_string(color.Blue);
}

std::string Point(int x, int y) {
    return std::to_string(x) + ' ' + std::to_string(y);
}

// A bitmap's size where it is drawn, in plot pixels: the same picture made
// for another screen density has other pixels but covers the same place.
int PlotPixels(int devicePixels, double ratio) {
    return static_cast<int>(std::lround(devicePixels / ratio));
}

} // namespace

CanvasTrace::CanvasTrace(Canvas& inner, std::string name, std::string& trace)
    : inner_(inner), name_(std::move(name)), trace_(trace) {}

void CanvasTrace::Write(const std::string& line) {
    trace_ += name_;
    trace_ += ' ';
    trace_ += line;
    trace_ += '\n';
}

void CanvasTrace::SetPenColor(Rgb color) {
    Write("pen " + Text(color));
    inner_.SetPenColor(color);
}

void CanvasTrace::SetPenWidth(int width) {
    Write("width " + std::to_string(width));
    inner_.SetPenWidth(width);
}

void CanvasTrace::SetPenStyle(PenStyle style) {
    Write(style == PenStyle::Dotted ? "style dotted" : "style solid");
    inner_.SetPenStyle(style);
}

void CanvasTrace::SetFillColor(Rgb color) {
    Write("fill " + Text(color));
    inner_.SetFillColor(color);
}

void CanvasTrace::SetFont(const FontSpec& font) {
    Write("font " + font.Name + ' ' + std::to_string(font.Points) +
          (font.Bold ? " bold " : " regular ") + Text(font.Color));
    inner_.SetFont(font);
}

void CanvasTrace::MoveTo(int x, int y) {
    Write("move " + Point(x, y));
    inner_.MoveTo(x, y);
}

void CanvasTrace::LineTo(int x, int y) {
    Write("line " + Point(x, y));
    inner_.LineTo(x, y);
}

void CanvasTrace::TextOut(int x, int y, const std::string& text) {
    Write("text " + Point(x, y) + " \"" + text + '"');
    inner_.TextOut(x, y, text);
}

void CanvasTrace::DrawBitmap(int x, int y, const Bitmap& bitmap, Rgb transparent) {
    Write("bitmap " + Point(x, y) + ' ' + std::to_string(PlotPixels(bitmap.Width, bitmap.Ratio)) +
          'x' + std::to_string(PlotPixels(bitmap.Height, bitmap.Ratio)) + " transparent " +
          Text(transparent));
    inner_.DrawBitmap(x, y, bitmap, transparent);
}

void CanvasTrace::Clear() {
    Write("clear");
    inner_.Clear();
}

void CanvasTrace::FillRect(int x, int y, int width, int height) {
    Write("rect " + Point(x, y) + ' ' + std::to_string(width) + 'x' + std::to_string(height));
    inner_.FillRect(x, y, width, height);
}

void CanvasTrace::FillDiscs(const std::vector<Disc>& discs) {
    std::string line = "discs";
    for (const Disc& disc : discs) {
        line += ' ' + Point(disc.X, disc.Y) + ' ' + std::to_string(disc.Radius);
    }
    Write(line);
    inner_.FillDiscs(discs);
}

} // namespace tavrolin
