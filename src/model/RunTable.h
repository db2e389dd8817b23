// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Experiment.h"
#include "Reaction.h"

#include <array>
#include <functional>
#include <ostream>
#include <string>

namespace tavrolin {

enum class TableValues {
    Decimal, // %.10Lg, whatever the locale
    Bytes,   // the six stored bytes in hex, least significant first
};

// A value as the table writes it in decimal: printf's %.10Lg, whatever the
// locale; with another separator for a text the user reads in theirs, or
// more significant digits for one that must read back (RoundTripDecimal).
std::string TableDecimal(Working value, std::string_view decimalSeparator = ".",
                         int significantDigits = 10);

// A stored value as the table writes it.
std::string TableValue(const SixByteReal& value, TableValues values);

struct RunEnd {
    TReactionState Final;       // after the last step, or after the step that failed
    bool Ok = true;             // false when a step failed
    bool WentBelowZero = false; // a step left a concentration below zero
};

// Sees the start (step 0, ok) and every step after it.
using RunRow = std::function<void(int step, const TReactionState& state, bool ok)>;

// Runs the model from the entered values: a start and up to 1200 steps of
// 60 s, ending early at the first step that fails. May throw the
// ArithmeticError of InitReaction.
RunEnd RunModel(TReactionState entered, const RunRow& row = {});

// The run of the model from the entered values as CSV: a header, a row for
// the start and one for each 60-second step, up to 1200 steps or the first
// step that fails, whose row ends the table. Columns: step, seconds, the
// three concentrations, the two rates, and "ok", "negative" (a concentration
// below zero) or "failed". Starting the
// run may throw the ArithmeticError of InitReaction.
void WriteRunTable(std::ostream& out, TReactionState entered, TableValues values);
// The same table as one string, for callers that keep no streams.
std::string RunTableText(TReactionState entered, TableValues values);

// An experiment's table: the runs one after another, steps and seconds
// numbered on, and after the last row of a run one row for the state after
// the change, with the same step and seconds and the change's text as its
// status. Without changes it is the run's table, byte for byte. Ends at a
// failed step or before a refused change.
std::string RunTableText(const Experiment& experiment, TableValues values);

// The entered H2, I2, HI and temperature (degrees C) in decimals that read
// back to them (RoundTripDecimal), with this decimal separator: every text
// that names a run's start writes them so.
std::array<std::string, 4> EnteredValues(const TReactionState& entered,
                                         std::string_view decimalSeparator = ".");

// The entered values as a file name without its suffix, in the table's
// decimals: "H2 1 I2 1 HI 0 at 350 C".
std::string RunName(const TReactionState& entered);
// With the experiment's changes after it, and its step where that is not the
// designed one: "H2 1 I2 1 HI 0 at 350 C, H2+0.5, 1-second steps".
std::string RunName(const Experiment& experiment);

} // namespace tavrolin
