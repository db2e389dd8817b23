#include "sim/SimCommand.h"

#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

namespace tavrolin {
namespace {

struct SimRun {
    int Status;
    std::vector<std::string> Lines;
    std::string Err;
};

SimRun RunSim(std::vector<std::string_view> args) {
    std::ostringstream out;
    std::ostringstream err;
    SimRun run{RunSimCommand(args, out, err), {}, err.str()};
    std::istringstream lines(out.str());
    for (std::string line; std::getline(lines, line);) {
        run.Lines.push_back(line);
    }
    return run;
}

std::vector<std::string> Fields(const std::string& row) {
    std::vector<std::string> fields;
    std::istringstream in(row);
    for (std::string field; std::getline(in, field, ',');) {
        fields.push_back(field);
    }
    return fields;
}

constexpr const char* kHeader = "step,seconds,h2,i2,hi,rate_forward,rate_reverse,status";
constexpr const char* kUsage =
    "usage: tavrolin-sim [--bytes] [--png FILE [--width W] [--scale S]] [--] H2 I2 HI TEMP\n";

TEST(SimCommand, CompleteRunWritesAStartRowAnd1200Steps) {
    const SimRun run = RunSim({"1", "1", "0", "350"});
    EXPECT_EQ(run.Status, 0);
    EXPECT_EQ(run.Err, "");
    ASSERT_EQ(run.Lines.size(), 1202U);
    EXPECT_EQ(run.Lines[0], kHeader);
    EXPECT_EQ(run.Lines[1], "0,0,1,1,0,0.001490390247,0,ok");
    const std::vector<std::string> last = Fields(run.Lines[1201]);
    ASSERT_EQ(last.size(), 8U);
    EXPECT_EQ(last[0], "1200");
    EXPECT_EQ(last[1], "72000");
    EXPECT_EQ(last[2], "0.2267106914");
    EXPECT_EQ(last[7], "ok");
}

TEST(SimCommand, BytesPrintsTheStoredBytes) {
    const SimRun run = RunSim({"--bytes", "1", "1", "0", "450"});
    ASSERT_GE(run.Lines.size(), 2U);
    EXPECT_EQ(run.Lines[1].substr(0, 30), "0,0,810000000000,810000000000,");
}

TEST(SimCommand, FailedStepEndsTheTableWithItsRow) {
    const SimRun run = RunSim({"1", "1", "0", "450"});
    EXPECT_EQ(run.Status, 0);
    ASSERT_EQ(run.Lines.size(), 8U);
    EXPECT_EQ(run.Lines[6].substr(run.Lines[6].size() - 3), ",ok");
    const std::vector<std::string> last = Fields(run.Lines[7]);
    ASSERT_EQ(last.size(), 8U);
    EXPECT_EQ(last[0], "6");
    EXPECT_EQ(last[1], "360");
    EXPECT_EQ(last[7], "failed");
    // The step failed storing the forward rate, so both rates are step 5's.
    EXPECT_EQ(last[5].substr(0, 7), "2.00779");
    EXPECT_EQ(last[5].substr(last[5].size() - 4), "e+34");
}

struct ProblemCase {
    const char* Name;
    std::vector<std::string_view> Args;
    std::string Err;
};

void PrintTo(const ProblemCase& c, std::ostream* os) {
    *os << c.Name;
}

class SimProblemTest : public testing::TestWithParam<ProblemCase> {};

TEST_P(SimProblemTest, ExitsTwoWithOneLineOnStandardError) {
    const SimRun run = RunSim(GetParam().Args);
    EXPECT_EQ(run.Status, 2);
    EXPECT_TRUE(run.Lines.empty());
    EXPECT_EQ(run.Err, GetParam().Err);
}

INSTANTIATE_TEST_SUITE_P(
    SimCommand, SimProblemTest,
    testing::Values(
        ProblemCase{"HydrogenRefused",
                    {"2", "1", "0", "350"},
                    "Hydrogen concentration must be between 1 and 0.0\n"},
        ProblemCase{"PresenceRefused",
                    {"0.5", "0", "0", "abc"},
                    "If you have no Hydrogen Iodide then you must have both Hydrogen and Iodine "
                    "present\n"},
        ProblemCase{"TemperatureRefused",
                    {"1", "1", "0", "20"},
                    "Temperature must be between 250 and 450 degrees C.\n"},
        ProblemCase{"NegativeValueAfterDoubleDash",
                    {"--", "-1", "1", "0", "350"},
                    "Hydrogen concentration must be between 1 and 0.0\n"},
        ProblemCase{
            "TooLargeForTheFormat", {"1e40", "1", "0", "350"}, "Floating point overflow.\n"},
        ProblemCase{"TooFewValues", {"1", "1", "0"}, kUsage},
        ProblemCase{"TooManyValues", {"1", "1", "0", "350", "7"}, kUsage},
        ProblemCase{"UnknownOption", {"--fast", "1", "1", "0", "350"}, kUsage},
        ProblemCase{"ScaleWithoutPng", {"--scale", "2", "1", "1", "0", "350"}, kUsage},
        ProblemCase{"DashValueWithoutDoubleDash", {"-0", "1", "1", "350"}, kUsage}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(SimCommand, DoubleDashLetsAValueStartWithMinus) {
    const SimRun run = RunSim({"--", "-0", "1", "1", "350"});
    EXPECT_EQ(run.Status, 0);
    ASSERT_EQ(run.Lines.size(), 1202U);
    EXPECT_EQ(run.Lines[1].substr(0, 8), "0,0,0,1,");
}

TEST(SimCommand, HelpPrintsUsageOnStandardOutput) {
    const SimRun run = RunSim({"--help"});
    EXPECT_EQ(run.Status, 0);
    ASSERT_FALSE(run.Lines.empty());
    EXPECT_EQ(run.Lines[0] + "\n", kUsage);
    EXPECT_EQ(run.Err, "");
}

} // namespace
} // namespace tavrolin
