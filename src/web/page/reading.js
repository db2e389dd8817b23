// SPDX-License-Identifier: GPL-3.0-or-later
// The reading cursor: once a run has ended, or while it is paused, the
// mouse, a finger or the arrow keys show the run's values at a step: a line
// at the step and a box with its time, concentrations and Q, in the run's
// colours.
//
// app: core() (the module), geometry() (where the plot lies, from the
// core), layout() (the graph view's plot width, or null), css(colour) (a
// colour as CSS writes it) and access() (the plot's screen-reader side,
// access.js).
function tavrolinReading(app) {
    'use strict';

    const $ = (id) => document.getElementById(id);
    const graphArea = $('GraphArea');
    const reading = $('Reading');
    const readingLine = $('ReadingLine');
    const readingBox = $('ReadingBox');

    let step = -1; // the step shown, -1 for none
    // The step the molecules view's vessel was last drawn at: a pointer
    // moving within one step draws it again for nothing.
    let vesselAt = -1;

    function hide() {
        if (step >= 0) {
            // The molecules view's vessel back at the last step.
            app.core()._tavrolin_vessel_at(-1);
        }
        step = -1;
        vesselAt = -1;
        reading.hidden = true;
        app.access().reading(-1);
    }

    function show(wanted) {
        const core = app.core();
        const last = core._tavrolin_reading_last();
        if (last < 0) {
            hide();
            return;
        }
        step = Math.max(0, Math.min(wanted, last));
        const x = core._tavrolin_reading_x(step);
        // In the molecules view the vessel shows the moment too.
        if (step !== vesselAt) {
            core._tavrolin_vessel_at(step);
            vesselAt = step;
        }
        // Plain calls: while a paused run is suspended, ccall would be asynchronous.
        const lines = core.UTF8ToString(core._tavrolin_reading(step)).split('\n');
        const colour = (which) => app.css(core._tavrolin_colour(which));
        // Every line in the text colour, which reads on the background in
        // both schemes; a value's curve colour in a swatch before it.
        readingBox.replaceChildren(...lines.map((line, i) => {
            const row = document.createElement('div');
            const ink = core._tavrolin_reading_ink(i);
            const curve = ink !== core._tavrolin_colour(4); // not the text colour
            const swatch = document.createElement('span');
            swatch.className = 'swatch';
            swatch.style.background = curve ? app.css(ink) : 'transparent';
            swatch.style.borderColor = curve ? colour(4) : 'transparent';
            row.append(swatch, line);
            return row;
        }));
        readingBox.style.color = colour(4);
        readingBox.style.background = colour(3);
        readingBox.style.borderColor = colour(4);
        readingLine.style.background = colour(4);
        readingLine.style.left = x + 'px';
        reading.hidden = false;
        // Right of the line, or left of it where the view ends.
        const right = x + 7 + readingBox.offsetWidth <= app.layout().width - 4;
        readingBox.style.left = (right ? x + 7 : x - 6 - readingBox.offsetWidth) + 'px';
        app.access().reading(step, lines);
    }

    // A pointer's place in plot pixels, however the view is scaled.
    function plotPoint(event) {
        const box = graphArea.getBoundingClientRect();
        const scale = box.width / app.layout().width;
        return { x: (event.clientX - box.left) / scale, y: (event.clientY - box.top) / scale };
    }

    function pointAt(event) {
        const core = app.core();
        if (app.layout() === null || !tavrolinReadable(core)) {
            return;
        }
        const { x, y } = plotPoint(event);
        const g = app.geometry();
        if (x >= g.left && x <= core._tavrolin_time_axis_end() && y >= g.top &&
            y <= g.bottom) {
            show(core._tavrolin_reading_step(Math.round(x)));
        } else {
            hide();
        }
    }

    // Where the pointer was last seen. An engine may send a move when the
    // page changes under a mouse at rest (WebKit does as a run ends); the
    // cursor follows only a pointer that has moved.
    let pointerAt = '';
    const placeOf = (event) => `${event.pointerId} ${event.screenX} ${event.screenY}`;
    document.addEventListener('pointerdown', (event) => { pointerAt = placeOf(event); }, true);
    graphArea.addEventListener('pointermove', (event) => {
        const place = placeOf(event);
        if (place !== pointerAt) {
            pointerAt = place;
            pointAt(event);
        }
    });
    graphArea.addEventListener('pointerleave', (event) => {
        if (event.pointerType === 'mouse') {
            hide();
        }
    });

    return {
        hide,
        // Whether the box shows; Esc dismisses it before it closes the view.
        shown: () => step >= 0,
        // The step shown again, as the run's colours or language now are.
        refresh() {
            if (step >= 0) {
                vesselAt = -1; // the plot was drawn again, its vessel at the end
                show(step);
            }
        },
        // The step under a press on the plot.
        pointAt,

        // Left and Right step (Shift: ten steps) from the cursor, or from
        // the last step readable while paused or after the run; Home and End
        // go to the ends. The keys bring the focus to the plot, which reads
        // the step. Whether the key was one of these.
        key(event) {
            const core = app.core();
            // In the order of the core's ReadingKey.
            const key = ['ArrowLeft', 'ArrowRight', 'Home', 'End'].indexOf(event.key);
            // A table's scroll region keeps its arrows, Home and End: they
            // scroll it, as a keyboard user reaches its far columns.
            if (key < 0 || event.ctrlKey || event.altKey || event.metaKey ||
                event.target instanceof HTMLInputElement || !tavrolinReadable(core) ||
                (event.target instanceof Element && event.target.closest('[role="region"]'))) {
                return false;
            }
            event.preventDefault();
            app.access().focusPlot();
            show(core._tavrolin_reading_key(step, key, event.shiftKey ? 1 : 0));
            return true;
        },
    };
}
