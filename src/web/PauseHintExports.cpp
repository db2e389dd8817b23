// SPDX-License-Identifier: GPL-3.0-or-later
// The pause hint's words and place for the page, by the rule the desktop's
// window follows too.
#include "plot/PauseHintText.h"

#include <emscripten/emscripten.h>

extern "C" {

// The hint's English, to pause or to resume, said with a tap on a touch screen.
EMSCRIPTEN_KEEPALIVE const char* tavrolin_hint_text(int resume, int touch) {
    return tavrolin::PauseHintText(resume != 0, touch != 0);
}

// Where the hint stands, from where Close ends, the wider of its two texts
// and the plot's right edge, in plot pixels.
EMSCRIPTEN_KEEPALIVE int tavrolin_hint_x(int closeRight, int width, int plotRight) {
    return tavrolin::PauseHintPlace(closeRight, width, plotRight).X;
}

EMSCRIPTEN_KEEPALIVE int tavrolin_hint_y(int closeRight, int width, int plotRight) {
    return tavrolin::PauseHintPlace(closeRight, width, plotRight).Y;
}

} // extern "C"
