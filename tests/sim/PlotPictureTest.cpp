#include "sim/SimCommand.h"

#include <QColor>
#include <QImage>
#include <QTemporaryDir>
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

PictureRun Draw(std::vector<std::string> values, const std::string& width = "") {
    const QTemporaryDir dir;
    const std::string file = dir.filePath(QStringLiteral("plot.png")).toStdString();
    std::vector<std::string> words = {"--png", file};
    if (!width.empty()) {
        words.insert(words.end(), {"--width", width});
    }
    words.emplace_back("--");
    words.insert(words.end(), values.begin(), values.end());
    const std::vector<std::string_view> args(words.begin(), words.end());
    std::ostringstream out;
    std::ostringstream err;
    const int status = RunSimCommand(args, out, err);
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
    const PictureRun run = Draw({"1", "1", "0", "350"}, "900");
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
}

TEST(PlotPicture, BadWidthIsAUsageError) {
    for (const std::string width : {"99", "0", "wide", "9000"}) {
        const PictureRun run = Draw({"1", "1", "0", "350"}, width);
        EXPECT_EQ(run.Status, 2) << width;
        EXPECT_TRUE(run.Picture.isNull()) << width;
    }
}

} // namespace
} // namespace tavrolin
