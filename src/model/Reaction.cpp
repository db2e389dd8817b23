// SPDX-License-Identifier: GPL-3.0-or-later
#include "Reaction.h"

#include "ArithmeticError.h"
#include "Exp10.h"
#include "WorkingArithmetic.h"

namespace tavrolin {

TReactionState ReactionState;

namespace {

// Each line below is one assignment: operands are loaded from their stored
// bytes at that moment, computed in the working format in the written
// grouping, and rounded into six bytes only when stored.
// 0.0201, 15.349, 0.0225 and 18.512, each rounded to 64 bits.
constexpr Working kForwardSlope = Exact(0xA.4A8C154C985F06Fp-9L);
constexpr Working kForwardOffset = Exact(0xF.595810624DD2F1Bp+0L);
constexpr Working kReverseSlope = Exact(0xB.851EB851EB851ECp-9L);
constexpr Working kReverseOffset = Exact(0x9.4189374BC6A7EFAp+1L);
constexpr Working kSixtySeconds = Exact(60.0L);
constexpr Working kOneSecond = Exact(1.0L);
constexpr Working kHalf = Exact(0.5L);

struct EulerSteps {
    Working Seconds; // the length of one Euler step
    int Count;       // Euler steps in one plotted step of 60 s
};

EulerSteps EulerStepsOf(StepLength steps) noexcept {
    return steps == StepLength::One ? EulerSteps{kOneSecond, 60} : EulerSteps{kSixtySeconds, 1};
}

Working Ld(const SixByteReal& stored) noexcept {
    return LoadSixByteReal(stored);
}

void StoreRatesAndChange(TReactionState& s, Working seconds) {
    StoreSixByteReal(s.RateForward, (Ld(s.KForward) * Ld(s.ConcH2)) * Ld(s.ConcI2));
    StoreSixByteReal(s.RateReverse, (Ld(s.KReverse) * Ld(s.ConcHI)) * Ld(s.ConcHI));
    StoreSixByteReal(s.RateNet, Ld(s.RateForward) - Ld(s.RateReverse));
    StoreSixByteReal(s.DeltaHI, Ld(s.RateNet) * seconds);
    StoreSixByteReal(s.HalfDeltaHI, Ld(s.DeltaHI) * kHalf);
}

bool IsZero(const SixByteReal& stored) noexcept {
    return Ld(stored) == Working{};
}

// The labelled atoms each direction carries in one Euler step, from the
// stored state the step starts from: forward, each HI made takes one atom of
// an I2's two; back, each HI undone gives its atom to I2. A source without
// label carries none, and nothing is divided for it.
void CarryLabels(TReactionState& s, Working seconds) {
    if (IsZero(s.LabelI2) && IsZero(s.LabelHI)) {
        return;
    }
    SixByteReal forward;
    SixByteReal reverse;
    if (!IsZero(s.LabelI2)) {
        StoreSixByteReal(forward, (Ld(s.RateForward) * (seconds * kHalf)) *
                                      Divide(Ld(s.LabelI2), Ld(s.ConcI2)));
    }
    if (!IsZero(s.LabelHI)) {
        StoreSixByteReal(reverse,
                         (Ld(s.RateReverse) * seconds) * Divide(Ld(s.LabelHI), Ld(s.ConcHI)));
    }
    StoreSixByteReal(s.LabelI2, (Ld(s.LabelI2) - Ld(forward)) + Ld(reverse));
    StoreSixByteReal(s.LabelHI, (Ld(s.LabelHI) + Ld(forward)) - Ld(reverse));
}

} // namespace

void InitReaction(TReactionState& s) {
    StoreSixByteReal(s.KForward, Exp10((Ld(s.TempKelvin) * kForwardSlope) - kForwardOffset));
    StoreSixByteReal(s.KReverse, Exp10((Ld(s.TempKelvin) * kReverseSlope) - kReverseOffset));
    StoreSixByteReal(s.ConcH2, Ld(s.H2Initial));
    StoreSixByteReal(s.ConcI2, Ld(s.I2Initial));
    StoreSixByteReal(s.ConcHI, Ld(s.HIInitial));
    StoreRatesAndChange(s, EulerStepsOf(s.Steps).Seconds);
    s.ElapsedSeconds = 0;
    s.LabelI2 = {};
    s.LabelHI = {};
}

bool StepReaction(TReactionState& s) noexcept {
    try {
        s.ElapsedSeconds += 60;
        const EulerSteps euler = EulerStepsOf(s.Steps);
        for (int i = 0; i < euler.Count; ++i) {
            CarryLabels(s, euler.Seconds);
            StoreSixByteReal(s.ConcH2, Ld(s.ConcH2) - Ld(s.HalfDeltaHI));
            StoreSixByteReal(s.ConcI2, Ld(s.ConcI2) - Ld(s.HalfDeltaHI));
            StoreSixByteReal(s.ConcHI, Ld(s.ConcHI) + Ld(s.DeltaHI));
            StoreRatesAndChange(s, euler.Seconds);
        }
        return true;
    } catch (const ArithmeticError&) {
        return false;
    }
}

} // namespace tavrolin
