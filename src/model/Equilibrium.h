// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Reaction.h"

#include <cstdint>
#include <optional>

namespace tavrolin {

// K = KForward / KReverse, the equilibrium constant at the run's temperature;
// none where KReverse is zero.
std::optional<Working> EquilibriumConstant(const TReactionState& state);

// Q = [HI]^2 / ([H2][I2]), the reaction quotient of the state; none unless
// all three concentrations are above zero.
std::optional<Working> ReactionQuotient(const TReactionState& state);

// Q as a lesson reads it: 0 where HI is absent and H2 and I2 are present
// (the reaction can only go forward), infinite where HI is present and H2 or
// I2 is absent (it can only go back), undefined where neither side is whole
// (0/0) or a concentration is below zero.
enum class QuotientKind : std::uint8_t { Undefined, Zero, Finite, Infinite };
struct Quotient {
    QuotientKind Kind = QuotientKind::Undefined;
    Working Value{}; // Finite only

    [[nodiscard]] std::optional<Working> Finite() const {
        return Kind == QuotientKind::Finite ? std::optional(Value) : std::nullopt;
    }
};
Quotient QuotientOf(const TReactionState& state);

// Q within 1 % of K: as close to equilibrium as a run is called settled.
bool AtEquilibrium(const TReactionState& state);

// Q/K: 0 and infinity stay as they are; undefined without a K above zero.
Quotient QuotientOverK(const Quotient& q, const std::optional<Working>& k);

} // namespace tavrolin
