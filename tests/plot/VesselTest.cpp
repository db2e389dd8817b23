// SPDX-License-Identifier: GPL-3.0-or-later
// The molecules view's vessel: its molecules number what the concentrations
// say at every step, react as often each way as the rates say (equally
// often at equilibrium), carry the labelled atoms without losing one, and
// move alike in every build from the entered values.
#include "plot/Vessel.h"

#include "model/Experiment.h"
#include "plot/VesselMoment.h"
#include "support/Changes.h"
#include "support/Entered.h"
#include "support/WorkingValues.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace tavrolin {
namespace {

using test::Started;
using test::Stored;

using test::Value;

using test::Change;

// The vessel after so many steps of an experiment.
Vessel After(const Experiment& experiment, int steps) {
    return VesselAfter(RunStarts(experiment), experiment.Changes, steps, false);
}

// Each step of every run of an experiment, with the vessel after it.
template <typename Check> void EachStep(const Experiment& experiment, bool still, Check check) {
    const std::vector<TReactionState> starts = RunStarts(experiment);
    const std::vector<Working> volumes = RunVolumes(experiment.Changes, starts.size());
    Vessel vessel(starts.front(), MoleculesPerMolar(starts, volumes));
    for (std::size_t run = 0; run < starts.size(); ++run) {
        TReactionState state = starts[run];
        vessel.StartRun(state, volumes[run]);
        check(state, vessel, test::ToDouble(volumes[run]));
        for (int step = 1; step <= kRunSteps && StepReaction(state); ++step) {
            vessel.Step(state, still);
            check(state, vessel, test::ToDouble(volumes[run]));
        }
    }
}

struct CountCase {
    const char* Name;
    Experiment Run;
};

class MoleculeCounts : public testing::TestWithParam<CountCase> {};

// H2 is counted to the nearest molecule; I2 and HI follow it through the
// reactions, within one molecule and two (each makes or undoes two HI).
TEST_P(MoleculeCounts, FollowTheConcentrationsAtEveryStep) {
    int steps = 0;
    EachStep(GetParam().Run, false,
             [&](const TReactionState& state, const Vessel& vessel, double volume) {
                 const double scale = test::ToDouble(vessel.Scale().PerMolar()) * volume;
                 ASSERT_LE(std::abs(vessel.Count(Gas::H2) - (Value(state.ConcH2) * scale)), 0.5)
                     << state.ElapsedSeconds;
                 ASSERT_LE(std::abs(vessel.Count(Gas::I2) - (Value(state.ConcI2) * scale)), 1.0)
                     << state.ElapsedSeconds;
                 ASSERT_LE(std::abs(vessel.Count(Gas::HI) - (Value(state.ConcHI) * scale)), 2.0)
                     << state.ElapsedSeconds;
                 ++steps;
             });
    EXPECT_GT(steps, kRunSteps);
}

INSTANTIATE_TEST_SUITE_P(
    Runs, MoleculeCounts,
    testing::Values(CountCase{"Forward", {Started(1, 1, 0, 350), {}}},
                    CountCase{"Back", {Started(0, 0, 2, 350), {}}},
                    CountCase{"OneSecondSteps", {Started(2, 0.5, 0.3, 440, StepLength::One), {}}},
                    // Added H2 brings new molecules; half the volume keeps the amounts, so
                    // the same molecules stand for twice the concentrations.
                    CountCase{"Experiment",
                              {Started(1, 1, 0, 350),
                               {Change(ChangeKind::Add, Gas::H2, 0.5L),
                                Change(ChangeKind::Volume, Gas::H2, 0.5L),
                                Change(ChangeKind::Remove, Gas::HI, 0.25L)}}}),
    [](const testing::TestParamInfo<CountCase>& info) { return std::string(info.param.Name); });

TEST(Vessel, HalvingTheVolumeKeepsEveryMolecule) {
    const Experiment experiment{Started(1, 1, 0, 350), {Change(ChangeKind::Volume, Gas::H2, 0.5L)}};
    const Vessel before = After(experiment, kRunSteps);
    const Vessel after = After(experiment, kRunSteps + 1);
    EXPECT_EQ(before.Count(Gas::H2) + before.Count(Gas::I2) + before.Count(Gas::HI), 200);
    EXPECT_EQ(after.Count(Gas::H2) + after.Count(Gas::I2) + after.Count(Gas::HI), 200);
    EXPECT_EQ(test::ToDouble(after.Volume()), 0.5);
}

struct EquilibriumCase {
    const char* Name;
    TReactionState Start;
};

class AtEquilibrium : public testing::TestWithParam<EquilibriumCase> {};

// Over the last hour of twenty the reaction runs both ways, as often each way.
TEST_P(AtEquilibrium, ReactsAsOftenEachWayOverAnHour) {
    const Vessel vessel = After({GetParam().Start, {}}, kRunSteps);
    const VesselEvents hour = vessel.LastHour();
    EXPECT_GT(hour.Forward, 5);
    EXPECT_EQ(hour.Forward, hour.Reverse);
}

INSTANTIATE_TEST_SUITE_P(Starts, AtEquilibrium,
                         testing::Values(EquilibriumCase{"From1_1_0At350", Started(1, 1, 0, 350)},
                                         EquilibriumCase{"From0_0_2At350", Started(0, 0, 2, 350)},
                                         EquilibriumCase{"From2_1_0At400", Started(2, 1, 0, 400)},
                                         EquilibriumCase{"OneSecondStepsAt440",
                                                         Started(1, 1, 0, 440, StepLength::One)}),
                         [](const testing::TestParamInfo<EquilibriumCase>& info) {
                             return std::string(info.param.Name);
                         });

// Far from equilibrium each step reacts as the rates say: with no HI yet,
// only forward, as many as the forward rate x 30 s x 100 per mol/L, the
// remainder carried.
TEST(Vessel, FirstStepsReactAsTheForwardRateSays) {
    TReactionState state = Started(1, 1, 0, 350);
    Vessel vessel(state, {});
    vessel.StartRun(state, Exact(1.0L));
    double due = 0;
    int made = 0;
    for (int step = 1; step <= 5; ++step) {
        due += Value(state.RateForward) * 30 * kMoleculesPerMolar;
        ASSERT_TRUE(StepReaction(state));
        const VesselEvents events = vessel.Step(state, false);
        made += events.Forward;
        if (step == 1) {
            EXPECT_EQ(events.Reverse, 0);
        }
    }
    // [H2] fell from 1 to 0.82 in five minutes: 18 molecules.
    EXPECT_EQ(made, 100 - vessel.Count(Gas::H2));
    EXPECT_LE(std::abs(made - due), 1.0);
}

// At 430 °C a 60-second step takes more H2 than there is, and the forward
// rate falls below zero: the vessel still makes no negative reactions and
// loses no molecule.
TEST(Vessel, StepsBelowZeroReactNoNegativeNumber) {
    TReactionState state = Started(0.5, 1, 0, 430);
    Vessel vessel(state, {});
    vessel.StartRun(state, Exact(1.0L));
    bool belowZero = false;
    for (int step = 1; step <= kRunSteps && StepReaction(state); ++step) {
        belowZero = belowZero || Value(state.RateForward) < 0;
        const VesselEvents events = vessel.Step(state, false);
        ASSERT_GE(events.Forward, 0) << step;
        ASSERT_GE(events.Reverse, 0) << step;
        ASSERT_EQ(vessel.Count(Gas::H2) + vessel.Count(Gas::I2) + vessel.Count(Gas::HI), 150);
        ASSERT_EQ(vessel.Count(Gas::I2) - vessel.Count(Gas::H2), 50);
    }
    EXPECT_TRUE(belowZero);
}

TEST(Vessel, LabelledAtomsAreNeverLostAndSpreadIntoHI) {
    const Experiment experiment{Started(1, 1, 0, 350),
                                {Change(ChangeKind::LabelIodine, Gas::I2, 0.5L)}};
    int labelled = -1;
    int inHI = 0;
    EachStep(experiment, false, [&](const TReactionState& state, const Vessel& vessel, double) {
        if (Value(state.LabelI2) == 0 && Value(state.LabelHI) == 0) {
            EXPECT_EQ(vessel.LabelledAtoms(), 0);
            return;
        }
        if (labelled < 0) {
            // Half the iodine atoms in I2: 23 I2 hold 46.
            labelled = vessel.LabelledAtoms();
            EXPECT_EQ(labelled, 23);
        }
        ASSERT_EQ(vessel.LabelledAtoms(), labelled);
        inHI = 0;
        for (const Molecule& molecule : vessel.Molecules()) {
            ASSERT_LE(molecule.Labelled, molecule.Kind == Gas::I2 ? 2 : 1);
            ASSERT_NE(molecule.Kind == Gas::H2 && molecule.Labelled > 0, true);
            inHI += molecule.Kind == Gas::HI ? molecule.Labelled : 0;
        }
    });
    // Full mixing puts 77 % of them in HI; the molecules come near it.
    EXPECT_GE(inHI, labelled / 2);
}

TEST(Vessel, TheSameEntriesMoveTheSameMoleculesOthersOthers) {
    const Experiment one{Started(1, 1, 0, 350), {}};
    const Experiment other{Started(1, 1, 0, 351), {}};
    EXPECT_EQ(After(one, 300).Molecules(), After(one, 300).Molecules());
    EXPECT_NE(After(one, 300).Molecules(), After(other, 300).Molecules());
}

// With less motion a molecule moves only where a reaction makes it.
TEST(Vessel, StandsStillWithLessMotion) {
    TReactionState state = Started(1, 1, 0, 350);
    Vessel vessel(state, {});
    vessel.StartRun(state, Exact(1.0L));
    for (int step = 1; step <= 600; ++step) {
        const std::vector<Molecule> before = vessel.Molecules();
        ASSERT_TRUE(StepReaction(state));
        vessel.Step(state, true);
        for (std::size_t i = 0; i < before.size(); ++i) {
            const Molecule& now = vessel.Molecules()[i];
            if (now.Age != 0) {
                ASSERT_EQ(now.X, before[i].X);
                ASSERT_EQ(now.Y, before[i].Y);
            }
        }
    }
}

TEST(MoleculesPerMolar, FewerWhereTheVesselWouldHoldTooMany) {
    const std::vector<TReactionState> starts{Started(2, 2, 2, 350)};
    const auto text = [&](Working volume) { return MoleculesPerMolar(starts, {volume}).Text(","); };
    EXPECT_EQ(text(Exact(1.0L)), "100");
    EXPECT_EQ(text(Exact(1.5L)), "100");
    EXPECT_EQ(text(Exact(2.0L)), "50");
    // Six mol/L in four times the volume: 24 mol, 2400 molecules at 100.
    EXPECT_EQ(text(Exact(4.0L)), "20");
    // 4^8 times the volume, as eight changes can make it.
    EXPECT_EQ(text(Exact(256.0L)), "0,5");
    EXPECT_EQ(text(Exact(65536.0L)), "0,002");
}

} // namespace
} // namespace tavrolin
