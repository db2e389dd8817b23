// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/Translatable.h"

namespace tavrolin {

// The question before a graph view closes on an experiment with a change,
// in both front-ends: {runs} the runs it has made or begun; Keep Open is the
// answer Esc and Enter give.
inline constexpr const char* kCloseQuestion =
    Translatable("CloseQuestion", "Close and discard this experiment of {runs} runs?");
inline constexpr const char* kKeepOpen = Translatable("CloseQuestion", "Keep Open");
inline constexpr const char* kCloseAnyway = Translatable("TShowGraph", "Close");

} // namespace tavrolin
