// SPDX-License-Identifier: GPL-3.0-or-later
#include "VesselMoment.h"

#include "RunReadings.h"
#include "VesselPicture.h"

#include <algorithm>

namespace tavrolin {

// Rebuilds a vessel by replaying an experiment from its runs' starting states, so any moment can
// be drawn or put into words without a stored history. VesselAfter spends steps as a budget across
// the runs and stops when it is used up or a reaction step fails. ShowVesselMoment turns a
// reading's step into that budget and draws the result, while VesselSentence only reads the counts
// and events of a vessel handed to it. starts must not be empty, since its first state builds the
// vessel.
Vessel VesselAfter(const std::vector<TReactionState>& starts,
                   const std::vector<ReactionChange>& changes, int steps, bool still) {
    const std::vector<Working> volumes = RunVolumes(changes, starts.size());
    Vessel vessel(starts.front(), MoleculesPerMolar(starts, volumes));
    for (std::size_t run = 0; run < starts.size(); ++run) {
        // The last step of a run shows the vessel before the change after it.
        if (run > 0 && steps <= 0) {
            return vessel;
        }
        // A copy, because StepReaction advances it and starts is const.
        TReactionState state = starts[run];
        vessel.StartRun(state, volumes[run]);
        for (int step = 1; step <= kRunSteps; ++step) {
            if (steps <= 0 || !StepReaction(state)) {
                return vessel;
            }
            vessel.Step(state, still);
            --steps;
        }
    }
    return vessel;
}

void ShowVesselMoment(Canvas& window, Canvas& copy, const GraphSession& session, int step,
                      bool still, const FrameSetting& frame) {
    const RunReadings& readings = session.Readings();
    if (readings.Empty()) {
        return;
    }
    const std::vector<TReactionState>& starts = session.End().Starts;
    const std::vector<Working> volumes = RunVolumes(session.Current().Changes, starts.size());
    VesselView view;
    PlaceVessel(view, frame.OuterWidth, volumes);
    view.Still = still;
    // With a last step of 40, both -1 and 55 show step 40.
    const int shown = step < 0 ? readings.LastStep() : std::min(step, readings.LastStep());
    // The replay runs once, outside OnBoth, so both canvases show the same molecules.
    view.Molecules = VesselAfter(starts, session.Current().Changes, shown, still);
    OnBoth(window, copy, [&](Canvas& c) { DrawVessel(c, view, frame); });
}

std::string VesselSentence(const Vessel& vessel, std::int32_t elapsedSeconds,
                           const DescriptionPhrases& phrases, std::string_view decimalSeparator) {
    const VesselEvents hour = vessel.LastHour();
    const auto count = [&](Gas gas) { return std::to_string(vessel.Count(gas)); };
    // The time comes from the caller, not the vessel, so the two must belong to the same step.
    return FillPhrase(phrases.InVessel, {{"time", ClockTime(elapsedSeconds)},
                                         {"h2", count(Gas::H2)},
                                         {"i2", count(Gas::I2)},
                                         {"hi", count(Gas::HI)},
                                         {"count", vessel.Scale().Text(decimalSeparator)},
                                         {"forward", std::to_string(hour.Forward)},
                                         {"reverse", std::to_string(hour.Reverse)}});
}

} // namespace tavrolin
