// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/Translatable.h"

namespace tavrolin {

// What a screen reader is told when what the plot shows changes without a
// run: a view chosen ({view} its name, "Q and K"), the projector's colours
// or less motion switched, the page's table opened.
inline constexpr const char* kViewNews = Translatable("RunAnnouncer", "View: {view}.");
inline constexpr const char* kProjectorOnNews =
    Translatable("RunAnnouncer", "Projector Colours on.");
inline constexpr const char* kProjectorOffNews =
    Translatable("RunAnnouncer", "Projector Colours off.");
inline constexpr const char* kLessMotionOnNews = Translatable(
    "RunAnnouncer", "Less Motion on: the molecules stand still between their reactions.");
inline constexpr const char* kLessMotionOffNews = Translatable("RunAnnouncer", "Less Motion off.");
inline constexpr const char* kTableShownNews =
    Translatable("RunAnnouncer", "The table and the description are shown below the plot.");

} // namespace tavrolin
