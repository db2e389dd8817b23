// SPDX-License-Identifier: GPL-3.0-or-later
#include "ExperimentSoFar.h"

#include "Scales.h"
#include "model/ArithmeticError.h"

namespace tavrolin {

void ExperimentSoFar::Start(const TReactionState& entered) {
    experiment_ = {entered, {}};
    lastRunWhole_ = false;
}

void ExperimentSoFar::RunEnded(bool overflowed) {
    lastRunWhole_ = !overflowed && RunExperiment(experiment_).Ok;
}

bool ExperimentSoFar::CanChange() const {
    return lastRunWhole_ && experiment_.Changes.size() < static_cast<std::size_t>(kMostChanges);
}

std::optional<ChangeRefusal> ExperimentSoFar::Add(const ReactionChange& change) {
    Experiment next = experiment_;
    next.Changes.push_back(change);
    const ExperimentEnd end = RunExperiment(next);
    if (end.RefusedChange) {
        return ChangeRefusal{end.Problem, {}};
    }
    try {
        // The next run's arrows are scaled from its starting rates.
        ArrowScaleFor(RunStarts(next).back());
    } catch (const ArithmeticError& error) {
        return ChangeRefusal{std::nullopt, error.what()};
    }
    experiment_ = std::move(next);
    lastRunWhole_ = false;
    return std::nullopt;
}

} // namespace tavrolin
