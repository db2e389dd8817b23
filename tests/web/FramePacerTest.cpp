// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/FramePacer.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace tavrolin {
namespace {

// A run of 1200 steps (plus the frame's and the end's processing calls) on
// a simulated frame clock: how long it lasts and the most steps any one
// frame held.
struct PacedRun {
    double Milliseconds = 0.0;
    int MostTicksInAFrame = 0;
};

constexpr int kTicks = 1202;

PacedRun Pace(double frameInterval, double jitter = 0.0) {
    FramePacer pacer;
    const double start = 1000.0;
    double frame = start;
    pacer.Restart(frame);
    PacedRun run;
    int inFrame = 0;
    for (int tick = 0; tick < kTicks; ++tick) {
        ++inFrame;
        if (pacer.Tick() && tick + 1 < kTicks) {
            run.MostTicksInAFrame = std::max(run.MostTicksInAFrame, inFrame);
            inFrame = 0;
            do {
                // Frames come late by up to the jitter, alternately.
                frame += frameInterval + ((tick % 2 == 0) ? jitter : -jitter);
                pacer.NextFrame(frame);
            } while (pacer.Ahead());
        }
    }
    run.Milliseconds = frame - start;
    return run;
}

struct RateCase {
    const char* Name;
    double Hertz;
};

class FramePacerRateTest : public testing::TestWithParam<RateCase> {};

TEST_P(FramePacerRateTest, RunLastsThreeSecondsAtAnyRefreshRate) {
    const double interval = 1000.0 / GetParam().Hertz;
    const PacedRun run = Pace(interval);
    EXPECT_GE(run.Milliseconds, 3000.0);
    EXPECT_LE(run.Milliseconds, 3005.0 + interval);
    // The steps are spread over the frames, not bunched into a few.
    EXPECT_LE(run.MostTicksInAFrame, static_cast<int>(interval / 2.5) + 2);
}

INSTANTIATE_TEST_SUITE_P(Rates, FramePacerRateTest,
                         testing::Values(RateCase{"Throttled10Hz", 10}, RateCase{"Hz30", 30},
                                         RateCase{"Hz60", 60}, RateCase{"Hz75", 75},
                                         RateCase{"Hz120", 120}, RateCase{"Hz144", 144},
                                         RateCase{"Hz240", 240}, RateCase{"Hz360", 360},
                                         RateCase{"Hz500", 500}, RateCase{"Hz1000", 1000}),
                         [](const testing::TestParamInfo<RateCase>& info) {
                             return info.param.Name;
                         });

TEST(FramePacer, UnevenFramesStillGiveThreeSeconds) {
    const PacedRun run = Pace(1000.0 / 60, 4.0);
    EXPECT_GE(run.Milliseconds, 3000.0);
    EXPECT_LE(run.Milliseconds, 3030.0);
}

// The steps a frame runs, given that the first is due: each is followed by
// a tick, and the one whose tick says wait is the frame's last.
int StepsInFrame(FramePacer& pacer) {
    int steps = 1;
    while (!pacer.Tick()) {
        ++steps;
    }
    return steps;
}

TEST(FramePacer, EachFrameRunsTheStepsDueByItsTime) {
    FramePacer pacer;
    pacer.Restart(0.0);
    // The first step runs at once; the next waits for a frame.
    EXPECT_EQ(StepsInFrame(pacer), 1);
    // By 10 ms the steps due at 2.5, 5, 7.5 and 10 ms are due.
    pacer.NextFrame(10.0);
    EXPECT_EQ(StepsInFrame(pacer), 4);
    // The next is due at 12.5: a frame before that runs none.
    pacer.NextFrame(12.0);
    EXPECT_TRUE(pacer.Ahead());
    pacer.NextFrame(12.5);
    EXPECT_FALSE(pacer.Ahead());
}

TEST(FramePacer, LostTimeIsNotMadeUp) {
    // A page hidden for ten seconds: on its return the run goes on at its
    // pace instead of drawing hundreds of steps in one frame.
    FramePacer pacer;
    pacer.Restart(0.0);
    ASSERT_EQ(StepsInFrame(pacer), 1);
    pacer.NextFrame(10000.0);
    EXPECT_EQ(StepsInFrame(pacer), 1);
    pacer.NextFrame(10000.0 + 1000.0 / 60);
    EXPECT_EQ(StepsInFrame(pacer), 6); // 16.7 ms of steps at 2.5 ms each
}

TEST(FramePacer, RestartAfterAPauseStartsTheClockAfresh) {
    FramePacer pacer;
    pacer.Restart(0.0);
    ASSERT_EQ(StepsInFrame(pacer), 1);
    // Resumed after 60 s of pause: one step, then the next frame, as at
    // the start; no backlog.
    pacer.Restart(60000.0);
    EXPECT_EQ(StepsInFrame(pacer), 1);
}

} // namespace
} // namespace tavrolin
