// SPDX-License-Identifier: GPL-3.0-or-later
#include "plot/Frame.h"

#include "support/ByteText.h"
#include "support/RecordingCanvas.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace tavrolin {
namespace {

using test::RecordingCanvas;
using test::Stored;

constexpr Rgb kButtonFace{240, 240, 240};

struct Drawn {
    RecordingCanvas Window;
    RecordingCanvas Copy;
    TPlotState Plot;
    int Pumps = 0;
};

Drawn Draw(int width, long double yMax, const std::string& separator = ".") {
    Drawn drawn;
    drawn.Plot.YMax = Stored(yMax);
    FrameSetting setting;
    setting.OuterWidth = width;
    setting.ButtonFace = kButtonFace;
    setting.DecimalSeparator = separator;
    setting.ProcessMessages = [&drawn] { ++drawn.Pumps; };
    DrawFrame(drawn.Window, drawn.Copy, setting, drawn.Plot);
    return drawn;
}

// The x of every hour tick: black one-pixel lines from y = 405 to 400.
std::vector<int> HourTicks(const RecordingCanvas& canvas) {
    std::vector<int> xs;
    for (const auto& line : canvas.Lines()) {
        if (line.Y0 == 405 && line.Y1 == 400) {
            EXPECT_EQ(line.X0, line.X1);
            EXPECT_EQ(line.Color, kBlack);
            EXPECT_EQ(line.Width, 1);
            xs.push_back(line.X0);
        }
    }
    return xs;
}

TEST(DrawFrame, ConcentrationLabelsAndGridLines) {
    const Drawn drawn = Draw(1030, 1.0L);
    std::vector<std::pair<std::string, int>> labels;
    for (const auto& text : drawn.Window.Texts()) {
        if (text.X == 30) {
            labels.emplace_back(text.Value, text.Y);
            EXPECT_EQ(text.Font, (FontSpec{"Arial", 9, false, kBlack}));
            EXPECT_EQ(text.Fill, kButtonFace);
        }
    }
    const std::vector<std::pair<std::string, int>> expected = {
        {" 0.000", 390}, {" 0.100", 354}, {" 0.200", 318}, {" 0.300", 282}, {" 0.400", 246},
        {" 0.500", 210}, {" 0.600", 174}, {" 0.700", 138}, {" 0.800", 102}, {" 0.900", 66}};
    EXPECT_EQ(labels, expected);

    std::vector<int> grid;
    for (const auto& line : drawn.Window.Lines()) {
        if (line.X0 == 80 && line.X1 == 1010 && line.Y0 == line.Y1 && line.Y0 != 400) {
            EXPECT_EQ(line.Color, kGrey);
            EXPECT_EQ(line.Width, 1);
            EXPECT_EQ(line.Style, PenStyle::Dotted);
            grid.push_back(line.Y0);
        }
    }
    EXPECT_EQ(grid, (std::vector<int>{364, 328, 292, 256, 220, 184, 148, 112, 76}));
}

TEST(DrawFrame, LabelsFollowYMaxAndTheLocaleSeparator) {
    const Drawn drawn = Draw(640, 0.75L, ",");
    std::vector<std::string> labels;
    for (const auto& text : drawn.Window.Texts()) {
        if (text.X == 30) {
            labels.push_back(text.Value);
        }
    }
    ASSERT_EQ(labels.size(), 10U);
    EXPECT_EQ(labels[0], " 0,000");
    EXPECT_EQ(labels[1], " 0,075");
    EXPECT_EQ(labels[9], " 0,675");
    const Drawn four = Draw(640, 4.0L);
    EXPECT_EQ(four.Window.Texts()[9].Value, " 3.600");
}

TEST(DrawFrame, AxesAndPlotSize) {
    const Drawn drawn = Draw(1030, 1.0L);
    const auto lines = drawn.Window.Lines();
    ASSERT_GE(lines.size(), 2U);
    EXPECT_EQ(lines[0].X0, 80);
    EXPECT_EQ(lines[0].Y0, 400);
    EXPECT_EQ(lines[0].X1, 1010);
    EXPECT_EQ(lines[0].Width, 2);
    EXPECT_EQ(lines[0].Color, kBlack);
    EXPECT_EQ(lines[1].X1, 80);
    EXPECT_EQ(lines[1].Y1, 40);
    EXPECT_EQ(drawn.Plot.PlotWidth, 930);
    EXPECT_EQ(drawn.Plot.PlotHeight, 360);
}

struct HourCase {
    const char* Name;
    int Width;
    std::vector<int> Xs;
};

void PrintTo(const HourCase& c, std::ostream* os) {
    *os << c.Name;
}

class HourTest : public testing::TestWithParam<HourCase> {};

TEST_P(HourTest, TicksGridAndLabelsStandAtTheAccumulatedPositions) {
    const Drawn drawn = Draw(GetParam().Width, 1.0L);
    EXPECT_EQ(HourTicks(drawn.Window), GetParam().Xs);
    std::vector<int> labelled;
    int hour = 2;
    for (const auto& text : drawn.Window.Texts()) {
        if (text.Y == 408) {
            EXPECT_EQ(text.Value, std::to_string(hour));
            hour += 2;
            labelled.push_back(text.X);
        }
    }
    EXPECT_EQ(labelled, GetParam().Xs);
}

INSTANTIATE_TEST_SUITE_P(
    DrawFrame, HourTest,
    testing::Values(
        HourCase{"Width1030", 1030, {173, 266, 359, 452, 545, 638, 731, 824, 917}},
        HourCase{"Width806", 806, {151, 221, 292, 362, 433, 504, 574, 645, 715}},
        HourCase{"Width649HourTenRoundsUp", 649, {135, 190, 245, 300, 355, 409, 464, 519, 574}}),
    [](const auto& info) { return std::string(info.param.Name); });

// An experiment's time axis: a readable step of hours for two runs up to
// nine (the eighth change's 180 hours), its labels apart at 640 wide.
TEST(DrawFrame, AnExperimentsHoursStepSoTheirLabelsStandApart) {
    for (const auto& [runs, step] :
         {std::pair{2, 5}, std::pair{5, 10}, std::pair{6, 20}, std::pair{9, 20}}) {
        Drawn drawn;
        drawn.Plot.YMax = Stored(2.0L);
        drawn.Plot.Runs = runs;
        FrameSetting setting;
        DrawFrame(drawn.Window, drawn.Copy, setting, drawn.Plot);
        std::vector<int> hours;
        std::vector<int> xs;
        for (const auto& text : drawn.Window.Texts()) {
            if (text.Y == 408) {
                hours.push_back(std::stoi(text.Value));
                xs.push_back(text.X);
            }
        }
        ASSERT_EQ(hours.size(), static_cast<std::size_t>(20 * runs / step - 1)) << runs;
        for (std::size_t i = 0; i < hours.size(); ++i) {
            EXPECT_EQ(hours[i], step * static_cast<int>(i + 1)) << runs;
            if (i > 0) {
                EXPECT_GE(xs[i] - xs[i - 1], 40) << runs << " runs at " << hours[i];
            }
        }
    }
}

TEST(DrawFrame, SpeciesHeaderIsBalancedWithLoweredSubscripts) {
    const Drawn drawn = Draw(640, 1.0L);
    std::vector<std::tuple<std::string, int, int, int, Rgb>> header;
    for (const auto& text : drawn.Window.Texts()) {
        if (text.Y < 30) {
            header.emplace_back(text.Value, text.X, text.Y, text.Font.Points, text.Font.Color);
            EXPECT_EQ(text.Font.Name, "Arial");
            EXPECT_TRUE(text.Font.Bold);
        }
    }
    const std::vector<std::tuple<std::string, int, int, int, Rgb>> expected = {
        {"H  (g)", 119, 9, 10, kWhite},  {"2", 130, 16, 8, kWhite},
        {"I  (g)", 216, 9, 10, kPurple}, {"2", 220, 16, 8, kPurple},
        {"HI (g)", 500, 9, 10, kTeal},   {"2", 489, 9, 10, kTeal},
        {"+", 178, 9, 10, kBlack}};
    EXPECT_EQ(header, expected);
}

TEST(DrawFrame, CopyGetsTheSameMarksAfterBeingCleared) {
    const Drawn drawn = Draw(806, 1.0L);
    ASSERT_FALSE(drawn.Copy.Marks.empty());
    EXPECT_EQ(drawn.Copy.Marks.front().What, RecordingCanvas::Mark::Kind::Clear);
    EXPECT_EQ(drawn.Copy.Marks.front().Fill, kSilver); // the window canvas's fill before
    EXPECT_EQ(drawn.Copy.Marks.size(), drawn.Window.Marks.size() + 1);
    const auto windowLines = drawn.Window.Lines();
    const auto copyLines = drawn.Copy.Lines();
    ASSERT_EQ(windowLines.size(), copyLines.size());
    for (std::size_t i = 0; i < windowLines.size(); ++i) {
        EXPECT_EQ(windowLines[i].X1, copyLines[i].X1);
        EXPECT_EQ(windowLines[i].Y1, copyLines[i].Y1);
        EXPECT_EQ(windowLines[i].Color, copyLines[i].Color);
    }
    EXPECT_EQ(drawn.Window.Texts().size(), drawn.Copy.Texts().size());
}

TEST(DrawFrame, TitlesBitmapAndTheStateLeftForTheCurves) {
    Bitmap title{11, 95, std::vector<std::uint32_t>(std::size_t{11} * 95, 0xFFFFFF)};
    Drawn drawn;
    drawn.Plot.YMax = Stored(1.0L);
    FrameSetting setting;
    setting.AxisTitle = &title;
    setting.ProcessMessages = [&drawn] { ++drawn.Pumps; };
    DrawFrame(drawn.Window, drawn.Copy, setting, drawn.Plot);
    EXPECT_EQ(drawn.Pumps, 1);

    for (const RecordingCanvas* canvas : {&drawn.Window, &drawn.Copy}) {
        const auto texts = canvas->Texts();
        EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [](const auto& t) {
            return t.Value == "Time (hours)" && t.X == 287 && t.Y == 430;
        }));
        EXPECT_TRUE(std::any_of(canvas->Marks.begin(), canvas->Marks.end(), [](const auto& m) {
            return m.What == RecordingCanvas::Mark::Kind::Bitmap && m.X == 7 && m.Y == 173;
        }));
        EXPECT_EQ(canvas->PenColor(), kGrey);
        EXPECT_EQ(canvas->Style(), PenStyle::Dotted);
        EXPECT_EQ(canvas->PenWidth(), 2);
        EXPECT_EQ(canvas->Font(), (FontSpec{"Arial", 10, true, kBlack}));
        EXPECT_EQ(canvas->FillColor(), setting.ButtonFace);
    }
}

} // namespace
} // namespace tavrolin
