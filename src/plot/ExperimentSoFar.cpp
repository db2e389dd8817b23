// SPDX-License-Identifier: GPL-3.0-or-later
#include "ExperimentSoFar.h"

#include "Scales.h"
#include "model/ArithmeticError.h"

#include <utility>

namespace tavrolin {

void ExperimentSoFar::Start(const TReactionState& entered) {
    Start(Experiment{entered, {}});
}

void ExperimentSoFar::Start(Experiment experiment) {
    experiment_ = std::move(experiment);
    end_.reset();
    lastRunWhole_ = false;
    lastRunEnded_ = false;
}

const ExperimentEnd& ExperimentSoFar::End() const {
    if (!end_) {
        end_ = RunExperiment(experiment_);
    }
    return *end_;
}

void ExperimentSoFar::RunEnded(const TReactionState& ended, bool overflowed) {
    // A failed step, or a close, ends a run before its twenty hours.
    lastRunWhole_ = !overflowed && ended.ElapsedSeconds == Runs() * kRunSteps * 60;
    lastRunEnded_ = true;
}

bool ExperimentSoFar::CanChange() const {
    return lastRunWhole_ && experiment_.Changes.size() < static_cast<std::size_t>(kMostChanges);
}

bool ExperimentSoFar::Full() const {
    return lastRunWhole_ && experiment_.Changes.size() >= static_cast<std::size_t>(kMostChanges);
}

bool ExperimentSoFar::Offers(ChangeKind kind) const {
    return kind != ChangeKind::LabelIodine ||
           (!LabelsIodine(experiment_.Changes) && HasIodineToLabel(End().Final));
}

std::optional<ChangeRefusal> ExperimentSoFar::Add(const ReactionChange& change) {
    Experiment next = experiment_;
    next.Changes.push_back(change);
    ExperimentEnd end = RunExperiment(next);
    if (end.RefusedChange) {
        return ChangeRefusal{end.Problem, {}};
    }
    try {
        // The next run's arrows are scaled from its starting rates.
        ArrowScaleFor(end.Starts.back());
    } catch (const ArithmeticError& error) {
        return ChangeRefusal{std::nullopt, error.what()};
    }
    experiment_ = std::move(next);
    end_ = std::move(end);
    lastRunWhole_ = false;
    lastRunEnded_ = false;
    return std::nullopt;
}

bool ExperimentSoFar::CanUndo() const {
    return lastRunEnded_ && !experiment_.Changes.empty();
}

std::optional<ReactionChange> ExperimentSoFar::Undo() {
    if (!CanUndo()) {
        return std::nullopt;
    }
    const ReactionChange undone = experiment_.Changes.back();
    experiment_.Changes.pop_back();
    end_.reset();
    // The run before a change ended whole, or the change was not offered.
    const ExperimentEnd& end = End();
    lastRunWhole_ = end.Ok && end.Final.ElapsedSeconds == Runs() * kRunSteps * 60;
    return undone;
}

std::vector<std::string> ExperimentSoFar::UseOneSecondSteps() {
    experiment_.Entered.Steps = StepLength::One;
    const ExperimentEnd end = RunExperiment(experiment_);
    const std::size_t kept = end.RefusedChange ? static_cast<std::size_t>(*end.RefusedChange)
                                               : experiment_.Changes.size();
    std::vector<std::string> dropped;
    for (std::size_t i = kept; i < experiment_.Changes.size(); ++i) {
        dropped.push_back(ChangeText(experiment_.Changes[i]));
    }
    experiment_.Changes.resize(kept);
    end_.reset();
    lastRunWhole_ = false;
    lastRunEnded_ = false;
    return dropped;
}

} // namespace tavrolin
