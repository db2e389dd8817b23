// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/Change.h"
#include "model/Reaction.h"
#include "model/WorkingFormat.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tavrolin {

// Positions in the vessel run from 0 to kVesselUnits across and down,
// whatever its size on the screen.
inline constexpr std::int32_t kVesselUnits = 1 << 16;
// Molecules per mol/L in the first run's vessel, where the experiment's
// amounts let the vessel hold them all (MoleculesPerMolar).
inline constexpr int kMoleculesPerMolar = 100;
inline constexpr int kMostMolecules = 1000;
// Steps a molecule made by a reaction stays marked as new.
inline constexpr int kNewSteps = 20;

struct Molecule {
    Gas Kind = Gas::H2;
    std::int32_t X = 0; // in vessel units
    std::int32_t Y = 0;
    std::int32_t Vx = 0; // per step
    std::int32_t Vy = 0;
    std::uint8_t Turn = 0;     // which of 8 directions its bond points in
    std::uint8_t Labelled = 0; // labelled iodine atoms: up to 2 in I2, 1 in HI
    std::int8_t Age = -1;      // steps since a reaction made it; -1 when not new

    friend bool operator==(const Molecule&, const Molecule&) = default;
};

// How many molecules stand for 1 mol/L in the first run's vessel:
// Molecules for Molar mol/L.
struct MoleculeScale {
    int Molecules = kMoleculesPerMolar;
    int Molar = 1;

    [[nodiscard]] Working PerMolar() const;
    // As the plot writes it, with this decimal separator: "100", "0.5".
    [[nodiscard]] std::string Text(std::string_view decimalSeparator = ".") const;

    friend bool operator==(const MoleculeScale&, const MoleculeScale&) = default;
};

// The reactions one step showed.
struct VesselEvents {
    int Forward = 0; // H2 + I2 -> 2 HI
    int Reverse = 0; // 2 HI -> H2 + I2
};

// The experiment's molecules, following its runs step by step in integer
// arithmetic from a generator seeded by the entered values, so that every
// build and engine moves them alike.
// - At each run's start there are as many of each gas as its concentration
//   times the vessel's volume (relative to the first run's) times the
//   molecules per mol/L: a gas added brings new ones, a removal takes some.
// - Each step the slower direction reacts as often as its rate says (rate x
//   30 s x molecules per mol/L x volume: each reaction makes or undoes two
//   HI), its remainder carried to the next step; the faster as often again
//   as the step's change of H2 needs, so the molecules keep numbering what
//   the concentrations say and, at equilibrium, react as often each way.
// - The molecules that react are picked at random; labelled atoms go with
//   them, so the label spreads as it does in the model.
class Vessel {
public:
    // An empty vessel for the experiment entered so, at this scale.
    Vessel(const TReactionState& entered, MoleculeScale scale);
    Vessel() = default;

    // The molecules brought to a run's start state, the vessel volume times
    // the first run's; iodine labelled where the state first has a label.
    void StartRun(const TReactionState& start, Working volume);
    // The molecules after a plotted step to the state after it: its
    // reactions and, unless still, their motion.
    VesselEvents Step(const TReactionState& after, bool still);

    [[nodiscard]] const std::vector<Molecule>& Molecules() const { return molecules_; }
    [[nodiscard]] int Count(Gas gas) const { return counts_.at(static_cast<std::size_t>(gas)); }
    [[nodiscard]] int LabelledAtoms() const;
    // The labelled atoms now in HI.
    [[nodiscard]] int LabelledInHI() const;
    [[nodiscard]] const MoleculeScale& Scale() const { return scale_; }
    [[nodiscard]] Working Volume() const { return volume_; }
    // The reactions of the last 60 plotted steps (an hour), each way.
    [[nodiscard]] VesselEvents LastHour() const;

private:
    std::uint32_t Next();
    std::int32_t Below(std::int32_t bound);
    Molecule Placed(Gas kind);
    [[nodiscard]] std::int32_t Target(const SixByteReal& concentration) const;
    int PickOf(Gas kind, int skip = -1);
    void Become(Molecule& molecule, Gas kind);
    void React(const VesselEvents& events);
    void Move();

    std::uint32_t random_ = 1;
    MoleculeScale scale_;
    Working volume_{};
    std::vector<Molecule> molecules_;
    std::array<int, 3> counts_{}; // of each gas's molecules
    // The rates of the state a step starts from, and each direction's
    // reactions due but not yet shown.
    SixByteReal forwardRate_;
    SixByteReal reverseRate_;
    Working forwardDue_{};
    Working reverseDue_{};
    std::array<VesselEvents, 60> hour_{};
    int steps_ = 0;
};

// The scale for an experiment whose runs start so, in vessels of these
// volumes: kMoleculesPerMolar per mol/L, or fewer (50, 20, 10, 5, 2, 0.5,
// 0.2 … down to 0.001) where the vessel would hold more than
// kMostMolecules.
MoleculeScale MoleculesPerMolar(const std::vector<TReactionState>& starts,
                                const std::vector<Working>& volumes);

// Each run's vessel volume, times the first run's: the product of the volume
// changes made before it.
std::vector<Working> RunVolumes(const std::vector<ReactionChange>& changes, std::size_t runs);

} // namespace tavrolin
