// SPDX-License-Identifier: GPL-3.0-or-later
#include "sim/SimCommand.h"

#include "entry/EntryCheck.h"
#include "model/RunTable.h"
#include "model/SixByteReal.h"
#include "sim/SimArguments.h"
#include "sim/Sweep.h"
#include "support/ByteText.h"

#include <cstdint>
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
    // Every step before it drove the concentrations below zero.
    EXPECT_EQ(run.Lines[6].substr(run.Lines[6].size() - 9), ",negative");
    const std::vector<std::string> last = Fields(run.Lines[7]);
    ASSERT_EQ(last.size(), 8U);
    EXPECT_EQ(last[0], "6");
    EXPECT_EQ(last[1], "360");
    EXPECT_EQ(last[7], "failed");
    // The step failed storing the forward rate, so both rates are step 5's.
    EXPECT_EQ(last[5].substr(0, 7), "2.00779");
    EXPECT_EQ(last[5].substr(last[5].size() - 4), "e+34");
}

// The browser edition keeps no streams: its table must be the companion's,
// byte for byte, whole and ended by a failed step alike.
// The size a picture is asked for, as the picture writer receives it.
struct SizeCase {
    const char* Name;
    std::vector<std::string_view> Options;
    int Width;
    double Scale;
};

void PrintTo(const SizeCase& c, std::ostream* os) {
    *os << c.Name;
}

class PictureSizeTest : public testing::TestWithParam<SizeCase> {};

TEST_P(PictureSizeTest, IsReadAsTheDecimalNumberMeant) {
    int width = 0;
    double scale = 0;
    const PictureWriter writer = [&](const Experiment&, const PictureSetting& setting,
                                     const std::string&) {
        width = setting.Width;
        scale = setting.Scale;
        return PictureResult{PictureOutcome::Finished, {}};
    };
    std::vector<std::string_view> args = {"--png", "a.png"};
    args.insert(args.end(), GetParam().Options.begin(), GetParam().Options.end());
    args.insert(args.end(), {"1", "1", "0", "350"});
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(RunSimCommand(args, out, err, writer), 0) << err.str();
    EXPECT_EQ(width, GetParam().Width);
    EXPECT_EQ(scale, GetParam().Scale);
}

INSTANTIATE_TEST_SUITE_P(
    SimCommand, PictureSizeTest,
    testing::Values(SizeCase{"Defaults", {}, 640, 1.0},
                    SizeCase{"LeadingZeroIsNotOctal", {"--width", "0640"}, 640, 1.0},
                    SizeCase{
                        "ManyLeadingZeros", {"--width", "000000000000000000001000"}, 1000, 1.0},
                    SizeCase{"PlusSign", {"--width", "+640"}, 640, 1.0},
                    SizeCase{"SpacesAround", {"--width", " 800 "}, 800, 1.0},
                    SizeCase{"FractionalScale", {"--scale", "2.5"}, 640, 2.5},
                    SizeCase{"ScaleWithLeadingZero", {"--scale", "01.5"}, 640, 1.5},
                    SizeCase{"ScaleWithExponent", {"--scale", "2e0"}, 640, 2.0}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(SimCommand, TableTextIsWhatTheCompanionWrites) {
    for (const std::vector<std::string_view>& values :
         {std::vector<std::string_view>{"1", "1", "0", "350"},
          {"1", "1", "0", "450"},
          {"0", "0", "2", "250"}}) {
        TReactionState entered;
        ASSERT_FALSE(AcceptEntries({values[0], values[1], values[2], values[3]}, entered));
        std::ostringstream out;
        std::ostringstream err;
        ASSERT_EQ(RunSimCommand(values, out, err), 0);
        EXPECT_EQ(RunTableText(entered, TableValues::Decimal), out.str());
    }
}

struct ProblemCase {
    const char* Name;
    std::vector<std::string_view> Args;
    std::string Err;
};

void PrintTo(const ProblemCase& c, std::ostream* os) {
    *os << c.Name;
}

class SimRefusalTest : public testing::TestWithParam<ProblemCase> {};

// A refused entry: the parameter window's message alone.
TEST_P(SimRefusalTest, ExitsTwoWithTheWindowsMessage) {
    const SimRun run = RunSim(GetParam().Args);
    EXPECT_EQ(run.Status, 2);
    EXPECT_TRUE(run.Lines.empty());
    EXPECT_EQ(run.Err, GetParam().Err + "\n");
}

INSTANTIATE_TEST_SUITE_P(
    SimCommand, SimRefusalTest,
    testing::Values(
        ProblemCase{"HydrogenRefused",
                    {"2", "1", "0", "350"},
                    "Hydrogen concentration must be between 1 and 0.0"},
        ProblemCase{"PresenceRefused",
                    {"0.5", "0", "0", "abc"},
                    "If you have no Hydrogen Iodide then you must have both Hydrogen and Iodine "
                    "present"},
        ProblemCase{"TemperatureRefused",
                    {"1", "1", "0", "20"},
                    "Temperature must be between 250 and 450 degrees C."},
        ProblemCase{"NegativeValueAfterDoubleDash",
                    {"--", "-1", "1", "0", "350"},
                    "Hydrogen concentration must be between 1 and 0.0"},
        ProblemCase{"NegativeValueWithoutDoubleDash",
                    {"-1", "1", "0", "350"},
                    "Hydrogen concentration must be between 1 and 0.0"},
        ProblemCase{"TooLargeForTheFormat", {"1e40", "1", "0", "350"}, "Floating point overflow."},
        ProblemCase{"SweepRefusesItsFirstBadTemperature",
                    {"--sweep", "200:300:50", "1", "1", "0"},
                    "Temperature must be between 250 and 450 degrees C."},
        ProblemCase{"SweepRefusesTheConcentrations",
                    {"--sweep", "250:300:50", "2", "1", "0"},
                    "Hydrogen concentration must be between 1 and 0.0"}),
    [](const auto& info) { return std::string(info.param.Name); });

class SimCommandLineTest : public testing::TestWithParam<ProblemCase> {};

// A bad command line: what is wrong in one line, then the usage.
TEST_P(SimCommandLineTest, ExitsTwoWithTheReasonAndTheUsage) {
    const SimRun run = RunSim(GetParam().Args);
    EXPECT_EQ(run.Status, 2);
    EXPECT_TRUE(run.Lines.empty());
    EXPECT_EQ(run.Err, "tavrolin-sim: " + GetParam().Err + "\n" + std::string(kSimUsage) + "\n");
}

INSTANTIATE_TEST_SUITE_P(
    SimCommand, SimCommandLineTest,
    testing::Values(
        ProblemCase{
            "TooFewValues", {"1", "1", "0"}, "four values are needed (H2 I2 HI TEMP), got 3"},
        ProblemCase{"TooManyValues",
                    {"1", "1", "0", "350", "7"},
                    "four values are needed (H2 I2 HI TEMP), got 5"},
        ProblemCase{"UnknownOption",
                    {"--fast", "1", "1", "0", "350"},
                    "The following argument was not expected: --fast"},
        ProblemCase{
            "MissingPngFile", {"1", "1", "0", "350", "--png"}, "--png: 1 required FILE missing"},
        ProblemCase{
            "EmptyPngFile", {"--png", "", "1", "1", "0", "350"}, "--png: the value is empty"},
        ProblemCase{"WidthNotANumber",
                    {"--png", "a.png", "--width", "wide", "1", "1", "0", "350"},
                    "--width: Value wide is not a whole decimal number"},
        // Values are decimal as a user means them: no octal, hexadecimal,
        // fractional width, and no scale that is not a finite number.
        ProblemCase{"WidthHexadecimal",
                    {"--png", "a.png", "--width", "0x280", "1", "1", "0", "350"},
                    "--width: Value 0x280 is not a whole decimal number"},
        ProblemCase{"WidthWithAFraction",
                    {"--png", "a.png", "--width", "640.0", "1", "1", "0", "350"},
                    "--width: Value 640.0 is not a whole decimal number"},
        ProblemCase{"ScaleNotANumber",
                    {"--png", "a.png", "--scale", "nan", "1", "1", "0", "350"},
                    "--scale: Value nan is not a decimal number"},
        ProblemCase{"ScaleNotANumberCapitals",
                    {"--png", "a.png", "--scale", "NaN", "1", "1", "0", "350"},
                    "--scale: Value NaN is not a decimal number"},
        ProblemCase{"ScaleNegativeNotANumber",
                    {"--png", "a.png", "--width", "300", "--scale", "-nan", "1", "1", "0", "350"},
                    "--scale: Value -nan is not a decimal number"},
        ProblemCase{"ScaleNotANumberWithPayload",
                    {"--png", "a.png", "--scale", "nan(0x1)", "1", "1", "0", "350"},
                    "--scale: Value nan(0x1) is not a decimal number"},
        ProblemCase{"ScaleInfinite",
                    {"--png", "a.png", "--scale", "inf", "1", "1", "0", "350"},
                    "--scale: Value inf is not a decimal number"},
        ProblemCase{"ScaleHexadecimal",
                    {"--png", "a.png", "--scale", "0x2", "1", "1", "0", "350"},
                    "--scale: Value 0x2 is not a decimal number"},
        ProblemCase{"WidthTooSmall",
                    {"--png", "a.png", "--width", "199", "1", "1", "0", "350"},
                    "--width: Value 199 not in range 200 to 8192"},
        ProblemCase{
            "ScaleWithoutPng", {"--scale", "2", "1", "1", "0", "350"}, "--scale requires --png"},
        ProblemCase{"PictureTooWide",
                    {"--png", "a.png", "--width", "5000", "--scale", "2", "1", "1", "0", "350"},
                    "--width 5000 times --scale 2 is wider than 8192 pixels"},
        // Control characters in a value are written as escapes: one line,
        // nothing for the terminal to act on.
        ProblemCase{"WidthWithANewline",
                    {"--png", "a.png", "--width", "640\n", "1", "1", "0", "350"},
                    "--width: Value 640\\n is not a whole decimal number"},
        ProblemCase{"OptionWithAnEscapeSequence",
                    {"--fast\x1b[2J\r", "1", "1", "0", "350"},
                    "The following argument was not expected: --fast\\x1b[2J\\r"},
        ProblemCase{"WidthWithAC1Control",
                    // "6", U+009B, "40", DEL: the digits as escapes, which a
                    // hex escape would otherwise swallow.
                    {"--png", "a.png", "--width", "6\xc2\x9b\x34\x30\x7f", "1", "1", "0", "350"},
                    "--width: Value 6\\xc2\\x9b40\\x7f is not a whole decimal number"},
        ProblemCase{"SweepWithATab",
                    {"--sweep", "250:300\t:50", "1", "1", "0"},
                    "--sweep wants FROM:TO:STEP, three decimal numbers with at most 6 digits "
                    "before the point and 6 after, got \"250:300\\t:50\""},
        ProblemCase{"SweepWithPng",
                    {"--png", "a.png", "--sweep", "250:300:10", "1", "1", "0"},
                    "--png excludes --sweep"},
        ProblemCase{"SweepWithFourValues",
                    {"--sweep", "250:300:10", "1", "1", "0", "350"},
                    "--sweep takes three values (H2 I2 HI), got 4"},
        ProblemCase{"SweepNotARange",
                    {"--sweep", "250-300", "1", "1", "0"},
                    "--sweep wants FROM:TO:STEP, three decimal numbers with at most 6 digits "
                    "before the point and 6 after, got \"250-300\""},
        // Bounds that once overflowed 64-bit integers, or looped for ever.
        ProblemCase{"SweepHugeStepNearTheLimit",
                    {"--sweep", "9223372036854:9223372036854:9999999.999999", "1", "1", "0"},
                    "--sweep wants FROM:TO:STEP, three decimal numbers with at most 6 digits "
                    "before the point and 6 after, got "
                    "\"9223372036854:9223372036854:9999999.999999\""},
        ProblemCase{"SweepHugeBoundsTinyStep",
                    {"--sweep", "9999999999999:9999999999999:0.000001", "1", "1", "0"},
                    "--sweep wants FROM:TO:STEP, three decimal numbers with at most 6 digits "
                    "before the point and 6 after, got \"9999999999999:9999999999999:0.000001\""},
        ProblemCase{"SweepHugeNegativeFrom",
                    {"--sweep", "-9223372036854:9223372036854:0.000001", "1", "1", "0"},
                    "--sweep wants FROM:TO:STEP, three decimal numbers with at most 6 digits "
                    "before the point and 6 after, got "
                    "\"-9223372036854:9223372036854:0.000001\""},
        ProblemCase{"SweepSevenDigits",
                    {"--sweep", "250:1000000:1", "1", "1", "0"},
                    "--sweep wants FROM:TO:STEP, three decimal numbers with at most 6 digits "
                    "before the point and 6 after, got \"250:1000000:1\""},
        ProblemCase{"SweepWidestBoundsTooMany",
                    {"--sweep", "-999999.999999:999999.999999:0.000001", "1", "1", "0"},
                    "--sweep would run more than 10000 temperatures"},
        ProblemCase{"SweepBackwards",
                    {"--sweep", "300:250:10", "1", "1", "0"},
                    "--sweep needs STEP above 0 and TO not below FROM"},
        ProblemCase{"SweepZeroStep",
                    {"--sweep", "250:300:0", "1", "1", "0"},
                    "--sweep needs STEP above 0 and TO not below FROM"},
        ProblemCase{"SweepTooLong",
                    {"--sweep", "250:450:0.001", "1", "1", "0"},
                    "--sweep would run more than 10000 temperatures"}),
    [](const auto& info) { return std::string(info.param.Name); });

// The sweep's rows: each temperature's final state exactly as the last row of
// its single run, k and q from it, and the status.
class SweepTest : public testing::Test {
protected:
    static std::vector<std::string> LastRow(const std::vector<std::string_view>& args) {
        const SimRun run = RunSim(args);
        return Fields(run.Lines.back());
    }

    // Six stored bytes, as --bytes prints them, loaded into the working format.
    static Working Loaded(const std::string& hex) { return LoadSixByteReal(test::FromHex(hex)); }
};

TEST_F(SweepTest, RowsAreTheLastRowsOfSingleRuns) {
    for (const bool bytes : {false, true}) {
        std::vector<std::string_view> args = {"--sweep", "250:450:25", "--", "1", "1", "0.5"};
        if (bytes) {
            args.insert(args.begin(), "--bytes");
        }
        const SimRun sweep = RunSim(args);
        ASSERT_EQ(sweep.Status, 0) << sweep.Err;
        ASSERT_EQ(sweep.Lines.size(), 10U);
        EXPECT_EQ(sweep.Lines[0], "temperature,h2,i2,hi,k,q,status");
        for (std::size_t i = 1; i < sweep.Lines.size(); ++i) {
            const std::vector<std::string> row = Fields(sweep.Lines[i]);
            ASSERT_GE(row.size(), 6U);
            const std::string temperature = std::to_string(250 + 25 * (i - 1));
            EXPECT_EQ(row[0], temperature);
            std::vector<std::string_view> single = {"1", "1", "0.5", temperature};
            if (bytes) {
                single.insert(single.begin(), "--bytes");
            }
            const std::vector<std::string> last = LastRow(single);
            EXPECT_EQ(std::vector<std::string>(row.begin() + 1, row.begin() + 4),
                      std::vector<std::string>(last.begin() + 2, last.begin() + 5))
                << temperature;
            // failed, or negative where any step went below zero (425 C,
            // which then settles), or ok
            EXPECT_EQ(row.back(), temperature == "425" ? "negative" : last.back()) << temperature;
        }
    }
}

TEST_F(SweepTest, QuotientIsOfTheFinalStoredValuesAndMeetsKAtEquilibrium) {
    const SimRun sweep = RunSim({"--bytes", "--sweep", "350:400:25", "1", "1", "0"});
    ASSERT_EQ(sweep.Lines.size(), 4U);
    for (std::size_t i = 1; i < sweep.Lines.size(); ++i) {
        const std::vector<std::string> row = Fields(sweep.Lines[i]);
        ASSERT_EQ(row.size(), 7U);
        const Working h2 = Loaded(row[1]);
        const Working i2 = Loaded(row[2]);
        const Working hi = Loaded(row[3]);
        EXPECT_EQ(row[5], TableDecimal((hi * hi) / (h2 * i2)));
        // Twenty hours bring every one of these to equilibrium.
        EXPECT_EQ(row[4].substr(0, 8), row[5].substr(0, 8)) << row[0];
        EXPECT_EQ(row[6], "ok");
    }
}

TEST_F(SweepTest, KDependsOnTheTemperatureOnly) {
    const SimRun one = RunSim({"--sweep", "250:450:100", "1", "1", "0"});
    const SimRun other = RunSim({"--sweep", "250:450:100", "0", "0", "2"});
    ASSERT_EQ(one.Lines.size(), 4U);
    ASSERT_EQ(other.Lines.size(), 4U);
    double previous = 1e300;
    for (std::size_t i = 1; i < one.Lines.size(); ++i) {
        const std::string k = Fields(one.Lines[i])[4];
        EXPECT_EQ(k, Fields(other.Lines[i])[4]);
        EXPECT_LT(std::stod(k), previous); // the forward reaction gives out heat
        previous = std::stod(k);
    }
    EXPECT_EQ(Fields(one.Lines[1])[4], "80.87233825");
}

TEST_F(SweepTest, FailedRunHasNoQuotient) {
    const SimRun sweep = RunSim({"--sweep", "425:450:25", "1", "1", "0"});
    ASSERT_EQ(sweep.Status, 0);
    ASSERT_EQ(sweep.Lines.size(), 3U);
    const std::vector<std::string> failed = Fields(sweep.Lines[2] + ",");
    ASSERT_EQ(failed.size(), 7U);
    EXPECT_EQ(failed[0], "450");
    EXPECT_EQ(failed[1].front(), '-'); // a runaway: the concentrations went below zero
    EXPECT_EQ(failed[5], "");
    EXPECT_EQ(failed[6], "failed");
}

TEST_F(SweepTest, DecimalStepsGiveExactTemperatureTexts) {
    std::string problem;
    const auto temperatures = SweepTemperatures("250:250.3:0.1", problem);
    ASSERT_TRUE(temperatures) << problem;
    EXPECT_EQ(*temperatures, (std::vector<std::string>{"250", "250.1", "250.2", "250.3"}));
    const auto uneven = SweepTemperatures("250.25:251:0.5", problem);
    ASSERT_TRUE(uneven) << problem;
    EXPECT_EQ(*uneven, (std::vector<std::string>{"250.25", "250.75"}));
    const auto negative = SweepTemperatures("-1:0.5:0.5", problem);
    ASSERT_TRUE(negative) << problem;
    EXPECT_EQ(*negative, (std::vector<std::string>{"-1", "-0.5", "0", "0.5"}));
}

TEST(SimCommand, VersionPrintsTheRelease) {
    const SimRun run = RunSim({"--version"});
    EXPECT_EQ(run.Status, 0);
    ASSERT_EQ(run.Lines.size(), 1U);
    EXPECT_EQ(run.Lines[0].rfind("tavrolin-sim ", 0), 0U);
}

TEST(SimCommand, DoubleDashLetsAValueStartWithMinus) {
    const SimRun run = RunSim({"--", "-0", "1", "1", "350"});
    EXPECT_EQ(run.Status, 0);
    ASSERT_EQ(run.Lines.size(), 1202U);
    EXPECT_EQ(run.Lines[1].substr(0, 8), "0,0,0,1,");
}

TEST(SimCommand, HelpPrintsUsageOnStandardOutput) {
    const SimRun run = RunSim({"--help"});
    EXPECT_EQ(run.Status, 0);
    std::string start;
    for (const std::string& line : run.Lines) {
        start += (start.empty() ? "" : "\n") + line;
        if (start.size() >= kSimUsage.size()) {
            break;
        }
    }
    EXPECT_EQ(start, kSimUsage);
    EXPECT_EQ(run.Err, "");
}

} // namespace
} // namespace tavrolin
