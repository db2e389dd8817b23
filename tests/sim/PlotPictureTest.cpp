// SPDX-License-Identifier: GPL-3.0-or-later
#include "sim/PlotPicture.h"

#include "entry/EntryCheck.h"
#include "model/RunTable.h"
#include "plot/Animation.h"
#include "sim/SimCommand.h"

#include <QColor>
#include <QImage>
#include <QTemporaryDir>
#include <array>
#include <cstdio>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

namespace tavrolin {
namespace {

struct PictureRun {
    int Status;
    std::string Out;
    std::string Err;
    QImage Picture;
};

// Runs tavrolin-sim --png with the values and any further options.
PictureRun Draw(std::vector<std::string> values, std::vector<std::string> options = {}) {
    const QTemporaryDir dir;
    const std::string file = dir.filePath(QStringLiteral("plot.png")).toStdString();
    std::vector<std::string> words = {"--png", file};
    words.insert(words.end(), options.begin(), options.end());
    words.emplace_back("--");
    words.insert(words.end(), values.begin(), values.end());
    const std::vector<std::string_view> args(words.begin(), words.end());
    std::ostringstream out;
    std::ostringstream err;
    const int status = RunSimCommand(args, out, err, WritePlotPicture);
    return {status, out.str(), err.str(), QImage(QString::fromStdString(file))};
}

// Whether a colour appears anywhere in the rectangle.
bool Shows(const QImage& image, const QRect& area, QColor color) {
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (image.pixelColor(x, y) == color) {
                return true;
            }
        }
    }
    return false;
}

const QColor kWhite(255, 255, 255);
const QColor kPurple(128, 0, 128);
const QColor kTeal(0, 128, 128);

TEST(PlotPicture, FinishedRunShowsCurvesAxesAndFinalValues) {
    const PictureRun run = Draw({"1", "1", "0", "350"}, {"--width", "900"});
    ASSERT_EQ(run.Status, 0) << run.Err;
    EXPECT_EQ(run.Out, "");
    ASSERT_EQ(run.Picture.size(), QSize(900, 453));
    const QRect plot(81, 41, 800, 358);
    EXPECT_TRUE(Shows(run.Picture, plot, kWhite));
    EXPECT_TRUE(Shows(run.Picture, plot, kPurple));
    EXPECT_TRUE(Shows(run.Picture, plot, kTeal));
    EXPECT_EQ(run.Picture.pixelColor(80, 200), QColor(Qt::black));    // concentration axis
    EXPECT_EQ(run.Picture.pixelColor(500, 400), QColor(Qt::black));   // time axis
    EXPECT_TRUE(Shows(run.Picture, QRect(500, 30, 40, 16), kTeal));   // [1.547]
    EXPECT_TRUE(Shows(run.Picture, QRect(216, 30, 40, 16), kPurple)); // [0.227]
    EXPECT_TRUE(Shows(run.Picture, QRect(118, 30, 40, 16), kWhite));  // [0.227]
    EXPECT_TRUE(Shows(run.Picture, QRect(400, 430, 130, 14), QColor(Qt::black))); // K and Q
}

// The sweep's row for one temperature: k and q, as it prints them.
std::pair<std::string, std::string> SweepKAndQ(const std::vector<std::string>& values) {
    const std::string& t = values[3];
    const std::vector<std::string> words = {"--sweep", t + ":" + t + ":1", "--",
                                            values[0], values[1],          values[2]};
    const std::vector<std::string_view> args(words.begin(), words.end());
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(RunSimCommand(args, out, err, WritePlotPicture), 0) << err.str();
    std::istringstream rows(out.str());
    std::string row;
    std::getline(rows, row); // the header
    std::getline(rows, row);
    std::vector<std::string> columns;
    std::istringstream cells(row);
    for (std::string cell; std::getline(cells, cell, ',');) {
        columns.push_back(cell);
    }
    return {columns.at(4), columns.at(5)};
}

std::string TwoDecimals(const std::string& decimal) {
    if (decimal.empty()) {
        return {};
    }
    std::array<char, 64> text{};
    std::snprintf(text.data(), text.size(), "%.2Lf", std::stold(decimal));
    return text.data();
}

// The window's line after a run states the sweep's k and q for the same
// entries and temperature, to two decimals.
TEST(PlotPicture, EquilibriumLineStatesTheSweepsKAndQ) {
    for (const std::vector<std::string>& values : {std::vector<std::string>{"1", "1", "0", "350"},
                                                   {"0.5", "0.25", "0", "300"},
                                                   {"0.3", "0.2", "0.1", "250"},
                                                   {"0", "0", "2", "400"},
                                                   {"1", "0.5", "2", "440"}}) {
        const auto [k, q] = SweepKAndQ(values);
        TReactionState entered;
        ASSERT_FALSE(AcceptEntries({values[0], values[1], values[2], values[3]}, entered));
        const RunEnd end = RunModel(entered);
        EXPECT_EQ(EquilibriumLine(end.Final, "."),
                  values[3] + " \u00B0C   K = " + TwoDecimals(k) + "   Q = " + TwoDecimals(q))
            << values[3];
    }
}

TEST(PlotPicture, DefaultWidthIsTheDesignWidth) {
    const PictureRun run = Draw({"0.5", "0.5", "0", "300"});
    ASSERT_EQ(run.Status, 0) << run.Err;
    EXPECT_EQ(run.Picture.size(), QSize(640, 453));
}

TEST(PlotPicture, PlottingOverflowExitsThreeWithThePartialPlot) {
    const PictureRun run = Draw({"0", "0", "2", "450"});
    EXPECT_EQ(run.Status, 3);
    EXPECT_EQ(run.Err, "The concentration and temperature data you have entered cannot be "
                       "plotted as it causes a mathematical overflow error.\n");
    ASSERT_FALSE(run.Picture.isNull());
    EXPECT_FALSE(Shows(run.Picture, QRect(500, 30, 40, 16), kTeal)); // no final values
    EXPECT_FALSE(Shows(run.Picture, QRect(400, 430, 130, 14), QColor(Qt::black))); // nor K
}

TEST(PlotPicture, BadWidthOrScaleIsAUsageError) {
    const std::vector<std::vector<std::string>> bad = {
        {"--width", "99"},          {"--width", "0"},   {"--width", "wide"},
        {"--width", "9000"},        {"--scale", "0.5"}, {"--scale", "9"},
        {"--scale", "2x"},          {"--scale", ""},    {"--width", "5000", "--scale", "2"},
        {"--colours", "Projector"}, {"--colours", ""},  {"--colours", "design,projector"},
    };
    for (const auto& options : bad) {
        const PictureRun run = Draw({"1", "1", "0", "350"}, options);
        EXPECT_EQ(run.Status, 2) << options.back();
        EXPECT_TRUE(run.Picture.isNull()) << options.back();
    }
}

// Whether some 2 x 2 block of pixels, aligned as a magnified pixel would be,
// holds more than one colour: detail finer than a window pixel.
bool HasFinerDetail(const QImage& image, const QRect& area) {
    for (int y = area.top() & ~1; y < area.bottom(); y += 2) {
        for (int x = area.left() & ~1; x < area.right(); x += 2) {
            const QRgb corner = image.pixel(x, y);
            if (image.pixel(x + 1, y) != corner || image.pixel(x, y + 1) != corner ||
                image.pixel(x + 1, y + 1) != corner) {
                return true;
            }
        }
    }
    return false;
}

TEST(PlotPicture, ScaleTwoDrawsTextAndCurvesAtFullResolution) {
    const PictureRun once = Draw({"1", "1", "0", "350"}, {"--width", "900"});
    const PictureRun twice = Draw({"1", "1", "0", "350"}, {"--width", "900", "--scale", "2"});
    ASSERT_EQ(twice.Status, 0) << twice.Err;
    ASSERT_EQ(twice.Picture.size(), QSize(1800, 906));
    // Every place and rule stays in window pixels: the axes, 2 wide.
    EXPECT_EQ(twice.Picture.pixelColor(160, 400), QColor(Qt::black));  // x = 80
    EXPECT_EQ(twice.Picture.pixelColor(1000, 800), QColor(Qt::black)); // y = 400
    // Text, axis title, curves and final values carry detail that the
    // magnified picture of ratio 1 cannot have.
    const QImage magnified = once.Picture.scaled(once.Picture.size() * 2);
    struct Area {
        const char* Name;
        QRect Window; // in window pixels
    };
    for (const auto& [name, area] :
         {Area{"axis title", {7, 173, 11, 95}}, Area{"species header", {119, 9, 60, 20}},
          Area{"concentration labels", {30, 60, 45, 350}}, Area{"curves", {82, 42, 200, 356}},
          Area{"final values", {500, 30, 40, 16}}}) {
        const QRect device(area.topLeft() * 2, area.size() * 2);
        EXPECT_FALSE(HasFinerDetail(magnified, device)) << name;
        EXPECT_TRUE(HasFinerDetail(twice.Picture, device)) << name;
    }
}

TEST(PlotPicture, ScaleOneIsTheDefault) {
    const PictureRun plain = Draw({"0.3", "0.2", "0.1", "250"});
    const PictureRun scaled = Draw({"0.3", "0.2", "0.1", "250"}, {"--scale", "1"});
    ASSERT_EQ(scaled.Status, 0) << scaled.Err;
    EXPECT_EQ(scaled.Picture, plain.Picture);
}

} // namespace
} // namespace tavrolin
