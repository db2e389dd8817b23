// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/Reaction.h"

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

inline constexpr std::string_view kH2Message = "Hydrogen concentration must be between 1 and 0.0";
inline constexpr std::string_view kI2Message = "Iodine concentration must be between 1 and 0.0";
inline constexpr std::string_view kHIMessage =
    "Hydrogen Iodide concentration must be between 2 and 0.0";
inline constexpr std::string_view kPresenceMessage =
    "If you have no Hydrogen Iodide then you must have both Hydrogen and Iodine present";
inline constexpr std::string_view kTempMessage =
    "Temperature must be between 250 and 450 degrees C.";

// Reads the boxes in the order H2, I2, HI, temperature, storing each value
// into its field of state before checking it, and stops at the first refusal.
// Comparisons use the stored, rounded values; bounds are inclusive. When all
// pass, TempKelvin holds the degrees + 273. A number too large for the
// six-byte format throws the overflow ArithmeticError from its store and
// leaves that field as it was.
std::optional<EntryRefusal> AcceptEntries(const EntryTexts& texts, TReactionState& state);

} // namespace tavrolin
