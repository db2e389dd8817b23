// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "WebGraph.h"
#include "entry/NumberReader.h"

#include <string>

namespace tavrolin {

// The page's graph view and the text last handed out: they live as long as
// the page, as the desktop's windows live as long as the program. Every
// file of the page's exports works on this one.
struct Page {
    WebGraph Graph;
    std::string Text;
    std::string In; // a text the page hands in
};

Page& ThePage();

// A text handed to the page: valid until the next call that hands one out.
const char* Hand(std::string text);

// The boxes' decimal marks: 1 where the language writes a decimal comma.
DecimalMarks MarksOf(int comma);

} // namespace tavrolin
