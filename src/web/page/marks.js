// SPDX-License-Identifier: GPL-3.0-or-later
// The plot's marks on a 2D context, each as the desktop makes it, in plot
// pixels: lines, text, pictures, filled boxes and discs, and the background. The page draws them,
// and so does the painter's worker (painter.js), which gets this function's
// own source: it uses nothing from outside (the document only in a browser
// without OffscreenCanvas, which has no painter), so that both draw the
// same pixels.
//
// sans: the font families. Each mark takes the context and what it was last
// told (its state: colours, pen, font), set only where it changes.
function tavrolinMarks(sans) {
    'use strict';

    let width = 0;
    let height = 0;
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
        return (bold ? 'bold ' : '') + pixels + 'px ' + sans;
    }

    // Text on an opaque box of the fill colour, its first cell's top-left
    // corner at (x, y).
    const kRightToLeft = /^[^\p{L}]*[\p{Script=Arabic}\p{Script=Hebrew}]/u;

    function text(c, state, x, y, value, pixels, bold, color, fill) {
        set(c, state, 'font', font(pixels, bold));
        set(c, state, 'textBaseline', 'alphabetic');
        // From x, as the desktop writes, in every language; a text whose first
        // letter is of a script written right to left is laid out right to
        // left, so its brackets and numbers stand where its reader expects.
        set(c, state, 'textAlign', 'left');
        set(c, state, 'direction', kRightToLeft.test(value) ? 'rtl' : 'ltr');
        const metrics = c.measureText(value);
        // Browsers without the font's box metrics get Liberation Sans's own.
        const ascent = Math.round(metrics.fontBoundingBoxAscent ?? pixels * 0.905);
        const descent = Math.round(metrics.fontBoundingBoxDescent ?? pixels * 0.212);
        set(c, state, 'fillStyle', css(fill));
        c.fillRect(x, y, Math.round(metrics.width), ascent + descent);
        set(c, state, 'fillStyle', css(color));
        c.fillText(value, x, y + ascent);
    }

    // A picture's pixels (ImageData) made at ratio device pixels per plot
    // pixel, drawn at their own size.
    function picture(c, state, x, y, data, ratio) {
        const scratch = typeof OffscreenCanvas === 'function'
            ? new OffscreenCanvas(data.width, data.height)
            : Object.assign(document.createElement('canvas'), { width: data.width, height: data.height });
        scratch.getContext('2d').putImageData(data, 0, 0);
        c.drawImage(scratch, x, y, data.width / ratio, data.height / ratio);
    }

    function clear(c, state, fill) {
        set(c, state, 'fillStyle', css(fill));
        c.fillRect(0, 0, width, height);
    }

    function rect(c, state, x, y, w, h, fill) {
        set(c, state, 'fillStyle', css(fill));
        c.fillRect(x, y, w, h);
    }

    // Discs (centre x, y and radius in turn) in one path: a vessel's
    // molecules, thousands a frame, cost one fill.
    function discs(c, state, numbers, fill) {
        set(c, state, 'fillStyle', css(fill));
        c.beginPath();
        for (let i = 0; i + 2 < numbers.length; i += 3) {
            c.moveTo(numbers[i] + numbers[i + 2], numbers[i + 1]);
            c.arc(numbers[i], numbers[i + 1], numbers[i + 2], 0, 2 * Math.PI);
        }
        c.fill();
    }

    // ---- Kept to be drawn later ------------------------------------------

    // A plot's marks in one list of numbers, each mark's kind and then its
    // arguments, a text or picture standing there as NaN and kept, in turn,
    // among the things: a worker gets the numbers as one typed array, not
    // thousands of small ones.
    const draw = { line, text, picture, clear, rect, discs };
    const kinds = Object.keys(draw);
    // Each kind's arguments after the context and the state.
    const arity = kinds.map((kind) => draw[kind].length - 2);

    function keep(recorded, name, args) {
        recorded.numbers.push(kinds.indexOf(name));
        for (const arg of args) {
            if (typeof arg === 'object' || typeof arg === 'string') {
                recorded.numbers.push(NaN);
                recorded.things.push(arg);
            } else {
                recorded.numbers.push(Number(arg));
            }
        }
    }

    // Draws the recorded marks from where (a place in the numbers and one
    // in the things) on, while more() allows; returns where it stopped.
    function replay(c, state, recorded, where, more) {
        const { numbers, things } = recorded;
        let [i, j] = where;
        while (i < numbers.length && more()) {
            const kind = numbers[i++];
            const args = new Array(arity[kind]);
            for (let k = 0; k < args.length; ++k) {
                const number = numbers[i++];
                args[k] = Number.isNaN(number) ? things[j++] : number;
            }
            draw[kinds[kind]](c, state, ...args);
        }
        return [i, j];
    }

    return {
        css,
        font,
        draw,
        // A new list of marks, a mark (by name and its arguments) added to
        // one, and its marks drawn.
        recording: () => ({ numbers: [], things: [] }),
        keep,
        replay,
        // A plot plotWidth by plotHeight plot pixels, at ratio device pixels
        // per plot pixel.
        size(plotWidth, plotHeight, ratio) {
            width = plotWidth;
            height = plotHeight;
            wholePixels = Number.isInteger(ratio);
        },
    };
}
