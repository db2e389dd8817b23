// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/Reaction.h"
#include "support/ByteText.h"

namespace tavrolin::test {

// The record as the parameter window leaves it for an accepted click.
inline TReactionState Entered(long double h2, long double i2, long double hi, int celsius,
                              StepLength steps = StepLength::Sixty) {
    TReactionState state;
    state.Steps = steps;
    state.H2Initial = Stored(h2);
    state.I2Initial = Stored(i2);
    state.HIInitial = Stored(hi);
    state.TempKelvin = Stored(celsius + 273.0L);
    return state;
}

// The same record after InitReaction.
inline TReactionState Started(long double h2, long double i2, long double hi, int celsius,
                              StepLength steps = StepLength::Sixty) {
    TReactionState state = Entered(h2, i2, hi, celsius, steps);
    InitReaction(state);
    return state;
}

} // namespace tavrolin::test
