// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Reaction.h"

#include <optional>

namespace tavrolin {

// Where a run's steps were too long for the chemistry: a step left a
// concentration below zero, or the steps swing across the equilibrium each
// time to the run's end without settling on it (a sustained overshoot of the
// explicit step, which ends with Q far from K).
struct StepTrouble {
    enum class Kind { BelowZero, Swings };
    Kind What = Kind::BelowZero;
    int Run = 0;          // 0 for the first run of an experiment
    int Step = 0;         // numbered on across runs; the first below zero, or where the swing began
    TReactionState State; // after that step
};

// Watches the steps of one run and tells its trouble at the end.
class StepWatch {
public:
    explicit StepWatch(int run) : run_(run) {}

    // Each step made, in turn.
    void Saw(int step, const TReactionState& state);
    // The run's trouble: the first step below zero; else, where the run
    // ended whole (ended says so), a swing that lasted to its end, unless
    // Q is within 1 % of K there.
    [[nodiscard]] std::optional<StepTrouble> Trouble(const TReactionState& last, bool ended) const;

private:
    int run_;
    std::optional<StepTrouble> belowZero_;
    std::optional<StepTrouble> swing_;
    int lastSign_ = 0;
};

} // namespace tavrolin
