// SPDX-License-Identifier: GPL-3.0-or-later
#include "LabelShare.h"

#include "WorkingArithmetic.h"

namespace tavrolin {
namespace {

// Turns amounts of iodine atoms into the percentage found in HI, giving none where the total is
// zero instead of dividing by it.
std::optional<Working> Percent(Working part, Working whole) {
    if (whole == Working{}) {
        return std::nullopt;
    }
    return Divide(part * Exact(100.0L), whole);
}

} // namespace

std::optional<Working> LabelledShareInHI(const TReactionState& state) {
    const Working inHI = LoadSixByteReal(state.LabelHI);
    return Percent(inHI, LoadSixByteReal(state.LabelI2) + inHI);
}

std::optional<Working> MixedShareInHI(const TReactionState& state) {
    const Working hi = LoadSixByteReal(state.ConcHI);
    // Each I2 counts as two atoms: 0.1 I2 and 0.2 HI give 0.2 / 0.4, or 50.
    return Percent(hi, (LoadSixByteReal(state.ConcI2) * Exact(2.0L)) + hi);
}

} // namespace tavrolin
