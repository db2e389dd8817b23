// SPDX-License-Identifier: GPL-3.0-or-later
// The plot's two surfaces, the window's and the copy's, drawn as the core
// asks (PageBridge.js): lines, text, pictures and the background, each mark
// as the desktop makes it, in plot pixels. What the 2D context costs is kept
// low, with the same pixels:
// - its state (colours, pen, font) is set only where it changes;
// - a dotted line's dots are one path, filled once, where that paints the
//   same pixels;
// - a finished plot drawn again is drawn once, from the copy's marks, on
//   the surface that is hidden, a frame's worth of marks at a time, and
//   then copied onto the one shown, which keeps the old plot until then.
//
// app: surfaces() (the window's and the copy's canvas), height (of the plot
// in plot pixels), sans (the font families) and drawing(on) (a redraw is
// under way, or no longer).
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
    let width = 0;
    // At a whole number of device pixels per plot pixel every dot of a
    // dotted line covers whole device pixels, and one path of them paints
    // what their rectangles one by one do. At any other ratio their edges
    // are antialiased, and blend differently in one path.
    let wholePixels = true;

    const colourTexts = new Map();
    function css(color) {
        let text = colourTexts.get(color);
        if (text === undefined) {
            text = '#' + color.toString(16).padStart(6, '0');
            colourTexts.set(color, text);
        }
        return text;
    }

    function set(c, state, key, value) {
        if (state[key] !== value) {
            c[key] = value;
            state[key] = value;
        }
    }

    // ---- The marks ------------------------------------------------------

    // A one-pixel line along a row or a column, pixel by pixel as the desktop
    // draws it: dotted is one pixel on, two off, the gaps in the fill colour.
    // The end point is not painted.
    function straightLine(c, state, x0, y0, x1, y1, color, dotted, fill) {
        const steps = Math.max(Math.abs(x1 - x0), Math.abs(y1 - y0));
        const dx = Math.sign(x1 - x0);
        const dy = Math.sign(y1 - y0);
        const left = Math.min(x0, x1 - dx);
        const top = Math.min(y0, y1 - dy);
        const spanWidth = dx === 0 ? 1 : steps;
        const spanHeight = dy === 0 ? 1 : steps;
        set(c, state, 'fillStyle', css(dotted ? fill : color));
        c.fillRect(left, top, spanWidth, spanHeight);
        if (dotted) {
            set(c, state, 'fillStyle', css(color));
            if (wholePixels) {
                c.beginPath();
                for (let i = 0; i < steps; i += 3) {
                    c.rect(x0 + i * dx, y0 + i * dy, 1, 1);
                }
                c.fill();
            } else {
                for (let i = 0; i < steps; i += 3) {
                    c.fillRect(x0 + i * dx, y0 + i * dy, 1, 1);
                }
            }
        }
    }

    function line(c, state, x0, y0, x1, y1, color, width, dotted, fill) {
        if (width <= 1 && (x0 === x1 || y0 === y1)) {
            if (x0 !== x1 || y0 !== y1) {
                straightLine(c, state, x0, y0, x1, y1, color, dotted, fill);
            }
            return;
        }
        // Wide pens: round ends and joins, half their width beyond the
        // points. Odd widths are centred on the pixel's middle. Each segment
        // is its own path: one path of several would antialias its joins
        // differently.
        const offset = width % 2 === 1 ? 0.5 : 0;
        set(c, state, 'strokeStyle', css(color));
        set(c, state, 'lineWidth', Math.max(width, 1));
        set(c, state, 'lineCap', width >= 2 ? 'round' : 'butt');
        set(c, state, 'lineJoin', 'round');
        c.beginPath();
        c.moveTo(x0 + offset, y0 + offset);
        c.lineTo(x1 + offset, y1 + offset);
        c.stroke();
    }

    function font(pixels, bold) {
        return (bold ? 'bold ' : '') + pixels + 'px ' + app.sans;
    }

    // Text on an opaque box of the fill colour, its first cell's top-left
    // corner at (x, y).
    function text(c, state, x, y, value, pixels, bold, color, fill) {
        set(c, state, 'font', font(pixels, bold));
        set(c, state, 'textBaseline', 'alphabetic');
        set(c, state, 'direction', 'ltr'); // from x, as the desktop writes, in every language
        const metrics = c.measureText(value);
        // Browsers without the font's box metrics get Liberation Sans's own.
        const ascent = Math.round(metrics.fontBoundingBoxAscent ?? pixels * 0.905);
        const descent = Math.round(metrics.fontBoundingBoxDescent ?? pixels * 0.212);
        set(c, state, 'fillStyle', css(fill));
        c.fillRect(x, y, Math.round(metrics.width), ascent + descent);
        set(c, state, 'fillStyle', css(color));
        c.fillText(value, x, y + ascent);
    }

    // A picture made at ratio device pixels per plot pixel, at its own size.
    function picture(c, state, x, y, scratch, ratio) {
        c.drawImage(scratch, x, y, scratch.width / ratio, scratch.height / ratio);
    }

    function clear(c, state, fill) {
        set(c, state, 'fillStyle', css(fill));
        c.fillRect(0, 0, width, app.height);
    }

    // ---- Drawn now, or kept for a redraw --------------------------------

    // The copy's marks while the core draws a finished plot again, as
    // mark and arguments in turn; null when marks are drawn at once.
    let recording = null;
    // The redraw under way, 0 for none: a new mark or redraw stops it.
    let playing = 0;

    function mark(surface, draw, args) {
        if (recording !== null) {
            if (surface === 1) {
                recording.push(draw, args);
            }
            return;
        }
        stop();
        draw(contexts[surface], states[surface], ...args);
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
    async function play(me, marks) {
        const target = surfaces[0].hidden ? 0 : 1;
        const c = contexts[target];
        const state = states[target];
        let i = 0;
        for (;;) {
            const start = performance.now();
            const end = Math.min(marks.length, i + 2 * kFrameMarks);
            while (i < end) {
                marks[i](c, state, ...marks[i + 1]);
                i += 2;
                if (i % 128 === 0 && performance.now() - start > kFrameBudget) {
                    break;
                }
            }
            if (i >= marks.length) {
                break;
            }
            await nextFrame();
            if (playing !== me) {
                return;
            }
        }
        const shown = contexts[1 - target];
        shown.save();
        shown.setTransform(1, 0, 0, 1, 0, 0);
        shown.globalCompositeOperation = 'copy';
        shown.drawImage(surfaces[target], 0, 0);
        shown.restore();
    }

    // A picture's pixels (0xRRGGBB, those of colour transparent dropping
    // out) on a canvas of its own, taken at once: the core's memory may
    // hold something else by the time a redraw draws it.
    function pictureOf(pixels, width, height, transparent) {
        const data = new ImageData(width, height);
        for (let i = 0; i < width * height; ++i) {
            const rgb = pixels[i] & 0xffffff;
            data.data[4 * i] = rgb >> 16;
            data.data[4 * i + 1] = (rgb >> 8) & 0xff;
            data.data[4 * i + 2] = rgb & 0xff;
            data.data[4 * i + 3] = rgb === transparent ? 0 : 255;
        }
        const scratch = document.createElement('canvas');
        scratch.width = width;
        scratch.height = height;
        scratch.getContext('2d').putImageData(data, 0, 0);
        return scratch;
    }

    const measure = document.createElement('canvas').getContext('2d');

    return {
        // A colour as CSS writes it.
        css,
        // The core's calls (PageBridge.js).
        line: (surface, ...args) => mark(surface, line, args),
        text: (surface, ...args) => mark(surface, text, args),
        bitmap: (surface, x, y, pixels, width, height, ratio, transparent) =>
            mark(surface, picture, [x, y, pictureOf(pixels, width, height, transparent), ratio]),
        clear: (surface, fill) => mark(surface, clear, [fill]),
        textWidth(value, pixels, bold) {
            measure.font = font(pixels, bold);
            return Math.round(measure.measureText(value).width);
        },

        // Both surfaces plotWidth plot pixels wide at ratio device pixels
        // per plot pixel, sharp at any scale.
        resize(plotWidth, ratio) {
            stop();
            width = plotWidth;
            wholePixels = Number.isInteger(ratio);
            for (const surface of surfaces) {
                surface.width = Math.ceil(plotWidth * ratio);
                surface.height = Math.ceil(app.height * ratio);
                surface.style.width = plotWidth + 'px';
                surface.style.height = app.height + 'px';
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
            stop();
            const me = ++plays;
            playing = me;
            app.drawing(true);
            recording = [];
            let marks;
            try {
                await draw();
            } finally {
                marks = recording;
                recording = null;
            }
            if (playing === me && marks.length > 0) {
                await play(me, marks);
            }
            if (playing === me) {
                stop();
            }
        },
    };
}
