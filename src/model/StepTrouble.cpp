// SPDX-License-Identifier: GPL-3.0-or-later
#include "StepTrouble.h"

#include "Equilibrium.h"
#include "Experiment.h"
#include "WorkingArithmetic.h"

namespace tavrolin {
namespace {

int SignOf(const SixByteReal& value) {
    const Working working = LoadSixByteReal(value);
    return working > Working{} ? 1 : working < Working{} ? -1 : 0;
}

} // namespace

void StepWatch::Saw(int step, const TReactionState& state) {
    if (!belowZero_ && AnyBelowZero(state)) {
        belowZero_ = StepTrouble{StepTrouble::Kind::BelowZero, run_, step, state};
    }
    // The pending change points the other way after each step: the step
    // went past the equilibrium.
    const int sign = SignOf(state.RateNet);
    if (sign != 0 && sign == -lastSign_) {
        if (!swing_) {
            swing_ = StepTrouble{StepTrouble::Kind::Swings, run_, step, state};
        }
    } else {
        swing_.reset();
    }
    lastSign_ = sign;
}

std::optional<StepTrouble> StepWatch::Trouble(const TReactionState& last, bool ended) const {
    if (belowZero_) {
        return belowZero_;
    }
    if (ended && swing_ && !AtEquilibrium(last)) {
        return swing_;
    }
    return std::nullopt;
}

} // namespace tavrolin
