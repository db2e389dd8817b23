// SPDX-License-Identifier: GPL-3.0-or-later
// The ranges the manual page tells a student are the ones the parameter
// window accepts: each documented bound is accepted and a step beyond it
// refused.
#include "entry/EntryCheck.h"
#include "support/DocumentedRange.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace tavrolin {
namespace {

using test::DocumentedRange;
using test::Range;

// The refusal, if any, when field alone holds text and the rest are valid.
std::optional<EntryRefusal> WithField(EntryField field, const std::string& text) {
    EntryTexts texts{"0.5", "0.5", "0.5", "350"};
    switch (field) {
    case EntryField::H2Conc:
        texts.H2Conc = text;
        break;
    case EntryField::I2Conc:
        texts.I2Conc = text;
        break;
    case EntryField::HIConc:
        texts.HIConc = text;
        break;
    case EntryField::Temp:
        texts.Temp = text;
        break;
    }
    TReactionState state;
    return AcceptEntries(texts, state);
}

void ExpectBoundsAccepted(EntryField field, const Range& range, const std::string& beyond) {
    EXPECT_FALSE(WithField(field, range.Low)) << range.Low;
    EXPECT_FALSE(WithField(field, range.High)) << range.High;
    const auto refused = WithField(field, beyond);
    ASSERT_TRUE(refused) << beyond;
    EXPECT_EQ(refused->Focus, field);
}

TEST(DocumentedRanges, ManualPageStatesWhatTheWindowAccepts) {
    const std::string page = test::ManualPageText("tavrolin1.1");
    ASSERT_FALSE(page.empty());
    const Range h2AndI2 = DocumentedRange(page, "H2 and I2 (mol/L");
    ExpectBoundsAccepted(EntryField::H2Conc, h2AndI2, h2AndI2.High + ".001");
    ExpectBoundsAccepted(EntryField::I2Conc, h2AndI2, h2AndI2.High + ".001");
    const Range hi = DocumentedRange(page, "HI (mol/L");
    ExpectBoundsAccepted(EntryField::HIConc, hi, hi.High + ".001");
    const Range temperature = DocumentedRange(page, "temperature (");
    ExpectBoundsAccepted(EntryField::Temp, temperature,
                         std::to_string(std::stoi(temperature.High) + 1));
    EXPECT_TRUE(WithField(EntryField::Temp, std::to_string(std::stoi(temperature.Low) - 1)));
}

} // namespace
} // namespace tavrolin
