// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the C++ side calls in the page (PageBridge.js). Colours are 0xRRGGBB,
// coordinates plot pixels, surfaces 0 (the window) and 1 (the copy).
extern "C" {
void tavrolin_line(int surface, int x0, int y0, int x1, int y1, int color, int width, int dotted,
                   int fill);
void tavrolin_text(int surface, int x, int y, const char* text, int pixels, int bold, int color,
                   int fill);
void tavrolin_bitmap(int surface, int x, int y, const unsigned* pixels, int width, int height,
                     double ratio, int transparent);
void tavrolin_clear(int surface, int fill);
// Draws the marks made so far, now.
void tavrolin_flush();
void tavrolin_rect(int surface, int x, int y, int width, int height, int fill);
// count discs, each its centre's x and y and its radius in turn.
void tavrolin_discs(int surface, const int* discs, int count, int fill);
// How wide text is, in plot pixels, in the page's font at this size.
int tavrolin_text_width(const char* text, int pixels, int bold);
// Writes text (an axis title: "Concentration (M)") in black on white,
// centred and turned to read upwards, into pixels (width x height,
// 0xRRGGBB), at ratio device pixels per plot pixel.
void tavrolin_axis_title(unsigned* pixels, int width, int height, double ratio, const char* text);

void tavrolin_hint(const char* text, int visible);
void tavrolin_show_copy();
// The three final values with their species' colours, on the fill colour.
void tavrolin_final_values(const char* hi, const char* i2, const char* h2, int hiColor, int i2Color,
                           int h2Color, int fill);
double tavrolin_now();
// These three suspend the run until the page resumes it: the next animation
// frame (its time), the next user event, the overflow box closed.
double tavrolin_next_frame();
void tavrolin_wait_event();
void tavrolin_overflow_box(const char* message);
}
