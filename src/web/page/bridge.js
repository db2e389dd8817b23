// SPDX-License-Identifier: GPL-3.0-or-later
// The page as the core's run sees it: the canvases' drawing, the axis
// titles' pictures, the pause hint, the copy shown at the end, the final
// values, the wait for the next event and the overflow box.
//
// app: canvas (the two surfaces' drawing), surfaces, geometry() (where the
// plot lies, from the core), access() (what screen readers are told),
// showError(message).
function tavrolinBridge(app) {
    'use strict';
    const $ = (id) => document.getElementById(id);
    const axisCaption = $('AxisCaption');
    const hint = $('GraphLabel1');
    const finalValues = $('FinalValues');
    const canvas = app.canvas;

    // The axis titles' texts by the place of their pictures in the core's
    // memory: a narrow page, whose plot is scaled down, writes the one drawn
    // above the plot as well, where it stays readable.
    const axisTitles = new Map();
    function bitmap(surface, x, y, pixels, width, height, ratio, transparent, address) {
        if (axisTitles.has(address)) {
            axisCaption.textContent = axisTitles.get(address);
        }
        canvas.bitmap(surface, x, y, pixels, width, height, ratio, transparent);
    }

    // "Concentration (M)" in black on white, reading upwards, without grey
    // edges, so that the white drops out cleanly.
    function axisTitle(pixels, width, height, ratio, text, address) {
        axisTitles.set(address, text);
        const scratch = document.createElement('canvas');
        scratch.width = width;
        scratch.height = height;
        const c = scratch.getContext('2d', { willReadFrequently: true });
        c.fillStyle = '#ffffff';
        c.fillRect(0, 0, width, height);
        c.translate(0, height);
        c.rotate(-Math.PI / 2);
        c.fillStyle = '#000000';
        c.font = canvas.font(11 * ratio, false);
        c.textAlign = 'center';
        c.textBaseline = 'middle';
        // A title in a script written right to left keeps its brackets in place.
        c.direction = /^[^\p{L}]*[\p{Script=Arabic}\p{Script=Hebrew}]/u.test(text) ? 'rtl' : 'ltr';
        c.fillText(text, height / 2, width / 2);
        const data = c.getImageData(0, 0, width, height).data;
        // Three quarters dark is ink: an engine that draws thin strokes in
        // light grey (WebKit) keeps its subscripts and the dots of letters.
        for (let i = 0; i < width * height; ++i) {
            const dark = data[4 * i] + data[4 * i + 1] + data[4 * i + 2] < 3 * 192;
            pixels[i] = dark ? 0x000000 : 0xffffff;
        }
    }

    // The graph window's final-value labels, on the plot so that its picture
    // holds them, and in words for screen readers.
    function showFinalValues(hi, i2, h2, colors, fill) {
        const g = app.geometry();
        for (const [i, value] of [hi, i2, h2].entries()) {
            canvas.text(1, g.finalValueLefts[i], g.finalValuesTop, value, 13, false, colors[i], fill);
        }
        finalValues.dataset.h2 = h2;
        finalValues.dataset.i2 = i2;
        finalValues.dataset.hi = hi;
        app.access().ended();
    }

    // A run waiting for an event (paused) sleeps until one of these comes.
    let waiters = [];

    return {
        // What the core calls.
        page: {
            line: canvas.line, text: canvas.text, textWidth: canvas.textWidth,
            bitmap, clear: canvas.clear, rect: canvas.rect, discs: canvas.discs,
            axisTitle, flush: canvas.flush,
            hint(value, visible) {
                hint.dataset.en = value;
                hint.textContent = qsTranslate('TShowGraph', value);
                hint.hidden = !visible;
            },
            showCopy() {
                canvas.flush();
                app.surfaces[1].hidden = false;
                app.surfaces[0].hidden = true;
            },
            finalValues: showFinalValues,
            nextEvent: () => new Promise((resolve) => waiters.push(resolve)),
            overflowBox: (message) => app.showError(tavrolinMessage(message)),
        },
        // An event has come: a waiting run goes on.
        wake() {
            const woken = waiters;
            waiters = [];
            for (const resolve of woken) {
                resolve();
            }
        },
        // A new run: no final values yet.
        clearFinalValues() {
            delete finalValues.dataset.h2;
            delete finalValues.dataset.i2;
            delete finalValues.dataset.hi;
        },
        hintShown: () => !hint.hidden,
        hint,
    };
}

// Whether the core has readings to show: those of a finished run, or of a
// paused one up to its step.
function tavrolinReadable(core) {
    'use strict';
    return core !== null && core._tavrolin_reading_last() >= 0;
}
