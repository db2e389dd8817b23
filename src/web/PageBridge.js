// SPDX-License-Identifier: GPL-3.0-or-later
// The page's side of what the C++ graph view calls (PageBridge.h). The page
// sets Module.page before the first run: its two surfaces and its handlers.
// A picture's place in the core's memory names it: an axis title is drawn
// from where it was written.
mergeInto(LibraryManager.library, {
    tavrolin_line: function (surface, x0, y0, x1, y1, color, width, dotted, fill) {
        Module.page.line(surface, x0, y0, x1, y1, color, width, dotted !== 0, fill);
    },
    tavrolin_text: function (surface, x, y, text, pixels, bold, color, fill) {
        Module.page.text(surface, x, y, UTF8ToString(text), pixels, bold !== 0, color, fill);
    },
    tavrolin_bitmap: function (surface, x, y, pixels, width, height, ratio, transparent) {
        Module.page.bitmap(surface, x, y, HEAPU32.subarray(pixels >> 2, (pixels >> 2) + width * height),
                           width, height, ratio, transparent, pixels);
    },
    tavrolin_clear: function (surface, fill) {
        Module.page.clear(surface, fill);
    },
    tavrolin_flush: function () {
        Module.page.flush();
    },
    tavrolin_rect: function (surface, x, y, width, height, fill) {
        Module.page.rect(surface, x, y, width, height, fill);
    },
    tavrolin_discs: function (surface, discs, count, fill) {
        // A copy: the core's memory may hold something else by the time the
        // marks are drawn.
        Module.page.discs(surface, HEAP32.slice(discs >> 2, (discs >> 2) + 3 * count), fill);
    },
    tavrolin_text_width: function (text, pixels, bold) {
        return Module.page.textWidth(UTF8ToString(text), pixels, bold !== 0);
    },
    tavrolin_axis_title: function (pixels, width, height, ratio, text) {
        Module.page.axisTitle(HEAPU32.subarray(pixels >> 2, (pixels >> 2) + width * height),
                              width, height, ratio, UTF8ToString(text), pixels);
    },
    tavrolin_hint: function (text, visible) {
        Module.page.hint(UTF8ToString(text), visible !== 0);
    },
    tavrolin_show_copy: function () {
        Module.page.showCopy();
    },
    tavrolin_final_values: function (hi, i2, h2, hiColor, i2Color, h2Color, fill) {
        Module.page.finalValues(UTF8ToString(hi), UTF8ToString(i2), UTF8ToString(h2),
                                [hiColor, i2Color, h2Color], fill);
    },
    tavrolin_now: function () {
        return performance.now();
    },
    tavrolin_next_frame__deps: ['$Asyncify'],
    tavrolin_next_frame: function () {
        Module.page.flush();
        return Asyncify.handleAsync(function () {
            return new Promise(function (resolve) { requestAnimationFrame(resolve); });
        });
    },
    tavrolin_wait_event__deps: ['$Asyncify'],
    tavrolin_wait_event: function () {
        Module.page.flush();
        return Asyncify.handleAsync(function () { return Module.page.nextEvent(); });
    },
    tavrolin_overflow_box__deps: ['$Asyncify'],
    tavrolin_overflow_box: function (message) {
        var text = UTF8ToString(message);
        Module.page.flush();
        return Asyncify.handleAsync(function () { return Module.page.overflowBox(text); });
    },
});
