// SPDX-License-Identifier: GPL-3.0-or-later
// Where the pause hint stands, by the core's rule for both front-ends: right
// of Close where it ends clear of the time axis's title, else at the top
// right, right of the equation. Placed again whenever its words, their
// spacing (a reader's own style sheet), Close or the plot change size.
//
// app: core() (the module, once loaded), geometry() (where the plot lies),
// touch() (whether the hint says tap).
function tavrolinPauseHint(app) {
    'use strict';
    const $ = (id) => document.getElementById(id);
    const hint = $('GraphLabel1');
    const close = $('CloseButton');
    const surface = $('WindowSurface');

    // A hidden twin in the hint's own style measures both of its texts, so
    // that a pause, which changes the words, does not move it.
    const gauge = document.createElement('div');
    gauge.className = hint.className;
    gauge.setAttribute('aria-hidden', 'true');
    gauge.style.visibility = 'hidden';
    hint.after(gauge);
    function widthOf(resume) {
        const core = app.core();
        const english = core.UTF8ToString(core._tavrolin_hint_text(resume, app.touch() ? 1 : 0));
        gauge.textContent = qsTranslate('TShowGraph', english);
        return gauge.offsetWidth; // unscaled, as the plot's pixels are
    }

    function place() {
        const core = app.core();
        if (core === null || hint.hidden) {
            return;
        }
        const widest = Math.max(widthOf(0), widthOf(1));
        const closeRight = close.offsetLeft + close.offsetWidth;
        const plotRight = surface.offsetWidth - app.geometry().rightMargin;
        hint.style.left = `${core._tavrolin_hint_x(closeRight, widest, plotRight)}px`;
        hint.style.top = `${core._tavrolin_hint_y(closeRight, widest, plotRight)}px`;
    }

    const watch = new ResizeObserver(place);
    for (const element of [hint, close, surface]) {
        watch.observe(element);
    }
}
