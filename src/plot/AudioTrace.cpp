// SPDX-License-Identifier: GPL-3.0-or-later
#include "AudioTrace.h"

#include "model/Change.h"
#include "model/RunTable.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

namespace tavrolin {
namespace {

// A concentration as a double: exact, since the stored format has fewer
// significant bits.
double Concentration(const TReactionState& state, int species) {
    return std::stod(
        TableDecimal(LoadSixByteReal(ConcentrationOf(state, static_cast<Gas>(species)))));
}

constexpr double kClickSeconds = 0.006;
constexpr double kClickHz = 2000.0;
constexpr int kStepsPerHour = 60;

} // namespace

double TonePitch(double concentration, double highest, const ToneSetting& setting) {
    const double share = highest > 0 ? std::clamp(concentration / highest, 0.0, 1.0) : 0.0;
    return setting.LowHz * std::pow(setting.HighHz / setting.LowHz, share);
}

std::vector<float> ToneSamples(const RunReadings& readings, int species,
                               const ToneSetting& setting) {
    if (readings.Empty()) {
        return {};
    }
    const int steps = readings.LastStep();
    double highest = 0;
    std::vector<double> curve(static_cast<std::size_t>(steps) + 1);
    for (int step = 0; step <= steps; ++step) {
        for (int gas = 0; gas < 3; ++gas) {
            const double c = Concentration(readings.State(step), gas);
            highest = std::max(highest, c);
            if (gas == species) {
                curve[static_cast<std::size_t>(step)] = c;
            }
        }
    }
    // Five seconds for every twenty hours, an experiment's runs too: its
    // hours sound as long as a single run's.
    const double totalSteps = kRunSteps;
    const auto count = static_cast<std::size_t>(
        std::lround(setting.Seconds * setting.SampleRate * std::max(steps, 1) / totalSteps));
    const double samplesPerStep = setting.Seconds * setting.SampleRate / totalSteps;
    std::vector<float> samples(count);
    double phase = 0;
    for (std::size_t i = 0; i < count; ++i) {
        // Between two steps the pitch glides, so a jump sounds as a sweep.
        const double at = static_cast<double>(i) / samplesPerStep;
        const int step = std::min(static_cast<int>(at), steps);
        const int next = std::min(step + 1, steps);
        const double c0 = curve[static_cast<std::size_t>(step)];
        const double c1 = curve[static_cast<std::size_t>(next)];
        const double pitch = TonePitch(c0 + ((c1 - c0) * (at - step)), highest, setting);
        phase += 2 * std::numbers::pi * pitch / setting.SampleRate;
        double value = std::sin(phase);
        // An hour's click: a short, fading burst above the tone.
        const double sinceHour = std::fmod(at, kStepsPerHour) * samplesPerStep / setting.SampleRate;
        if (sinceHour < kClickSeconds) {
            value += 0.8 * std::sin(2 * std::numbers::pi * kClickHz * sinceHour) *
                     (1 - (sinceHour / kClickSeconds));
        }
        samples[i] = static_cast<float>(setting.Loudness * value);
    }
    // No click at the very end: fade the last 10 ms out.
    const std::size_t fade = std::min(count, static_cast<std::size_t>(setting.SampleRate / 100));
    for (std::size_t i = 0; i < fade; ++i) {
        samples[count - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
    }
    return samples;
}

} // namespace tavrolin
