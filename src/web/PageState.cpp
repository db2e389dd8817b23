// SPDX-License-Identifier: GPL-3.0-or-later
#include "PageState.h"

#include <utility>

namespace tavrolin {

// Keeps the one page state, built on first use; Hand stores its text there so the pointer outlives
// the call.
Page& ThePage() {
    static Page page;
    return page;
}

const char* Hand(std::string text) {
    ThePage().Text = std::move(text);
    return ThePage().Text.c_str();
}

DecimalMarks MarksOf(int comma) {
    return comma != 0 ? DecimalMarks::PointOrComma : DecimalMarks::Point;
}

} // namespace tavrolin
