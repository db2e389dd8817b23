// SPDX-License-Identifier: GPL-3.0-or-later
// The plot's two surfaces, the window's and the copy's, drawn as the core
// asks (PageBridge.js): lines, text, pictures and the background, each mark
// as the desktop makes it (marks.js). A finished plot drawn again is drawn
// once, from the copy's marks, off the page where the browser can
// (painter.js), else on the surface that is hidden, a frame's worth of
// marks at a time; then it is copied onto both, the one shown keeping the
// old plot until then.
//
// app: surfaces() (the window's and the copy's canvas), sans (the font
// families) and drawing(on) (a redraw is under way, or no longer).
function tavrolinCanvas(app) {
    'use strict';

    // About half a frame, the browser keeping the other half for itself; and
    // at most so many marks, as an engine may draw them only when it paints.
    const kFrameBudget = 8;
    const kFrameMarks = 300;

    const surfaces = app.surfaces;
    const contexts = surfaces.map((surface) => surface.getContext('2d'));
    // What each context was last told; a resized canvas forgets it all.
    let states = [{}, {}];
    const marks = tavrolinMarks(app.sans);
    const painter = tavrolinPainter({ sans: app.sans });
    let width = 0;
    let height = 0;
    let ratio = 1;

    // ---- Drawn now, or kept for a redraw --------------------------------

    // The copy's marks while the core draws a finished plot again (a
    // recording of marks.js); null when marks are drawn at once.
    let recording = null;
    // The redraw under way, 0 for none: a new mark or redraw stops it.
    let playing = 0;

    // The core's marks, kept for each surface until the core yields: an
    // engine that switches canvases with every stroke (WebKit) stalls for
    // seconds on an experiment's earlier runs, drawn in one task; one
    // surface after the other costs it nothing, and each ends the same.
    const pending = [[], []];

    function mark(surface, name, args) {
        if (recording !== null) {
            if (surface === 1) {
                marks.keep(recording, name, args);
            }
            return;
        }
        stop();
        pending[surface].push([name, args]);
    }

    function flush() {
        pending.forEach((kept, surface) => {
            for (const [name, args] of kept) {
                marks.draw[name](contexts[surface], states[surface], ...args);
            }
            kept.length = 0;
        });
    }

    function stop() {
        if (playing !== 0) {
            playing = 0;
            app.drawing(false);
        }
    }

    let plays = 0;
    const nextFrame = () => new Promise((resolve) => requestAnimationFrame(resolve));

    // Draws the recorded marks on the hidden surface, a frame's budget at a
    // time, then copies them onto the shown one; gives up where something
    // else is drawn first.
    async function play(me, recorded) {
        const target = surfaces[0].hidden ? 0 : 1;
        const c = contexts[target];
        const state = states[target];
        // From nothing, as the worker paints and a run draws: at a ratio
        // that is not whole the plot's last row of device pixels is only
        // partly covered, and the old plot would show through it.
        c.save();
        c.setTransform(1, 0, 0, 1, 0, 0);
        c.clearRect(0, 0, surfaces[target].width, surfaces[target].height);
        c.restore();
        let where = [0, 0];
        for (;;) {
            const start = performance.now();
            let count = 0;
            // The clock read every 64 marks only.
            const more = () => ++count <= kFrameMarks &&
                (count % 64 !== 0 || performance.now() - start <= kFrameBudget);
            where = marks.replay(c, state, recorded, where, more);
            if (where[0] >= recorded.numbers.length) {
                break;
            }
            await nextFrame();
            if (playing !== me) {
                return;
            }
        }
        copy(surfaces[target], [contexts[1 - target]]);
    }

    // A whole plot's pixels onto these contexts, as they stand.
    function copy(image, onto) {
        for (const c of onto) {
            c.save();
            c.setTransform(1, 0, 0, 1, 0, 0);
            c.globalCompositeOperation = 'copy';
            c.drawImage(image, 0, 0);
            c.restore();
        }
    }

    // A picture's pixels (0xRRGGBB, those of colour transparent dropping
    // out), taken at once: the core's memory may hold something else by
    // the time a redraw draws them.
    function pictureOf(pixels, width, height, transparent) {
        const data = new ImageData(width, height);
        for (let i = 0; i < width * height; ++i) {
            const rgb = pixels[i] & 0xffffff;
            data.data[4 * i] = rgb >> 16;
            data.data[4 * i + 1] = (rgb >> 8) & 0xff;
            data.data[4 * i + 2] = rgb & 0xff;
            data.data[4 * i + 3] = rgb === transparent ? 0 : 255;
        }
        return data;
    }

    const measure = document.createElement('canvas').getContext('2d');

    return {
        // A colour as CSS writes it.
        css: marks.css,
        // The plot's font at so many pixels, as CSS writes it.
        font: marks.font,
        // One of the page's fonts, which the plot is drawn with.
        addFace: painter.addFace,
        // The core's calls (PageBridge.js).
        line: (surface, ...args) => mark(surface, 'line', args),
        text: (surface, ...args) => mark(surface, 'text', args),
        bitmap: (surface, x, y, pixels, width, height, ratio, transparent) =>
            mark(surface, 'picture', [x, y, pictureOf(pixels, width, height, transparent), ratio]),
        clear: (surface, fill) => mark(surface, 'clear', [fill]),
        rect: (surface, ...args) => mark(surface, 'rect', args),
        discs: (surface, numbers, fill) => mark(surface, 'discs', [numbers, fill]),
        // Draws the marks kept: before the core yields to the page, and
        // once a run has ended.
        flush,
        textWidth(value, pixels, bold) {
            measure.font = marks.font(pixels, bold);
            return Math.round(measure.measureText(value).width);
        },

        // Both surfaces plotWidth plot pixels wide at ratio device pixels
        // per plot pixel, sharp at any scale.
        resize(plotWidth, plotHeight, deviceRatio) {
            flush();
            stop();
            width = plotWidth;
            height = plotHeight;
            ratio = deviceRatio;
            marks.size(plotWidth, plotHeight, ratio);
            for (const surface of surfaces) {
                surface.width = Math.ceil(plotWidth * ratio);
                surface.height = Math.ceil(height * ratio);
                surface.style.width = plotWidth + 'px';
                surface.style.height = height + 'px';
                const context = surface.getContext('2d');
                context.setTransform(ratio, 0, 0, ratio, 0, 0);
                context.imageSmoothingEnabled = false;
            }
            states = [{}, {}];
        },

        // Draws a finished plot again: draw() has the core make its marks,
        // which are then played; resolves once the plot shows whole, or
        // something else was drawn instead.
        async redraw(draw) {
            flush();
            stop();
            const me = ++plays;
            playing = me;
            app.drawing(true);
            // This redraw's own: the core draws at once, but the page may
            // start another redraw before this one goes on.
            const recorded = marks.recording();
            recording = recorded;
            try {
                await draw();
            } finally {
                if (recording === recorded) {
                    recording = null;
                }
            }
            if (playing === me && recorded.numbers.length > 0) {
                const picture = await painter.paint(recorded, surfaces[0].width, surfaces[0].height,
                                                    ratio, width, height);
                if (playing === me) {
                    if (picture === null) {
                        await play(me, recorded);
                    } else {
                        copy(picture, contexts);
                    }
                }
                picture?.close();
            }
            if (playing === me) {
                stop();
            }
        },
    };
}
