// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "SixByteReal.h"

#include <cstdint>

namespace tavrolin {

// How one plotted step of 60 s is computed: as one Euler step of 60 s, the
// program's design, or as 60 steps of 1 s each. A 60-second step moves more
// than is present above about 417 C (concentrations below zero, then runaway);
// 1-second steps stay positive and settle on the same K over the whole range.
enum class StepLength : std::uint8_t { Sixty, One };

// H2 + I2 <=> 2 HI in a closed vessel: second-order forward and reverse rates,
// explicit Euler steps. Concentrations in mol/L, rates in mol/L per second,
// rate constants in L/(mol s).
//
// After InitReaction and after every successful StepReaction the rates and the
// pending change (RateForward ... HalfDeltaHI) belong to the concentrations now
// stored: they describe the step not yet applied.
struct TReactionState {
    // Written by the parameter entry; TempKelvin is the entered degrees + 273.
    SixByteReal H2Initial;
    SixByteReal I2Initial;
    SixByteReal HIInitial;
    SixByteReal TempKelvin;
    StepLength Steps = StepLength::Sixty; // chosen with the entries, kept for a whole experiment

    SixByteReal KForward;
    SixByteReal KReverse;
    SixByteReal ConcH2;
    SixByteReal ConcI2;
    SixByteReal ConcHI;
    SixByteReal RateForward;
    SixByteReal RateReverse;
    SixByteReal RateNet;
    SixByteReal DeltaHI;     // change of [HI] the next step applies
    SixByteReal HalfDeltaHI; // decrease of [H2] and of [I2] the next step applies
    std::int32_t ElapsedSeconds = 0;

    // Labelled iodine atoms, in mol/L of atoms, in I2 and in HI: zero unless
    // an experiment labels iodine (ApplyChange). InitReaction clears them;
    // each step carries them along the forward and reverse reactions.
    SixByteReal LabelI2;
    SixByteReal LabelHI;
};

// The program's one reaction record: the parameter window writes the entered
// values into it and the graph window runs the model on it.
extern TReactionState ReactionState;

// Sets up a run from the four entered values. With accepted inputs nothing in
// it can fail; it catches nothing.
void InitReaction(TReactionState& state);

// Advances by 60 s: one Euler step, or 60 of 1 s. On an arithmetic error in
// any of them it returns false and leaves the
// fields stored before the failing line with their new values, the rest as
// they were; ElapsedSeconds has then already advanced.
bool StepReaction(TReactionState& state) noexcept;

} // namespace tavrolin
