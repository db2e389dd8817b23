// SPDX-License-Identifier: GPL-3.0-or-later
// The audio trace: five seconds for twenty hours, a pitch that follows the
// concentration on a scale shared by the three gases, a click each hour.
#include "plot/AudioTrace.h"

#include "support/Entered.h"

#include <cmath>
#include <gtest/gtest.h>

namespace tavrolin {
namespace {

constexpr int kRate = 44100;

// The tone's frequency between two clicks, from its zero crossings.
double FrequencyBetween(const std::vector<float>& samples, double from, double to) {
    int crossings = 0;
    const auto first = static_cast<std::size_t>(from * kRate);
    const auto last = static_cast<std::size_t>(to * kRate);
    for (std::size_t i = first + 1; i < last; ++i) {
        crossings += (samples[i - 1] < 0) != (samples[i] < 0) ? 1 : 0;
    }
    return crossings / 2.0 / (to - from);
}

TEST(AudioTrace, PitchFollowsTheConcentrationOnAScaleTheGasesShare) {
    const RunReadings readings(test::Entered(1, 1, 0, 350), 1200);
    const std::vector<float> hi = ToneSamples(readings, 2);
    const std::vector<float> h2 = ToneSamples(readings, 0);
    ASSERT_EQ(hi.size(), 5U * kRate);
    // HI starts at 0 (220 Hz) and ends highest of all (880 Hz); H2 ends at
    // 0.227 of 1.547 on the shared scale.
    EXPECT_NEAR(FrequencyBetween(hi, 0.007, 0.02), 220, 80); // still rising from 0
    EXPECT_NEAR(FrequencyBetween(hi, 4.76, 4.98), 880, 10);
    EXPECT_NEAR(FrequencyBetween(h2, 4.76, 4.98), TonePitch(0.2267, 1.5466, {}), 10);
    EXPECT_NEAR(FrequencyBetween(h2, 0.007, 0.02), TonePitch(0.98, 1.5466, {}), 80);
}

TEST(AudioTrace, ClicksMarkTheHoursAndAShorterRunIsShorter) {
    const RunReadings readings(test::Entered(1, 1, 0, 350), 1200);
    const std::vector<float> samples = ToneSamples(readings, 0);
    // Louder than the tone alone can be: a click. Clusters a few ms long.
    int clicks = 0;
    std::size_t lastLoud = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        if (std::fabs(samples[i]) > 0.26F) {
            clicks += (clicks == 0 || i - lastLoud > kRate / 100) ? 1 : 0;
            lastLoud = i;
        }
    }
    EXPECT_EQ(clicks, 20); // at 0 h to 19 h; the twentieth hour is the end
    EXPECT_EQ(ToneSamples(RunReadings(test::Entered(1, 1, 0, 350), 300), 0).size(),
              static_cast<std::size_t>(1.25 * kRate));
    EXPECT_TRUE(ToneSamples(RunReadings(), 0).empty());
    // An experiment of two runs sounds for ten seconds: its hours as long.
    Experiment heated{test::Entered(1, 1, 0, 350), {}};
    heated.Changes.push_back({ChangeKind::Temperature, Gas::H2, test::Stored(400)});
    EXPECT_EQ(ToneSamples(RunReadings(heated, 2 * kRunSteps), 0).size(),
              static_cast<std::size_t>(10 * kRate));
}

TEST(AudioTrace, PitchTable) {
    const ToneSetting setting;
    EXPECT_DOUBLE_EQ(TonePitch(0, 2, setting), 220);
    EXPECT_DOUBLE_EQ(TonePitch(1, 2, setting), 440); // half way: an octave up
    EXPECT_DOUBLE_EQ(TonePitch(2, 2, setting), 880);
    EXPECT_DOUBLE_EQ(TonePitch(1, 0, setting), 220); // nothing anywhere
}

} // namespace
} // namespace tavrolin
