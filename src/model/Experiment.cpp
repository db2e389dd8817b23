// SPDX-License-Identifier: GPL-3.0-or-later
#include "Experiment.h"

#include <string>

namespace tavrolin {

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
    see(0, end.Final, "ok");
    int step = 0;
    for (std::size_t run = 0;; ++run) {
        ++end.Runs;
        for (int i = 1; i <= kRunSteps; ++i) {
            ++step;
            end.Ok = StepReaction(end.Final);
            see(step, end.Final, end.Ok ? "ok" : "failed");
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
