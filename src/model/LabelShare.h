// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Reaction.h"

#include <optional>

namespace tavrolin {

// Of the labelled iodine atoms, the percentage in HI: LabelHI / (LabelI2 +
// LabelHI) x 100, in the working format. None before iodine is labelled (or
// where the labels cancel out).
std::optional<Working> LabelledShareInHI(const TReactionState& state);

// The percentage full mixing would put in HI, where every iodine atom is as
// likely to be labelled: [HI] / (2 [I2] + [HI]) x 100. None where there is
// no iodine.
std::optional<Working> MixedShareInHI(const TReactionState& state);

} // namespace tavrolin
