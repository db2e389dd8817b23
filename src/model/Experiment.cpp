// SPDX-License-Identifier: GPL-3.0-or-later
#include "Experiment.h"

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
        for (int i = 1; i <= kRunSteps; ++i) {
            ++step;
            end.Ok = StepReaction(end.Final);
            const std::string_view status = StepStatus(end.Final, end.Ok);
            if (status == kStepNegative && !end.FirstBelowZero) {
                end.FirstBelowZero = step;
                end.BelowZero = end.Final;
            }
            see(step, end.Final, status);
            if (!end.Ok) {
                break;
            }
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
