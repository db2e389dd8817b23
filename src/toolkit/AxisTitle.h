// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "plot/Canvas.h"

#include <map>
#include <string>
#include <utility>

namespace tavrolin {

// The concentrations' axis title's height in plot pixels.
inline constexpr int kAxisTitleHeight = 95;

// The vertical axis title: "Concentration (M)" in black on white, 11 x 95
// plot pixels, reading from bottom to top. At a ratio above 1 the words are
// written at the screen's resolution, not magnified.
Bitmap MakeAxisTitle(double ratio = 1.0);
// Another view's title, centred in 11 x height plot pixels, or taller where
// its words need more.
Bitmap MakeAxisTitle(const std::string& text, int height, double ratio);

// The titles of the views' axes at one ratio, each written once.
class AxisTitles {
public:
    explicit AxisTitles(double ratio = 1.0) : ratio_(ratio) {}

    [[nodiscard]] double Ratio() const { return ratio_; }
    const Bitmap* For(const std::string& text, int height);

private:
    double ratio_;
    std::map<std::pair<std::string, int>, Bitmap> made_;
};

} // namespace tavrolin
