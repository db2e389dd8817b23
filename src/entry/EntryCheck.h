// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "NumberReader.h"
#include "model/Reaction.h"
#include "model/Translatable.h"

#include <optional>
#include <string_view>

namespace tavrolin {

enum class EntryField { H2Conc, I2Conc, HIConc, Temp };

// The four texts of the parameter window, as typed.
struct EntryTexts {
    std::string_view H2Conc;
    std::string_view I2Conc;
    std::string_view HIConc;
    std::string_view Temp;
};

// The first rule a click broke: the box that gets the focus and the message.
struct EntryRefusal {
    EntryField Focus;
    std::string_view Message;
};

inline constexpr std::string_view kH2Message =
    Translatable("Entry", "Hydrogen concentration must be between 1 and 0.0");
inline constexpr std::string_view kI2Message =
    Translatable("Entry", "Iodine concentration must be between 1 and 0.0");
inline constexpr std::string_view kHIMessage =
    Translatable("Entry", "Hydrogen Iodide concentration must be between 2 and 0.0");
inline constexpr std::string_view kPresenceMessage = Translatable(
    "Entry", "If you have no Hydrogen Iodide then you must have both Hydrogen and Iodine present");
inline constexpr std::string_view kTempMessage =
    Translatable("Entry", "Temperature must be between 250 and 450 degrees C.");

// The messages are English; a front-end shows them in its language.

// Reads the boxes in the order H2, I2, HI, temperature, storing each value
// into its field of state before checking it, and stops at the first refusal.
// Comparisons use the stored, rounded values; bounds are inclusive. When all
// pass, TempKelvin holds the degrees + 273. A number too large for the
// six-byte format throws the overflow ArithmeticError from its store and
// leaves that field as it was.
std::optional<EntryRefusal> AcceptEntries(const EntryTexts& texts, TReactionState& state,
                                          DecimalMarks marks = DecimalMarks::Point);

} // namespace tavrolin
