// SPDX-License-Identifier: GPL-3.0-or-later
#include "RunReadings.h"

#include "Animation.h"
#include "PlotText.h"
#include "model/Equilibrium.h"
#include "model/RunTable.h"

#include <cstdlib>

namespace tavrolin {

RunReadings::RunReadings(const TReactionState& entered, int lastStep) {
    RunModel(entered, [this, lastStep](int step, const TReactionState& state, bool ok) {
        if (ok && step <= lastStep && step == static_cast<int>(states_.size())) {
            states_.push_back(state);
        }
    });
}

const TReactionState& RunReadings::State(int step) const {
    return states_.at(static_cast<std::size_t>(step));
}

int RunReadings::NearestStep(std::int32_t x, std::int32_t plotWidth) const {
    int nearest = 0;
    std::int64_t distance = INT64_MAX;
    for (int step = 0; step <= LastStep(); ++step) {
        const std::int64_t d =
            std::llabs(static_cast<std::int64_t>(PlotX(State(step).ElapsedSeconds, plotWidth)) - x);
        if (d < distance) { // the earlier step where two lie alike
            distance = d;
            nearest = step;
        }
    }
    return nearest;
}

Reading RunReadings::At(int step, std::string_view decimalSeparator) const {
    const TReactionState& state = State(step);
    const std::int32_t minutes = state.ElapsedSeconds / 60;
    std::string time = std::to_string(minutes / 60) + ':';
    time += minutes % 60 < 10 ? "0" : "";
    time += std::to_string(minutes % 60);
    const auto value = [decimalSeparator](const SixByteReal& concentration) {
        return FormatFixed3(LoadSixByteReal(concentration), 5, decimalSeparator);
    };
    const auto q = ReactionQuotient(state);
    return {step,
            time,
            value(state.ConcH2),
            value(state.ConcI2),
            value(state.ConcHI),
            q ? FormatFixed(*q, 2, 0, decimalSeparator) : std::string()};
}

} // namespace tavrolin
