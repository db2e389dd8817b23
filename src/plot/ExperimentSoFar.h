// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/Experiment.h"
#include "model/Translatable.h"

#include <optional>
#include <string>
#include <vector>

namespace tavrolin {

// Why the run that ended cannot take a change: the change would leave its
// state out of range, or the next run's scales cannot be set up (the
// arithmetic error's text).
struct ChangeRefusal {
    std::optional<ChangeProblem> Problem;
    std::string Error;
};

// Why no change may follow a whole run: {changes} kMostChanges.
inline constexpr const char* kExperimentFull =
    Translatable("ExperimentControl", "An experiment holds at most {changes} changes.");

// What a screen reader is told when the last change is taken back: {change}
// its text ("H2+0.5").
inline constexpr const char* kChangeUndone =
    Translatable("ExperimentControl", "The change {change} is undone.");

// The experiment a graph view shows: the first run's entered values and the
// changes made since, and whether the run that ended may take another.
class ExperimentSoFar {
public:
    // A new experiment of one run from the entered values.
    void Start(const TReactionState& entered);
    // An experiment as it stands, its last run yet to end.
    void Start(Experiment experiment);
    [[nodiscard]] const Experiment& Current() const { return experiment_; }
    [[nodiscard]] int Runs() const { return static_cast<int>(experiment_.Changes.size()) + 1; }
    // How far the experiment gets, worked out once for it: the after-run
    // words (the notice, the description) all read this.
    [[nodiscard]] const ExperimentEnd& End() const;

    // The last run has ended in this state; overflowed when its plot could
    // not go on.
    void RunEnded(const TReactionState& ended, bool overflowed);
    // Whether another change may follow: the last run ran and plotted its
    // twenty hours, and the experiment has fewer than kMostChanges changes.
    [[nodiscard]] bool CanChange() const;
    // Whether the last run ended whole but the experiment holds
    // kMostChanges changes: the one reason a student is told of that a
    // change cannot follow.
    [[nodiscard]] bool Full() const;
    // Adds the change for the next run, unless it is refused.
    std::optional<ChangeRefusal> Add(const ReactionChange& change);
    // Whether a kind of change is offered after the last run: iodine is
    // labelled once in an experiment, and only where there is I2 to label.
    [[nodiscard]] bool Offers(ChangeKind kind) const;
    // Whether the last change can be taken back: there is one, and the run
    // after it has ended (whole or not).
    [[nodiscard]] bool CanUndo() const;
    // The experiment as it stood before its last change, its last run ended
    // as it did then; the change taken back, none where undo was not open.
    std::optional<ReactionChange> Undo();
    // The same experiment again with 1-second steps: its start and its
    // changes up to the first that cannot be made where the runs now end.
    // Returns the changes that had to go, as their texts ("HI-1.8").
    std::vector<std::string> UseOneSecondSteps();

private:
    Experiment experiment_;
    mutable std::optional<ExperimentEnd> end_; // of experiment_, once asked for
    bool lastRunWhole_ = false;
    bool lastRunEnded_ = false;
};

} // namespace tavrolin
