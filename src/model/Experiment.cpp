// SPDX-License-Identifier: GPL-3.0-or-later
#include "Experiment.h"

#include <algorithm>
#include <string>

namespace tavrolin {

bool AnyBelowZero(const TReactionState& state) {
    const Working zero{};
    return LoadSixByteReal(state.ConcH2) < zero || LoadSixByteReal(state.ConcI2) < zero ||
           LoadSixByteReal(state.ConcHI) < zero;
}

std::string_view StepStatus(const TReactionState& state, bool ok) {
    if (!ok) {
        return kStepFailed;
    }
    return AnyBelowZero(state) ? kStepNegative : kStepOk;
}

bool IsStepMade(std::string_view status) {
    return status == kStepOk || status == kStepNegative;
}

bool LabelsIodine(std::span<const ReactionChange> changes) {
    return std::any_of(changes.begin(), changes.end(), [](const ReactionChange& change) {
        return change.Kind == ChangeKind::LabelIodine;
    });
}

ExperimentEnd RunExperiment(const Experiment& experiment, const ExperimentRow& row) {
    const auto see = [&row](int step, const TReactionState& state, std::string_view status) {
        if (row) {
            row(step, state, status);
        }
    };
    ExperimentEnd end;
    end.Final = experiment.Entered;
    InitReaction(end.Final);
    end.Starts.push_back(end.Final);
    see(0, end.Final, kStepOk);
    int step = 0;
    for (std::size_t run = 0;; ++run) {
        ++end.Runs;
        StepWatch watch(static_cast<int>(run));
        for (int i = 1; i <= kRunSteps; ++i) {
            ++step;
            end.Ok = StepReaction(end.Final);
            see(step, end.Final, StepStatus(end.Final, end.Ok));
            if (!end.Ok) {
                break;
            }
            watch.Saw(step, end.Final);
        }
        if (const auto trouble = watch.Trouble(end.Final, end.Ok)) {
            end.Troubles.push_back(*trouble);
        }
        if (run == experiment.Changes.size()) {
            return end;
        }
        if (!end.Ok) {
            end.RefusedChange = static_cast<int>(run);
            return end;
        }
        const ReactionChange& change = experiment.Changes[run];
        TReactionState next;
        if (change.Kind == ChangeKind::LabelIodine &&
            LabelsIodine(std::span(experiment.Changes).first(run))) {
            end.RefusedChange = static_cast<int>(run);
            end.Problem = ChangeProblem::LabelledAlready;
            return end;
        }
        if (const auto problem = ApplyChange(end.Final, change, next)) {
            end.RefusedChange = static_cast<int>(run);
            end.Problem = problem;
            return end;
        }
        end.Final = next;
        end.Starts.push_back(end.Final);
        see(step, end.Final, ChangeText(change));
    }
}

std::vector<TReactionState> RunStarts(const Experiment& experiment) {
    return RunExperiment(experiment).Starts;
}

} // namespace tavrolin
