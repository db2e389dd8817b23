#include "Reaction.h"

#include "ArithmeticError.h"
#include "Exp10.h"

namespace tavrolin {

TReactionState ReactionState;

namespace {

// Each line below is one assignment: operands are loaded from their stored
// bytes at that moment, computed in the working format in the written
// grouping, and rounded into six bytes only when stored.
long double Ld(const SixByteReal& stored) noexcept {
    return LoadSixByteReal(stored);
}

void StoreRatesAndChange(TReactionState& s) {
    StoreSixByteReal(s.RateForward, (Ld(s.KForward) * Ld(s.ConcH2)) * Ld(s.ConcI2));
    StoreSixByteReal(s.RateReverse, (Ld(s.KReverse) * Ld(s.ConcHI)) * Ld(s.ConcHI));
    StoreSixByteReal(s.RateNet, Ld(s.RateForward) - Ld(s.RateReverse));
    StoreSixByteReal(s.DeltaHI, Ld(s.RateNet) * 60.0L);
    StoreSixByteReal(s.HalfDeltaHI, Ld(s.DeltaHI) * 0.5L);
}

} // namespace

void InitReaction(TReactionState& s) {
    StoreSixByteReal(s.KForward, Exp10((Ld(s.TempKelvin) * 0.0201L) - 15.349L));
    StoreSixByteReal(s.KReverse, Exp10((Ld(s.TempKelvin) * 0.0225L) - 18.512L));
    StoreSixByteReal(s.ConcH2, Ld(s.H2Initial));
    StoreSixByteReal(s.ConcI2, Ld(s.I2Initial));
    StoreSixByteReal(s.ConcHI, Ld(s.HIInitial));
    StoreRatesAndChange(s);
    s.ElapsedSeconds = 0;
}

bool StepReaction(TReactionState& s) noexcept {
    try {
        s.ElapsedSeconds += 60;
        StoreSixByteReal(s.ConcH2, Ld(s.ConcH2) - Ld(s.HalfDeltaHI));
        StoreSixByteReal(s.ConcI2, Ld(s.ConcI2) - Ld(s.HalfDeltaHI));
        StoreSixByteReal(s.ConcHI, Ld(s.ConcHI) + Ld(s.DeltaHI));
        StoreRatesAndChange(s);
        return true;
    } catch (const ArithmeticError&) {
        return false;
    }
}

} // namespace tavrolin
