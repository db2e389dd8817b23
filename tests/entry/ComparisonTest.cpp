// SPDX-License-Identifier: GPL-3.0-or-later
#include "entry/Comparison.h"

#include <gtest/gtest.h>
#include <string>

namespace tavrolin {
namespace {

// A run to compare reads as its texts are written and is written back in
// the canonical form; what the entries or a change refuse is refused with
// their words.
TEST(ReadComparison, ReadsAndWritesBackOrRefusesWithTheEntriesWords) {
    const struct {
        const char* Text;
        const char* Canonical; // empty: refused
        const char* Message;
    } cases[] = {
        {"0/0/2/350", "0/0/2/350", ""},
        {"0.50/.5/1/350.0", "0.5/0.5/1/350", ""},
        {"1/1/0/350/H2+0.5/T=400", "1/1/0/350/H2+0.5/T=400", ""},
        {"1/1/0/440/steps=1", "1/1/0/440/steps=1", ""},
        {"1/1/0/350/T=400/steps=1", "1/1/0/350/T=400/steps=1", ""},
        // Each value written to read back to the same stored bytes.
        {"0.123456789012/1/0/350.123456789012/H2+0.123456789012",
         "0.123456789012/1/0/350.123456789/H2+0.123456789012", ""},
        {"0/0/2", "",
         "a run to compare is H2/I2/HI/TEMP, then its changes, each after a slash, "
         "then steps=1 for 1-second steps"},
        {"1/1/0/350/steps=1/T=400", "", ""},
        {"0/0/5/350", "", "Hydrogen Iodide concentration must be between 2 and 0.0"},
        {"0/0/2/350/HI+3", "",
         "HI+3: Hydrogen Iodide concentration after the change must be between 0 and 4"},
        {"1/1/0/350/X", "", ""},
        {"1/1/0/350/T=300/T=300/T=300/T=300/T=300/T=300/T=300/T=300/T=300", "",
         "a run to compare takes at most 8 changes"},
    };
    for (const auto& c : cases) {
        const ComparisonReading reading = ReadComparison(c.Text);
        if (*c.Canonical == '\0') {
            EXPECT_FALSE(reading.Run) << c.Text;
            if (*c.Message != '\0') {
                EXPECT_EQ(reading.Message, c.Message) << c.Text;
            }
        } else {
            ASSERT_TRUE(reading.Run) << c.Text << ": " << reading.Message;
            EXPECT_EQ(ComparisonText(*reading.Run), c.Canonical);
            const ComparisonReading again = ReadComparison(c.Canonical);
            ASSERT_TRUE(again.Run) << c.Canonical;
            EXPECT_EQ(again.Run->Entered.H2Initial, reading.Run->Entered.H2Initial);
            EXPECT_EQ(again.Run->Entered.TempKelvin, reading.Run->Entered.TempKelvin);
            EXPECT_EQ(again.Run->Changes, reading.Run->Changes);
            EXPECT_EQ(reading.Run->Entered.Steps == StepLength::One,
                      std::string_view(c.Canonical).ends_with("steps=1"));
        }
    }
}

} // namespace
} // namespace tavrolin
