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

Quotient QuotientOf(const TReactionState& state) {
    const Working h2 = LoadSixByteReal(state.ConcH2);
    const Working i2 = LoadSixByteReal(state.ConcI2);
    const Working hi = LoadSixByteReal(state.ConcHI);
    const Working zero{};
    if (h2 < zero || i2 < zero || hi < zero) {
        return {};
    }
    const bool reactants = h2 > zero && i2 > zero;
    if (hi > zero) {
        return reactants ? Quotient{QuotientKind::Finite, Divide(hi * hi, h2 * i2)}
                         : Quotient{QuotientKind::Infinite};
    }
    return reactants ? Quotient{QuotientKind::Zero} : Quotient{};
}

bool AtEquilibrium(const TReactionState& state) {
    const auto q = ReactionQuotient(state);
    const auto k = EquilibriumConstant(state);
    return q && k && WithinOnePercent(*q, *k);
}

Quotient QuotientOverK(const Quotient& q, const std::optional<Working>& k) {
    if (!k || !(*k > Working{})) {
        return {};
    }
    if (q.Kind == QuotientKind::Finite) {
        return {QuotientKind::Finite, Divide(q.Value, *k)};
    }
    return q;
}

} // namespace tavrolin
