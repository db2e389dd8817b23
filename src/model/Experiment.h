// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Change.h"
#include "Reaction.h"
#include "StepTrouble.h"

#include <functional>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace tavrolin {

// Steps in one run: twenty simulated hours of 60-second steps.
inline constexpr int kRunSteps = 1200;
// An experiment is its first run and at most this many changes, each
// followed by another run.
inline constexpr int kMostChanges = 8;

// A first run from the entered values, then for each change another run
// from where the last one ended, changed.
struct Experiment {
    TReactionState Entered; // as the parameter entry leaves it
    std::vector<ReactionChange> Changes;
};

// How far an experiment got.
struct ExperimentEnd {
    TReactionState Final; // after the last step made, or the step that failed
    int Runs = 0;         // runs started
    bool Ok = true;       // false when a step failed; no change follows it
    // The change that could not be made, by its place in Changes, and why.
    // A change after a failed step counts as refused, for no problem.
    std::optional<int> RefusedChange;
    std::optional<ChangeProblem> Problem;
    // The state each run started from: the first after InitReaction, each
    // later one after its change.
    std::vector<TReactionState> Starts;
    // Each run's trouble with its steps, in order of the runs; none where
    // the steps were fine.
    std::vector<StepTrouble> Troubles;
};

// A step's status in the table: made, made with a concentration below zero
// (a 60-second step that moved more than was there), or failed.
inline constexpr std::string_view kStepOk = "ok";
inline constexpr std::string_view kStepNegative = "negative";
inline constexpr std::string_view kStepFailed = "failed";

// The status of a step that ran: ok, negative or failed.
std::string_view StepStatus(const TReactionState& state, bool ok);

// Whether a row's status is a step made (ok or negative), not a failed step
// or a change.
bool IsStepMade(std::string_view status);

// Whether a stored concentration is below zero.
bool AnyBelowZero(const TReactionState& state);

// Sees the start of the first run (step 0, "ok"), every step after it (its
// StepStatus), and the state after each change, numbered as the step before
// it, with the change's text as its status.
using ExperimentRow =
    std::function<void(int step, const TReactionState& state, std::string_view status)>;

// Whether any of these changes labels iodine, which an experiment does once.
bool LabelsIodine(std::span<const ReactionChange> changes);

// Runs the experiment: steps are numbered on across runs (1201, 1202, ...)
// and the time runs on. Stops at the first failed step or refused change.
// May throw the ArithmeticError of the first InitReaction.
ExperimentEnd RunExperiment(const Experiment& experiment, const ExperimentRow& row = {});

// The state each run starts from (the first after InitReaction), up to the
// last run that could start: RunExperiment's Starts.
std::vector<TReactionState> RunStarts(const Experiment& experiment);

} // namespace tavrolin
