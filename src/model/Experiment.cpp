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
        see(step, end.Final, ChangeText(change));
    }
}

std::vector<TReactionState> RunStarts(const Experiment& experiment) {
    std::vector<TReactionState> starts;
    int lastStep = -1;
    RunExperiment(experiment,
                  [&starts, &lastStep](int step, const TReactionState& state, std::string_view) {
                      // A run starts at step 0 and wherever a step's row repeats.
                      if (step == 0 || step == lastStep) {
                          starts.push_back(state);
                      }
                      lastStep = step;
                  });
    return starts;
}

} // namespace tavrolin
