// SPDX-License-Identifier: GPL-3.0-or-later
// The picture's size ranges that the manual page and --help state are the
// ones the command line accepts: each bound is taken, a step beyond refused.
#include "sim/SimArguments.h"
#include "sim/SimCommand.h"
#include "support/DocumentedRange.h"

#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

namespace tavrolin {
namespace {

std::string HelpText() {
    std::ostringstream out;
    std::ostringstream err;
    const std::vector<std::string_view> args = {"--help"};
    RunSimCommand(args, out, err);
    return out.str();
}

// The problem, if any, with option set to value on a picture run.
std::string ProblemWith(const std::string& option, const std::string& value) {
    const std::vector<std::string_view> args = {"--png", "a.png", option, value,
                                                "1",     "1",     "0",    "350"};
    return ParseSimArguments(args).Problem;
}

void ExpectRangeHeld(const std::string& option, const test::Range& range, const std::string& below,
                     const std::string& above) {
    EXPECT_EQ(ProblemWith(option, range.Low), "") << option << ' ' << range.Low;
    EXPECT_EQ(ProblemWith(option, range.High), "") << option << ' ' << range.High;
    EXPECT_NE(ProblemWith(option, below), "") << option << ' ' << below;
    EXPECT_NE(ProblemWith(option, above), "") << option << ' ' << above;
}

std::string Plus(const std::string& whole, int step) {
    return std::to_string(std::stoi(whole) + step);
}

// Where each option's paragraph starts, in the page's source and in --help.
struct Statement {
    std::string Text;
    std::string Width;
    std::string Scale;
};

TEST(DocumentedRanges, ManualPageAndHelpStateWhatTheCommandLineAccepts) {
    const Statement page{test::ManualPageText("tavrolin-sim.1"), R"(.BI \-\-width)",
                         R"(.BI \-\-scale)"};
    const Statement help{HelpText(), "  --width W", "  --scale S"};
    for (const Statement& statement : {page, help}) {
        ASSERT_FALSE(statement.Text.empty());
        const test::Range width = test::DocumentedRange(statement.Text, statement.Width);
        ExpectRangeHeld("--width", width, Plus(width.Low, -1), Plus(width.High, 1));
        const test::Range scale = test::DocumentedRange(statement.Text, statement.Scale);
        ExpectRangeHeld("--scale", scale, Plus(scale.Low, -1) + ".99", scale.High + ".01");
    }
}

} // namespace
} // namespace tavrolin
