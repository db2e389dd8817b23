// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Reaction.h"

#include <optional>
#include <string>
#include <string_view>

namespace tavrolin {

enum class Gas { H2, I2, HI };

// A gas's formula as the program writes it: "H2", "I2", "HI".
std::string_view Formula(Gas gas);

// A gas's stored concentration in a state.
const SixByteReal& ConcentrationOf(const TReactionState& state, Gas gas);

enum class ChangeKind {
    Add,         // an amount of one gas, mol/L
    Remove,      // an amount of one gas, mol/L
    Temperature, // a new temperature, degrees C
    Volume,      // the volume times a factor: every concentration divided by it
    LabelIodine, // a share (0 to 1) of the iodine atoms now in I2 labelled
};

// One change made to the vessel between two runs of an experiment. Value is
// the amount, temperature or factor as stored from its text, as the entries
// are stored.
struct ReactionChange {
    ChangeKind Kind = ChangeKind::Add;
    Gas Species = Gas::H2; // for Add and Remove
    SixByteReal Value;

    friend bool operator==(const ReactionChange&, const ReactionChange&) = default;
};

// Why a change cannot be made to the state a run ended in.
enum class ChangeProblem {
    H2OutOfRange, // [H2] after the change below 0 or above 4 mol/L
    I2OutOfRange,
    HIOutOfRange,
    NothingReacts,   // no HI left, and no H2 or no I2: neither rate could start
    NoIodine,        // iodine to label, and no I2 to label it in
    LabelledAlready, // iodine labelled twice in one experiment
};

// The concentrations a change may leave, inclusive.
inline constexpr long double kLeastConcentration = 0.0L;
inline constexpr long double kMostConcentration = 4.0L;

// The change in the one form every front-end writes: the species, T or V,
// then +, - or =, then the stored value in a decimal that reads back to it
// (RoundTripDecimal): "H2+0.5", "I2-0.2", "T=400", "V=0.5"; iodine
// labelled, "I*=0.5".
std::string ChangeText(const ReactionChange& change);

// The short label at the change's marker on the plot, numbers with the
// given decimal separator: "+0.5 H2", "-0.2 I2", "400 °C", "V ×0.5",
// "I* 0.5".
std::string ChangeLabel(const ReactionChange& change, std::string_view decimalSeparator);

// Whether a state has I2 whose iodine can be labelled.
bool HasIodineToLabel(const TReactionState& state);

// The state the next run starts from: the concentrations the previous run
// ended with, changed, at the (new) temperature, set up by InitReaction, with
// the elapsed time running on. Each changed concentration is the stored one
// plus or minus the amount, or divided by the factor, computed in the
// working format and stored; a temperature is stored as degrees + 273.
// Labelled iodine goes on with the atoms: labelling a share f makes
// LabelI2 (ConcI2 x 2) x f and LabelHI 0; a gas added comes unlabelled; a
// gas removed keeps its labelled share, LabelX (LabelX x new) / old (0
// where nothing is left); a new volume divides both labels by its factor.
// Refused, with next untouched, where a changed concentration would leave 0
// to 4 mol/L, nothing could react, or there is no I2 to label.
std::optional<ChangeProblem> ApplyChange(const TReactionState& ended, const ReactionChange& change,
                                         TReactionState& next);

} // namespace tavrolin
