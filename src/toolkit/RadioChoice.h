// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QButtonGroup;

namespace tavrolin {

// Makes an exclusive group of radio buttons work as a keyboard and screen
// reader user expects a radio group to: one Tab stop, the chosen button
// (Tab or Shift+Tab never lands on an unchosen one); the arrow keys choose
// as they move, round the group; a mnemonic chooses its button at once,
// before the focus reaches it, so the focus and the choice never disagree.
void ChooseWithArrows(QButtonGroup& group);

} // namespace tavrolin
