// SPDX-License-Identifier: GPL-3.0-or-later
#include "entry/ChangeEntry.h"

#include "entry/EntryCheck.h"

#include <gtest/gtest.h>
#include <string>

namespace tavrolin {
namespace {

struct ParseCase {
    const char* Name;
    const char* Text;
    const char* Canonical; // empty: refused
    std::string Message;
};

void PrintTo(const ParseCase& c, std::ostream* os) {
    *os << c.Name;
}

class ParseChangeTest : public testing::TestWithParam<ParseCase> {};

TEST_P(ParseChangeTest, ReadsTheWrittenFormAsTheEntriesAreRead) {
    const ParseCase& c = GetParam();
    const ChangeReading reading = ParseChange(c.Text);
    if (*c.Canonical == '\0') {
        EXPECT_FALSE(reading.Change.has_value());
        EXPECT_EQ(reading.Message, c.Message);
    } else {
        ASSERT_TRUE(reading.Change.has_value()) << reading.Message;
        EXPECT_EQ(ChangeText(*reading.Change), c.Canonical);
    }
}

const std::string kAddH2 = "The amount of Hydrogen to add must be between 0 and 4";
const std::string kRemoveHI = "The amount of Hydrogen Iodide to remove must be between 0 and 4";
const std::string kForm(kChangeFormMessage);
const std::string kTemp(kTempMessage);
const std::string kVolume(kVolumeMessage);
const std::string kLabel(kLabelMessage);

INSTANTIATE_TEST_SUITE_P(
    ChangeEntry, ParseChangeTest,
    testing::Values(ParseCase{"AddTrailingZero", "H2+0.50", "H2+0.5", {}},
                    ParseCase{"Remove", "I2-0.2", "I2-0.2", {}},
                    ParseCase{"AddWhole", "HI+1", "HI+1", {}},
                    ParseCase{"Temperature", "T=400", "T=400", {}},
                    ParseCase{"TemperatureWithPoint", "T=400.0", "T=400", {}},
                    ParseCase{"Volume", "V=0.5", "V=0.5", {}},
                    ParseCase{"VolumeWithExponent", "V=5E-1", "V=0.5", {}},
                    ParseCase{"AmountBoundsIncluded", "H2+4", "H2+4", {}},
                    ParseCase{"ZeroAmount", "H2+0", "H2+0", {}},
                    ParseCase{"LeadingSpaceAsInTheBoxes", "H2+ .5", "H2+0.5", {}},
                    ParseCase{"AmountAboveFour", "H2+4.0000001", "", kAddH2},
                    ParseCase{"NegativeAmount", "H2+-0.5", "", kAddH2},
                    ParseCase{"CommaIsNotTheSeparator", "H2+0,5", "", kAddH2},
                    ParseCase{"AmountTooLargeToStore", "H2+1e40", "", kAddH2},
                    ParseCase{"NoAmount", "HI-", "", kRemoveHI},
                    ParseCase{"TemperatureBounds", "T=250", "T=250", {}},
                    ParseCase{"TemperatureAbove", "T=450.1", "", kTemp},
                    ParseCase{"TemperatureInKelvin", "T=673", "", kTemp},
                    ParseCase{"VolumeLowerBound", "V=0.25", "V=0.25", {}},
                    ParseCase{"VolumeUpperBound", "V=4", "V=4", {}},
                    ParseCase{"VolumeBelow", "V=0.2499999", "", kVolume},
                    ParseCase{"VolumeZero", "V=0", "", kVolume},
                    ParseCase{"LabelIodine", "I*=0.50", "I*=0.5", {}},
                    ParseCase{"LabelAllIodine", "I*=1", "I*=1", {}},
                    ParseCase{"LabelNoIodine", "I*=0", "", kLabel},
                    ParseCase{"LabelMoreThanAll", "I*=1.0000001", "", kLabel},
                    ParseCase{"LabelByAnAmount", "I*+0.5", "", kForm},
                    ParseCase{"LowerCaseSpecies", "h2+0.5", "", kForm},
                    ParseCase{"SetIsNoChange", "H2=0.5", "", kForm},
                    ParseCase{"UnknownSpecies", "O2+1", "", kForm},
                    ParseCase{"NoEqualsSign", "T400", "", kForm},
                    ParseCase{"Empty", "", "", kForm}),
    [](const testing::TestParamInfo<ParseCase>& info) { return info.param.Name; });

// A change is written so that, read again, it is stored in the same six
// bytes: ten figures where they do, as many more as it takes where they do
// not (twelve typed; forty that take I2 to exactly 0 after 1 1 0 350).
TEST(ChangeText, ReadsBackToTheSameStoredValue) {
    const struct {
        const char* Text;
        const char* Written;
    } cases[] = {
        {"H2+0.5", "H2+0.5"},
        {"T=351.123456789", "T=351.123456789"},
        {"H2+0.123456789012", "H2+0.123456789012"},
        {"I2-0.22671069139278188231401145458221435546875", "I2-0.2267106913928"},
        {"HI-0.9999999999999", "HI-1"},
        {"V=2.999999999999999999999999999999999999999", "V=3"},
        {"H2+1.23456789012345678901234567890123456789e-30", "H2+1.234567890124e-30"},
        {"HI+3.999999999999", "HI+4"},
    };
    for (const auto& c : cases) {
        const ChangeReading typed = ParseChange(c.Text);
        ASSERT_TRUE(typed.Change) << c.Text;
        const std::string written = ChangeText(*typed.Change);
        EXPECT_EQ(written, c.Written) << c.Text;
        const ChangeReading again = ParseChange(written);
        ASSERT_TRUE(again.Change) << written;
        EXPECT_EQ(again.Change->Value, typed.Change->Value) << c.Text;
    }
}

TEST(ReadChange, ReadsTheDialogsFieldsWithTheSameRules) {
    const ChangeReading removed = ReadChange(ChangeKind::Remove, Gas::I2, "0.2");
    ASSERT_TRUE(removed.Change.has_value());
    EXPECT_EQ(ChangeText(*removed.Change), "I2-0.2");
    EXPECT_EQ(ReadChange(ChangeKind::Temperature, Gas::H2, "abc").Message, kTempMessage);
    EXPECT_EQ(ReadChange(ChangeKind::Add, Gas::I2, "").Message,
              "The amount of Iodine to add must be between 0 and 4");
}

TEST(ChangeProblemMessage, NamesTheGasOrThePresenceRule) {
    EXPECT_EQ(ChangeProblemMessage(ChangeProblem::H2OutOfRange),
              "Hydrogen concentration after the change must be between 0 and 4");
    EXPECT_EQ(ChangeProblemMessage(ChangeProblem::HIOutOfRange),
              "Hydrogen Iodide concentration after the change must be between 0 and 4");
    EXPECT_EQ(ChangeProblemMessage(ChangeProblem::NothingReacts), kPresenceMessage);
}

} // namespace
} // namespace tavrolin
