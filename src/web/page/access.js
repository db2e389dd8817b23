// SPDX-License-Identifier: GPL-3.0-or-later
// The graph view for a screen reader. The plot is a slider over its frame,
// reached with Tab: its value is the reading cursor's step, its value text
// the reading, its description the run in words, and the arrow keys move
// it once the run is paused or has ended (a screen reader in browse mode
// hands a slider its keys). Pause, resume, the end of a run and a reading
// the pointer shows are told through a live region.
//
// app: core() (the module), geometry() (where the plot lies, from the core).
function tavrolinAccess(app) {
    'use strict';

    const $ = (id) => document.getElementById(id);
    const plot = $('PlotCursor');
    const announcer = $('Announcer');
    const description = $('PlotDescription');
    const finalValues = $('FinalValues');
    const noReading = () => qsTranslate('Page', 'The run is on; pause it to read its steps');
    const arrows = () => qsTranslate('Page', 'Use the arrow keys to read the steps');

    const text = (pointer) => app.core().UTF8ToString(pointer);

    // A live region speaks a change of its text: the same news again is
    // spoken again after the text was cleared for a moment.
    function announce(news) {
        announcer.textContent = '';
        requestAnimationFrame(() => { announcer.textContent = news; });
    }

    // The plot's frame in plot pixels; its focus ring goes round it, under
    // the final values and clear of the names at the curves' ends.
    function place(plotWidth) {
        const g = app.geometry();
        plot.style.left = g.left + 'px';
        plot.style.top = g.markTop + 'px';
        plot.style.width = plotWidth + 'px';
        plot.style.height = g.markHeight + 'px';
    }

    // What can be read changed: the run paused, resumed or ended. A run
    // that can be read is read at its last step until the cursor moves, so
    // the slider never says the run is on after it has stopped.
    function readable() {
        const last = app.core()._tavrolin_reading_last();
        plot.setAttribute('aria-valuemax', String(Math.max(last, 0)));
        if (last < 0) {
            description.textContent = '';
            plot.setAttribute('aria-valuenow', '0');
            plot.setAttribute('aria-valuetext', noReading());
            return;
        }
        description.textContent = text(app.core()._tavrolin_description());
        plot.setAttribute('aria-valuenow', String(last));
        plot.setAttribute('aria-valuetext',
                          text(app.core()._tavrolin_reading(last)).split('\n').join('; '));
    }

    return {
        announce,
        place,
        readable,
        // The cursor shows this step with these lines, or none (step < 0).
        reading(step, lines) {
            if (step < 0) {
                const last = app.core()._tavrolin_reading_last();
                plot.setAttribute('aria-valuetext', last < 0 ? noReading() : arrows());
                return;
            }
            plot.setAttribute('aria-valuenow', String(step));
            plot.setAttribute('aria-valuetext', lines.join('; '));
            // The focused plot speaks its value; a reading the pointer
            // brings elsewhere is told as news.
            if (document.activeElement !== plot) {
                announce(lines.join('; '));
            }
        },
        viewName(name) {
            plot.setAttribute('aria-label', qsTranslate('AccessiblePlot', 'Plot: {view}').replace('{view}', name));
        },
        focusPlot() {
            if (document.activeElement !== plot) {
                plot.focus();
            }
        },
        // A press paused or resumed the run: the core's news of it.
        paused() {
            // Read as the reading is: a held run is suspended in the core,
            // where ccall would turn asynchronous.
            announce(text(app.core()._tavrolin_pause_news()));
            readable();
        },
        // The run ended whole: its final values, K and Q.
        ended() {
            finalValues.textContent = text(app.core()._tavrolin_end_news());
        },
        clear() {
            finalValues.textContent = '';
            announcer.textContent = '';
            readable();
        },
    };
}
