// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ByteText.h"
#include "WorkingValues.h"
#include "model/Change.h"

namespace tavrolin::test {

// A change of an experiment, its value stored as an entry stores it.
inline ReactionChange Change(ChangeKind kind, Gas gas, long double value) {
    return {kind, gas, Stored(value)};
}

// A stored value, for tolerances and messages.
inline double Value(const SixByteReal& stored) {
    return ToDouble(LoadSixByteReal(stored));
}

} // namespace tavrolin::test
