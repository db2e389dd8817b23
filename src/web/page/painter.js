// SPDX-License-Identifier: GPL-3.0-or-later
// Paints a finished plot's recorded marks in a worker, on an OffscreenCanvas,
// and hands back the picture: thousands of round-capped strokes cost the
// page a copy, not the frames they take to draw. The worker runs the page's
// own marks (marks.js), with the page's fonts, and so paints the pixels the
// page would.
//
// app: sans (the font families).
// paint() resolves to the picture, or null where it cannot be had: a newer
// job took its place, or this browser cannot paint off the page (no worker,
// no OffscreenCanvas, no fonts in a worker), in which case it never tries
// again and the page draws the marks itself.
function tavrolinPainter(app) {
    'use strict';

    // The worker's side: the fonts first, then each job in turn.
    function paintInWorker() {
        let marks = null;
        let ready = null;
        onmessage = async ({ data }) => {
            if (data.faces) {
                marks = tavrolinMarks(data.sans);
                ready = Promise.all(data.faces.map(async ([family, bytes, weight]) =>
                    self.fonts.add(await new FontFace(family, bytes, { weight }).load())));
                return;
            }
            try {
                await ready;
                const surface = new OffscreenCanvas(data.width, data.height);
                const c = surface.getContext('2d');
                c.setTransform(data.ratio, 0, 0, data.ratio, 0, 0);
                c.imageSmoothingEnabled = false;
                marks.size(data.plotWidth, data.plotHeight, data.ratio);
                marks.replay(c, {}, data.recorded, [0, 0], () => true);
                const bitmap = surface.transferToImageBitmap();
                postMessage({ bitmap }, [bitmap]);
            } catch (error) {
                postMessage({ error: String(error) });
            }
        };
    }

    const faces = [];
    let worker = null;
    let failed = typeof Worker !== 'function' || typeof OffscreenCanvas !== 'function';
    // The job the worker has, and the newest one waiting for it: each
    // {message, resolve}. One at a time, so that a burst of redraws (views
    // or colours switched quickly) paints only the last.
    let busy = null;
    let waiting = null;

    function fail() {
        failed = true;
        worker?.terminate();
        for (const job of [busy, waiting]) {
            job?.resolve(null);
        }
        busy = waiting = null;
    }

    function start() {
        const source = `'use strict';\nconst tavrolinMarks = ${tavrolinMarks};\n(${paintInWorker})();\n`;
        const url = URL.createObjectURL(new Blob([source], { type: 'text/javascript' }));
        try {
            worker = new Worker(url);
        } catch {
            URL.revokeObjectURL(url);
            fail();
            return;
        }
        // Its failure is handled: the page draws the marks itself.
        worker.onerror = (event) => {
            event.preventDefault();
            fail();
        };
        worker.onmessage = ({ data }) => {
            URL.revokeObjectURL(url);
            if (data.error !== undefined) {
                fail();
                return;
            }
            busy.resolve(data.bitmap);
            busy = null;
            post(waiting);
            waiting = null;
        };
        worker.postMessage({ faces, sans: app.sans });
    }

    function post(job) {
        if (job !== null) {
            busy = job;
            worker.postMessage(job.message);
        }
    }

    return {
        // One of the page's fonts, for the worker to draw with too.
        addFace(family, bytes, weight) {
            faces.push([family, bytes, weight]);
        },

        // The marks recorded (a recording of marks.js) painted on a
        // surface width by height device pixels, ratio of them per plot
        // pixel, plotWidth by plotHeight plot pixels.
        paint(recorded, width, height, ratio, plotWidth, plotHeight) {
            if (failed) {
                return Promise.resolve(null);
            }
            if (worker === null) {
                start();
                if (failed) {
                    return Promise.resolve(null);
                }
            }
            return new Promise((resolve) => {
                const message = {
                    recorded: { numbers: Float64Array.from(recorded.numbers), things: recorded.things },
                    width, height, ratio, plotWidth, plotHeight,
                };
                waiting?.resolve(null);
                waiting = { message, resolve };
                if (busy === null) {
                    post(waiting);
                    waiting = null;
                }
            });
        },
    };
}
