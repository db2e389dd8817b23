// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "plot/Canvas.h"

#include <string>
#include <utility>
#include <vector>

namespace tavrolin::test {

// A canvas that keeps its state like a real one and records every mark it
// makes, with the pen or font it was made with.
class RecordingCanvas : public Canvas {
public:
    struct Line {
        int X0, Y0, X1, Y1;
        Rgb Color;
        int Width;
        PenStyle Style;
    };
    struct Text {
        int X, Y;
        std::string Value;
        FontSpec Font;
        Rgb Fill;
    };
    struct Mark {
        enum class Kind { Line, Text, Bitmap, Clear, Rect, Discs };
        Kind What = Kind::Line;
        Line Stroke{};
        Text Label{};
        int X = 0, Y = 0;          // of a bitmap or a rectangle
        int Width = 0, Height = 0; // of a rectangle
        Rgb Fill{};                // of a clear, a rectangle or discs
        std::vector<Disc> Discs;
    };

    std::vector<Mark> Marks;

    [[nodiscard]] std::vector<Line> Lines() const {
        std::vector<Line> lines;
        for (const Mark& mark : Marks) {
            if (mark.What == Mark::Kind::Line) {
                lines.push_back(mark.Stroke);
            }
        }
        return lines;
    }

    [[nodiscard]] std::vector<Text> Texts() const {
        std::vector<Text> texts;
        for (const Mark& mark : Marks) {
            if (mark.What == Mark::Kind::Text) {
                texts.push_back(mark.Label);
            }
        }
        return texts;
    }

    void SetPenColor(Rgb color) override { penColor_ = color; }
    void SetPenWidth(int width) override { penWidth_ = width; }
    void SetPenStyle(PenStyle style) override { penStyle_ = style; }
    [[nodiscard]] Rgb PenColor() const { return penColor_; }
    [[nodiscard]] int PenWidth() const { return penWidth_; }
    [[nodiscard]] PenStyle Style() const { return penStyle_; }
    void SetFillColor(Rgb color) override { fill_ = color; }
    [[nodiscard]] Rgb FillColor() const override { return fill_; }
    void SetFont(const FontSpec& font) override { font_ = font; }
    [[nodiscard]] FontSpec Font() const override { return font_; }

    void MoveTo(int x, int y) override {
        x_ = x;
        y_ = y;
    }
    void LineTo(int x, int y) override {
        Mark mark;
        mark.What = Mark::Kind::Line;
        mark.Stroke = {x_, y_, x, y, penColor_, penWidth_, penStyle_};
        Marks.push_back(mark);
        MoveTo(x, y);
    }
    void TextOut(int x, int y, const std::string& text) override {
        Mark mark;
        mark.What = Mark::Kind::Text;
        mark.Label = {x, y, text, font_, fill_};
        Marks.push_back(mark);
    }
    void DrawBitmap(int x, int y, const Bitmap& /*bitmap*/, Rgb /*transparent*/) override {
        Mark mark;
        mark.What = Mark::Kind::Bitmap;
        mark.X = x;
        mark.Y = y;
        Marks.push_back(mark);
    }
    void Clear() override {
        Mark mark;
        mark.What = Mark::Kind::Clear;
        mark.Fill = fill_;
        Marks.push_back(mark);
    }
    void FillRect(int x, int y, int width, int height) override {
        Mark mark;
        mark.What = Mark::Kind::Rect;
        mark.X = x;
        mark.Y = y;
        mark.Width = width;
        mark.Height = height;
        mark.Fill = fill_;
        Marks.push_back(mark);
    }
    void FillDiscs(const std::vector<Disc>& discs) override {
        Mark mark;
        mark.What = Mark::Kind::Discs;
        mark.Fill = fill_;
        mark.Discs = discs;
        Marks.push_back(std::move(mark));
    }

private:
    Rgb penColor_{};
    int penWidth_ = 1;
    PenStyle penStyle_ = PenStyle::Solid;
    Rgb fill_ = kSilver;
    FontSpec font_{"MS Sans Serif", 10, false, kBlack};
    int x_ = 0;
    int y_ = 0;
};

} // namespace tavrolin::test
