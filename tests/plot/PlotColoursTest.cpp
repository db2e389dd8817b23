// SPDX-License-Identifier: GPL-3.0-or-later
// The projector colours measured as a reader would see them: WCAG 2 contrast
// ratios against the background, and the three species' colours as people
// with protanopia and deuteranopia see them (Machado, Oliveira and Fernandes
// 2009, severity 1, in linear RGB), kept apart by a CIELAB distance (CIE76)
// of at least 20, where 2.3 is a just noticeable difference.
#include "plot/PlotColours.h"

#include <array>
#include <cmath>
#include <gtest/gtest.h>

namespace tavrolin {
namespace {

using Vector = std::array<double, 3>;
using Matrix = std::array<Vector, 3>;

double Linear(std::uint8_t channel) {
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

Vector LinearRgb(Rgb color) {
    return {Linear(color.Red), Linear(color.Green), Linear(color.Blue)};
}

double Luminance(const Vector& rgb) {
    return (0.2126 * rgb[0]) + (0.7152 * rgb[1]) + (0.0722 * rgb[2]);
}

double Contrast(Rgb a, Rgb b) {
    const double la = Luminance(LinearRgb(a));
    const double lb = Luminance(LinearRgb(b));
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

Vector Times(const Matrix& m, const Vector& v) {
    Vector result{};
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            result[row] += m[row][column] * v[column];
        }
        result[row] = std::clamp(result[row], 0.0, 1.0);
    }
    return result;
}

constexpr Matrix kNormal{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
constexpr Matrix kProtanopia{{{0.152286, 1.052583, -0.204868},
                              {0.114503, 0.786281, 0.099216},
                              {-0.003882, -0.048116, 1.051998}}};
constexpr Matrix kDeuteranopia{{{0.367322, 0.860646, -0.227968},
                                {0.280085, 0.672501, 0.047413},
                                {-0.011820, 0.042940, 0.968881}}};

// CIELAB of linear sRGB, D65 white.
Vector Lab(const Vector& rgb) {
    const double x = ((0.4124 * rgb[0]) + (0.3576 * rgb[1]) + (0.1805 * rgb[2])) / 0.95047;
    const double y = (0.2126 * rgb[0]) + (0.7152 * rgb[1]) + (0.0722 * rgb[2]);
    const double z = ((0.0193 * rgb[0]) + (0.1192 * rgb[1]) + (0.9505 * rgb[2])) / 1.08883;
    const auto f = [](double t) {
        return t > 216.0 / 24389.0 ? std::cbrt(t) : ((24389.0 / 27.0 * t) + 16.0) / 116.0;
    };
    return {(116 * f(y)) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
}

double Distance(const Matrix& vision, Rgb a, Rgb b) {
    const Vector la = Lab(Times(vision, LinearRgb(a)));
    const Vector lb = Lab(Times(vision, LinearRgb(b)));
    return std::hypot(la[0] - lb[0], la[1] - lb[1], la[2] - lb[2]);
}

TEST(PlotColours, WcagContrastOfEveryTextAndCurveOnTheProjectorBackground) {
    const PlotColours& p = kProjectorColours;
    for (const Rgb color : {p.Text, p.Hint, p.H2, p.I2, p.HI}) {
        EXPECT_GE(Contrast(color, p.Background), 4.5);
    }
    // The measure itself, on the design's own colours: white and teal on
    // silver are what a projector washes out.
    EXPECT_NEAR(Contrast(kWhite, kSilver), 1.8, 0.05);
    EXPECT_NEAR(Contrast(kTeal, kSilver), 2.6, 0.05);
    EXPECT_NEAR(Contrast(kBlack, kWhite), 21.0, 1e-9);
}

TEST(PlotColours, SpeciesStayApartForRedGreenColourVisionDeficiencies) {
    const PlotColours& p = kProjectorColours;
    const std::array<std::pair<Rgb, Rgb>, 3> pairs{{{p.H2, p.I2}, {p.H2, p.HI}, {p.I2, p.HI}}};
    for (const Matrix* vision : {&kNormal, &kProtanopia, &kDeuteranopia}) {
        for (const auto& [a, b] : pairs) {
            EXPECT_GE(Distance(*vision, a, b), 20.0);
        }
    }
    // The measure does tell colours apart that fall together: this blue and
    // purple, plain to normal vision, nearly meet for protanopia.
    EXPECT_LT(Distance(kProtanopia, Rgb{0x00, 0x57, 0xB8}, Rgb{0x7B, 0x1F, 0xA2}), 20.0);
}

TEST(PlotColours, ProjectorCurvesAreThickerAndTheDesignIsUnchanged) {
    EXPECT_EQ(kProjectorColours.CurveWidth, 3);
    EXPECT_EQ(kDesignColours,
              (PlotColours{kSilver, kBlack, kGrey, kGrey, kWhite, kPurple, kTeal, 2}));
    EXPECT_EQ(ColoursOf(ColourScheme::Design), kDesignColours);
    EXPECT_EQ(ColoursOf(ColourScheme::Projector), kProjectorColours);
}

} // namespace
} // namespace tavrolin
