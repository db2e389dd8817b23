// SPDX-License-Identifier: GPL-3.0-or-later
#include "Equilibrium.h"

#include "WorkingArithmetic.h"

namespace tavrolin {

std::optional<Working> EquilibriumConstant(const TReactionState& state) {
    const Working reverse = LoadSixByteReal(state.KReverse);
    if (reverse == Working{}) {
        return std::nullopt;
    }
    return Divide(LoadSixByteReal(state.KForward), reverse);
}

std::optional<Working> ReactionQuotient(const TReactionState& state) {
    const Working h2 = LoadSixByteReal(state.ConcH2);
    const Working i2 = LoadSixByteReal(state.ConcI2);
    const Working hi = LoadSixByteReal(state.ConcHI);
    if (!(h2 > Working{} && i2 > Working{} && hi > Working{})) {
        return std::nullopt;
    }
    return Divide(hi * hi, h2 * i2);
}

} // namespace tavrolin
