// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "NumberReader.h"
#include "model/Change.h"
#include "model/Translatable.h"

#include <optional>
#include <string>
#include <string_view>

namespace tavrolin {

inline constexpr std::string_view kVolumeMessage =
    Translatable("Entry", "The volume factor must be between 0.25 and 4");
inline constexpr std::string_view kLabelMessage =
    Translatable("Entry", "The share of iodine to label must be above 0 and at most 1");
inline constexpr std::string_view kNoIodineMessage =
    Translatable("Entry", "There is no Iodine to label");
inline constexpr std::string_view kLabelledAlreadyMessage =
    Translatable("Entry", "Iodine is labelled only once in an experiment");
// The companion's and the links' own form, never shown in a window.
inline constexpr std::string_view kChangeFormMessage =
    "A change is H2, I2 or HI with + or - and an amount (H2+0.5), T= and a temperature "
    "(T=400), V= and a volume factor (V=0.5), or I*= and a share of iodine to label (I*=0.5)";

// A change read from its text, or the message that refuses it.
struct ChangeReading {
    std::optional<ReactionChange> Change;
    std::string Message; // when refused
};

// Reads the value of a change as the entry boxes are read, stores it in six
// bytes, and checks the stored value: an amount from 0 to 4 mol/L, a
// temperature from 250 to 450 degrees C, a factor from 0.25 to 4, bounds
// included. A number too large to store is out of range.
ChangeReading ReadChange(ChangeKind kind, Gas species, std::string_view text,
                         DecimalMarks marks = DecimalMarks::Point);

// Reads a change as the companion and links write it: H2, I2 or HI, then +
// or - and an amount; T= and a temperature; V= and a factor.
ChangeReading ParseChange(std::string_view text);

// Why the state a run ended in cannot take a change, in the entries' words.
std::string ChangeProblemMessage(ChangeProblem problem);
// A refused change's message: the problem's, or else the text of the
// arithmetic error that refused it, with the error box's full-stop rule.
std::string ChangeRefusalMessage(const std::optional<ChangeProblem>& problem,
                                 std::string_view arithmeticError);

} // namespace tavrolin
