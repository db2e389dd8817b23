// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QPushButton;

namespace tavrolin {

class ZoomLayout;

// The row under the plot as wide as its words need: the design's Close (12,
// 69 wide) and Change… (80 wide, 7 to its right), where the pause hint
// starts while a run is on, then Undo (short: the time axis's title stands
// at 287); grown only for a translation's longer words. Returns where Close
// ends, in design pixels, for the pause hint to stand right of it.
int FitButtonRow(ZoomLayout& layout, QPushButton* close, QPushButton* change, QPushButton* undo);

} // namespace tavrolin
