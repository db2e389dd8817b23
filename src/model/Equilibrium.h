// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Reaction.h"

#include <optional>

namespace tavrolin {

// K = KForward / KReverse, the equilibrium constant at the run's temperature;
// none where KReverse is zero.
std::optional<Working> EquilibriumConstant(const TReactionState& state);

// Q = [HI]^2 / ([H2][I2]), the reaction quotient of the state; none unless
// all three concentrations are above zero.
std::optional<Working> ReactionQuotient(const TReactionState& state);

} // namespace tavrolin
