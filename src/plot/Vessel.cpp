// SPDX-License-Identifier: GPL-3.0-or-later
#include "Vessel.h"

#include "model/WorkingArithmetic.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace tavrolin {
namespace {

// Vessel units a molecule moves at most in a step along each axis.
constexpr std::int32_t kSpeed = 80;
// How near a reaction's second product lands by its first.
constexpr std::int32_t kPairGap = 900;
// Half of a 60-second step, because one reaction accounts for two HI.
constexpr Working kThirtySeconds = Exact(30.0L);

// Takes the hash so far, so that several values can be chained into one seed. The product wraps at
// 32 bits, as unsigned arithmetic does.
std::uint32_t Mixed(std::uint32_t hash, const SixByteReal& value) {
    // FNV-1a over the stored bytes.
    for (const std::uint8_t byte : value.Bytes) {
        hash = (hash ^ byte) * 16777619U;
    }
    return hash;
}

// The largest whole number not above value, for values that fit.
std::int32_t Floor(Working value) {
    // Round may go up, so a result above value is taken back by one: 2.7 rounds to 3 and ends as
    // 2.
    std::int32_t whole = Round(value);
    if (FromInteger(whole) > value) {
        --whole;
    }
    return whole;
}

// A reaction's two products, new, the second beside the first.
void MadeTogether(Molecule& first, Molecule& second) {
    // Near the right wall the gap shrinks: a first product at 65000 would put the second at 65900,
    // which is held at 65535.
    second.X = std::clamp(first.X + kPairGap, 0, kVesselUnits - 1);
    second.Y = first.Y;
    first.Age = second.Age = 0;
}

// Mirrors a position that has left the vessel and turns its velocity round: 65530 + 80 = 65610
// comes back as 131070 - 65610 = 65460. One reflection is enough because kSpeed is far smaller
// than the vessel.
void Bounce(std::int32_t& position, std::int32_t& velocity) {
    position += velocity;
    if (position < 0) {
        position = -position;
        velocity = -velocity;
    } else if (position >= kVesselUnits) {
        position = (2 * (kVesselUnits - 1)) - position;
        velocity = -velocity;
    }
}

} // namespace

Working MoleculeScale::PerMolar() const {
    return Divide(FromInteger(Molecules), FromInteger(Molar));
}

// Only a fractional scale contains a point to replace: 1 molecule for 2 mol/L is written "0.5", or
// "0,5" with a comma as separator.
std::string MoleculeScale::Text(std::string_view decimalSeparator) const {
    std::string text = Molar == 1 ? std::to_string(Molecules) : FormatWorkingGeneral(PerMolar(), 3);
    if (const auto point = text.find('.'); point != std::string::npos) {
        text.replace(point, 1, decimalSeparator);
    }
    return text;
}

// The seed comes from the four entered values alone, so the scale has no part in it. The vessel
// stays empty until StartRun.
Vessel::Vessel(const TReactionState& entered, MoleculeScale scale)
    : scale_(scale), volume_(Exact(1.0L)) {
    std::uint32_t hash = 2166136261U;
    for (const SixByteReal* value :
         {&entered.H2Initial, &entered.I2Initial, &entered.HIInitial, &entered.TempKelvin}) {
        hash = Mixed(hash, *value);
    }
    // Zero must not be the seed: the shifts and XORs in Next would return zero for ever.
    random_ = hash == 0 ? 0x9E3779B9U : hash;
}

// Each call advances the one generator behind placing, picking and turning. A draw added, dropped
// or moved anywhere changes everything that follows it.
std::uint32_t Vessel::Next() {
    // xorshift32: the same numbers in every build.
    random_ ^= random_ << 13U;
    random_ ^= random_ >> 17U;
    random_ ^= random_ << 5U;
    return random_;
}

// Scales a 32-bit draw to 0 up to bound - 1 by taking the high half of a 64-bit product: a draw of
// 2^31 with bound 8 gives 4. The bound must be positive.
std::int32_t Vessel::Below(std::int32_t bound) {
    return static_cast<std::int32_t>((std::uint64_t{Next()} * static_cast<std::uint64_t>(bound)) >>
                                     32U);
}

// Makes a molecule at a random place, unlabelled and not marked as new. It is neither stored nor
// counted here; StartRun does both.
Molecule Vessel::Placed(Gas kind) {
    Molecule molecule;
    molecule.Kind = kind;
    molecule.X = Below(kVesselUnits);
    molecule.Y = Below(kVesselUnits);
    // Draws 0 to 160 and shifts it to -80 to 80, so both directions are equally likely.
    molecule.Vx = Below((2 * kSpeed) + 1) - kSpeed;
    molecule.Vy = Below((2 * kSpeed) + 1) - kSpeed;
    molecule.Turn = static_cast<std::uint8_t>(Below(8));
    return molecule;
}

// The number of molecules a concentration stands for in the present volume: 0.5 mol/L at 100 per
// mol/L in a doubled vessel gives 100. Zero or less gives none, and the cap is applied before
// rounding so that a huge amount needn't fit an integer.
std::int32_t Vessel::Target(const SixByteReal& concentration) const {
    const Working amount = (LoadSixByteReal(concentration) * scale_.PerMolar()) * volume_;
    if (!(amount > Working{})) {
        return 0;
    }
    if (amount > FromInteger(kMostMolecules)) {
        return kMostMolecules;
    }
    return Round(amount);
}

// Changes the kind and both counts together, since Count reads counts_ and doesn't look at the
// molecules. Label, place and age are left to the caller.
void Vessel::Become(Molecule& molecule, Gas kind) {
    --counts_.at(static_cast<std::size_t>(molecule.Kind));
    ++counts_.at(static_cast<std::size_t>(kind));
    molecule.Kind = kind;
}

int Vessel::LabelledAtoms() const {
    int atoms = 0;
    for (const Molecule& molecule : molecules_) {
        atoms += molecule.Labelled;
    }
    return atoms;
}

int Vessel::LabelledInHI() const {
    int atoms = 0;
    for (const Molecule& molecule : molecules_) {
        atoms += molecule.Kind == Gas::HI ? molecule.Labelled : 0;
    }
    return atoms;
}

// Entries not yet written are zero, so before 60 steps have passed this sums the steps so far.
VesselEvents Vessel::LastHour() const {
    VesselEvents sum;
    for (const VesselEvents& step : hour_) {
        sum.Forward += step.Forward;
        sum.Reverse += step.Reverse;
    }
    return sum;
}

// Draws a rank among the molecules of this kind, then walks the list to the one holding it. A skip
// given must be the index of a molecule of the same kind, as it is taken off the count. Returns
// -1, without a draw, when none is left.
int Vessel::PickOf(Gas kind, int skip) {
    const int count = Count(kind) - (skip >= 0 ? 1 : 0);
    if (count <= 0) {
        return -1;
    }
    int wanted = Below(count);
    for (std::size_t i = 0; i < molecules_.size(); ++i) {
        if (molecules_[i].Kind != kind || static_cast<int>(i) == skip) {
            continue;
        }
        if (wanted-- == 0) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// The volume must be set first because Target reads it. Molecules that stay keep their place and
// label, and the reactions still due carry over from the run before.
void Vessel::StartRun(const TReactionState& start, Working volume) {
    volume_ = volume;
    // The molecules a change left as they were still number what their
    // concentrations say: H2 to the nearest, the others as near as the
    // reactions keep them (Step). A gas added or removed is counted anew.
    for (const auto& [gas, near] :
         {std::pair{Gas::H2, 0}, std::pair{Gas::I2, 1}, std::pair{Gas::HI, 2}}) {
        const std::int32_t target = Target(ConcentrationOf(start, gas));
        // An HI count of 151 against a target of 153 is left alone; one of 150 is filled up to
        // exactly 153.
        if (std::abs(Count(gas) - target) <= near) {
            continue;
        }
        while (Count(gas) > target) {
            // The count is above a target of at least 0, so PickOf finds a molecule here.
            molecules_.erase(molecules_.begin() + PickOf(gas));
            --counts_.at(static_cast<std::size_t>(gas));
        }
        while (Count(gas) < target) {
            molecules_.push_back(Placed(gas));
            ++counts_.at(static_cast<std::size_t>(gas));
        }
    }
    const bool labelled = !(LoadSixByteReal(start.LabelI2) == Working{}) ||
                          !(LoadSixByteReal(start.LabelHI) == Working{});
    // Labels are handed out once: while any labelled atom is left, later runs keep the atoms as
    // the reactions have spread them.
    if (labelled && LabelledAtoms() == 0) {
        // The share of the iodine atoms in I2 the change labelled, one atom at a time.
        int atoms = std::min(Target(start.LabelI2), 2 * Count(Gas::I2));
        // A molecule picked with both atoms labelled already doesn't count, and another is drawn.
        // The limit of two atoms per I2 above makes sure the loop can finish.
        while (atoms > 0) {
            Molecule& molecule = molecules_[static_cast<std::size_t>(PickOf(Gas::I2))];
            if (molecule.Labelled < 2) {
                ++molecule.Labelled;
                --atoms;
            }
        }
    }
    // The first Step of the run works from the rates at its start.
    forwardRate_ = start.RateForward;
    reverseRate_ = start.RateReverse;
}

// Expects numbers Step has limited to the molecules at hand. The reverse reactions must come
// first, since the forward ones may use up H2 and I2 they have just made. Molecules change kind in
// place, so the list keeps its length and the references into it hold.
void Vessel::React(const VesselEvents& events) {
    // Two HI become H2 and I2, the I2 taking both HI's iodine atoms.
    for (int i = 0; i < events.Reverse; ++i) {
        const int first = PickOf(Gas::HI);
        // Passing first as skip keeps one HI from being picked twice, as its kind hasn't changed
        // yet.
        const int second = PickOf(Gas::HI, first);
        Molecule& h2 = molecules_[static_cast<std::size_t>(first)];
        Molecule& i2 = molecules_[static_cast<std::size_t>(second)];
        i2.Labelled = static_cast<std::uint8_t>(i2.Labelled + h2.Labelled);
        h2.Labelled = 0;
        Become(h2, Gas::H2);
        Become(i2, Gas::I2);
        MadeTogether(h2, i2);
    }
    // H2 and I2 become two HI, each taking one of the iodine atoms.
    for (int i = 0; i < events.Forward; ++i) {
        Molecule& h2 = molecules_[static_cast<std::size_t>(PickOf(Gas::H2))];
        Molecule& i2 = molecules_[static_cast<std::size_t>(PickOf(Gas::I2))];
        // An I2 with two labelled atoms gives one to each HI; with one, the former H2 gets it and
        // the other HI has none.
        const auto share = static_cast<std::uint8_t>(i2.Labelled > 0 ? 1 : 0);
        h2.Labelled = share;
        i2.Labelled = static_cast<std::uint8_t>(i2.Labelled - share);
        Become(h2, Gas::HI);
        Become(i2, Gas::HI);
        MadeTogether(h2, i2);
    }
}

// Every molecule costs one draw whether it turns or not. One draw in 16 turns it forward and one
// in 16 back, adding 7 modulo 8 being a step back: 0 becomes 7.
void Vessel::Move() {
    for (Molecule& molecule : molecules_) {
        Bounce(molecule.X, molecule.Vx);
        Bounce(molecule.Y, molecule.Vy);
        // Now and then a molecule turns a little, one way or the other.
        const std::uint32_t turn = Next() & 15U;
        if (turn == 0) {
            molecule.Turn = static_cast<std::uint8_t>((molecule.Turn + 1) & 7U);
        } else if (turn == 1) {
            molecule.Turn = static_cast<std::uint8_t>((molecule.Turn + 7) & 7U);
        }
    }
}

// Shows the reactions between the state before and after. The state before is known only by its
// stored rates and the present counts, so steps must be passed in order, after StartRun.
VesselEvents Vessel::Step(const TReactionState& after, bool still) {
    for (Molecule& molecule : molecules_) {
        // Ageing comes before React, so products of this step leave it with age 0. At age 19 the
        // next step ends the mark, since 20 isn't below kNewSteps.
        if (molecule.Age >= 0) {
            molecule.Age =
                static_cast<std::int8_t>(molecule.Age + 1 < kNewSteps ? molecule.Age + 1 : -1);
        }
    }
    const Working scale = scale_.PerMolar() * volume_;
    // Fractions add up until they make a whole reaction: 0.3 a step gives 0.3, 0.6, 0.9, then 1.2,
    // which shows one reaction and carries 0.2.
    forwardDue_ = forwardDue_ + ((LoadSixByteReal(forwardRate_) * kThirtySeconds) * scale);
    reverseDue_ = reverseDue_ + ((LoadSixByteReal(reverseRate_) * kThirtySeconds) * scale);
    const int h2 = Count(Gas::H2);
    const int i2 = Count(Gas::I2);
    const int hi = Count(Gas::HI);
    // The net reactions forward: as many H2 as the step took.
    int net = h2 - Target(after.ConcH2);
    // Keeps the net change within what the present molecules can supply: two HI for each reaction
    // back, one H2 and one I2 for each forward.
    net = std::clamp(net, -(hi / 2), std::min(h2, i2));
    VesselEvents events;
    // A rate below zero (a 60-second step past the equilibrium, hot) makes
    // no reactions of its own.
    if (LoadSixByteReal(forwardRate_) < LoadSixByteReal(reverseRate_)) {
        events.Forward = std::max({0, Floor(forwardDue_), net});
        events.Reverse = events.Forward - net;
    } else {
        // With net 3 and 2.4 reactions back due, 2 go back and 5 forward. Including -net in the
        // maximum keeps the forward number from falling below zero.
        events.Reverse = std::max({0, Floor(reverseDue_), -net});
        events.Forward = events.Reverse + net;
    }
    // Two HI for each reaction back: fewer each way where there are not.
    const int over = std::max(0, events.Reverse - (hi / 2));
    events.Reverse -= over;
    events.Forward -= over;
    // What is carried stays between 0 and 1. Reactions shown beyond those due leave no debt, and a
    // shortage of molecules builds up no backlog.
    forwardDue_ = std::clamp(forwardDue_ - FromInteger(events.Forward), Working{}, Exact(1.0L));
    reverseDue_ = std::clamp(reverseDue_ - FromInteger(events.Reverse), Working{}, Exact(1.0L));
    React(events);
    // Move draws from the shared generator, so a still vessel later picks other molecules than a
    // moving one, though the numbers of reactions are the same.
    if (!still) {
        Move();
    }
    // A ring of 60 entries: each step replaces the one made 60 steps before.
    hour_.at(static_cast<std::size_t>(steps_ % 60)) = events;
    ++steps_;
    // Stored only now, because the sums above needed the rates from before the step.
    forwardRate_ = after.RateForward;
    reverseRate_ = after.RateReverse;
    return events;
}

// Looking at the starts is enough: a reaction turns two molecules into two, so the total holds
// through a run. A run without a given volume counts as the first run's size.
MoleculeScale MoleculesPerMolar(const std::vector<TReactionState>& starts,
                                const std::vector<Working>& volumes) {
    Working most{};
    for (std::size_t run = 0; run < starts.size(); ++run) {
        const TReactionState& start = starts[run];
        const Working volume = run < volumes.size() ? volumes[run] : Exact(1.0L);
        const Working amount = ((LoadSixByteReal(start.ConcH2) + LoadSixByteReal(start.ConcI2)) +
                                LoadSixByteReal(start.ConcHI)) *
                               volume;
        most = std::max(most, amount);
    }
    // Never one, which the plot's words would call "1 molecules".
    constexpr std::array<MoleculeScale, 15> kScales{{{100, 1},
                                                     {50, 1},
                                                     {20, 1},
                                                     {10, 1},
                                                     {5, 1},
                                                     {2, 1},
                                                     {1, 2},
                                                     {1, 5},
                                                     {1, 10},
                                                     {1, 20},
                                                     {1, 50},
                                                     {1, 100},
                                                     {1, 200},
                                                     {1, 500},
                                                     {1, 1000}}};
    // The scales go from large to small, so the first that fits shows the most molecules: for 30
    // mol/L, 100 and 50 give 3000 and 1500, and 20 fits with 600. If none fits, the smallest is
    // used and Target caps each gas.
    for (const MoleculeScale& scale : kScales) {
        if (!(most * scale.PerMolar() > FromInteger(kMostMolecules))) {
            return scale;
        }
    }
    return kScales.back();
}

// Change run - 1 comes just before that run, and changes of other kinds pass the volume on.
// Doubling, a change of another kind and halving over four runs give 1, 2, 2, 1. The first entry
// is there even for zero runs.
std::vector<Working> RunVolumes(const std::vector<ReactionChange>& changes, std::size_t runs) {
    std::vector<Working> volumes{Exact(1.0L)};
    for (std::size_t run = 1; run < runs; ++run) {
        Working volume = volumes.back();
        if (run - 1 < changes.size() && changes[run - 1].Kind == ChangeKind::Volume) {
            volume = volume * LoadSixByteReal(changes[run - 1].Value);
        }
        volumes.push_back(volume);
    }
    return volumes;
}

} // namespace tavrolin
