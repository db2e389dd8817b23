// SPDX-License-Identifier: GPL-3.0-or-later
#include "entry/ErrorText.h"

#include <gtest/gtest.h>

namespace tavrolin {
namespace {

TEST(ErrorText, AppendsAFullStopAfterCharactersAboveIt) {
    EXPECT_EQ(WithFullStop("Floating point overflow"), "Floating point overflow.");
    EXPECT_EQ(WithFullStop("Ends in a digit 7"), "Ends in a digit 7.");
    EXPECT_EQ(WithFullStop("Ends in a slash/"), "Ends in a slash/.");
    EXPECT_EQ(WithFullStop("Already stopped."), "Already stopped.");
    EXPECT_EQ(WithFullStop("Ends in a dash-"), "Ends in a dash-");
    EXPECT_EQ(WithFullStop("Question?"), "Question?.");
    EXPECT_EQ(WithFullStop(""), "");
}

} // namespace
} // namespace tavrolin
