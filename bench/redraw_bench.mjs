// SPDX-License-Identifier: GPL-3.0-or-later
// What a finished plot drawn again costs in each engine: after a run of
// 1 1 0 at 350 °C, Projector Colours switched five times, at plot widths of
// 640, 1280 and 1920. For each: the canvas calls one redraw makes, the
// page's first task (the core drawing the plot's marks), the main thread's
// busy time (and as long at rest), the time until the plot shows whole and the frame after it is
// painted, and the longest gap between two frames meanwhile; medians of the
// five. The calls are the page's own: a worker's are not counted.
// Usage (under xvfb-run, for WebKit): node redraw_bench.mjs PAGE [ENGINE...]

import { pathToFileURL } from 'node:url';
import { engineVersion, kEngines, openEngine } from '../tests/web/engines.mjs';

const [pagePath, ...asked] = process.argv.slice(2);
const engines = asked.length > 0 ? asked : kEngines;
const kWidths = [640, 1280, 1920];
const kSwitches = 5;

// In the page: a run to its end, then the switches, each timed.
async function measure(switches) {
    const $ = (id) => document.getElementById(id);
    const frame = () => new Promise((resolve) => requestAnimationFrame(resolve));
    for (const [id, value] of [['H2Conc', '1'], ['I2Conc', '1'], ['HIConc', '0'], ['Temp', '350']]) {
        $(id).value = value;
    }
    $('BitBtn1').click();
    while ($('Results').hidden) {
        await new Promise((resolve) => setTimeout(resolve, 50));
    }
    // Every call and property set of the 2D contexts, counted.
    const calls = { count: 0 };
    const prototype = CanvasRenderingContext2D.prototype;
    for (const name of Object.getOwnPropertyNames(prototype)) {
        const property = Object.getOwnPropertyDescriptor(prototype, name);
        if (name === 'constructor') {
            continue;
        }
        if (typeof property.value === 'function') {
            const call = property.value;
            prototype[name] = function (...args) {
                ++calls.count;
                return call.apply(this, args);
            };
        } else if (property.set) {
            const set = property.set;
            Object.defineProperty(prototype, name, {
                ...property,
                set(value) {
                    ++calls.count;
                    set.call(this, value);
                },
            });
        }
    }
    const frames = [];
    let watching = true;
    const watch = () => {
        frames.push(performance.now());
        if (watching) {
            requestAnimationFrame(watch);
        }
    };
    requestAnimationFrame(watch);
    // The main thread's busy time: a loop of messages runs whenever nothing
    // else does, and each gap of 1.5 milliseconds or more between its turns
    // is time the page's tasks and the engine's rendering took. The window's
    // own messages, not a MessageChannel's: in WebKit a port's messages come
    // late while a worker paints, though the page's thread is idle (its frames
    // come on time). WebKit's clock counts whole milliseconds: each figure
    // comes with the same measure, as long, at rest.
    const kTurn = 'tavrolin-busy';
    const busy = { on: false, last: 0, total: 0 };
    const turn = () => window.postMessage(kTurn, '*');
    window.addEventListener('message', ({ data }) => {
        if (data === kTurn && busy.on) {
            const now = performance.now();
            if (now - busy.last >= 1.5) {
                busy.total += now - busy.last;
            }
            busy.last = now;
            turn();
        }
    });
    async function busyFor(what) {
        Object.assign(busy, { on: true, last: performance.now(), total: 0 });
        turn();
        await what();
        busy.on = false;
        return busy.total;
    }
    const results = [];
    for (let i = 0; i < switches; ++i) {
        await frame();
        await frame();
        calls.count = 0;
        const start = performance.now();
        let firstTask = 0;
        const redrawing = await busyFor(async () => {
            $('Projector').click();
            firstTask = performance.now() - start;
            while ($('GraphArea').dataset.drawing) {
                await frame();
            }
            await frame();
            await new Promise((resolve) => setTimeout(resolve, 0));
        });
        const painted = performance.now() - start;
        await frame();
        const rest = await busyFor(() => new Promise((resolve) => setTimeout(resolve, painted)));
        const during = frames.filter((t) => t >= start && t <= start + painted);
        let gap = (during[0] ?? start + painted) - start;
        for (let j = 1; j < during.length; ++j) {
            gap = Math.max(gap, during[j] - during[j - 1]);
        }
        results.push({ calls: calls.count, firstTask, busy: redrawing, rest, painted, gap });
    }
    watching = false;
    return results;
}

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

console.log('redraw of a finished plot (Projector Colours after 1 1 0 at 350 °C), ' +
            `median of ${kSwitches}:`);
for (const engine of engines) {
    console.log(`${engineVersion(engine)}:`);
    for (const width of kWidths) {
        const session = await openEngine(engine, { width, height: 800 });
        try {
            await session.goto(pathToFileURL(pagePath).href);
            await session.until('the page getting ready',
                                () => document.documentElement.dataset.ready === 'true', 60000);
            const results = await session.run(measure, kSwitches);
            const figure = (key) => median(results.map((result) => result[key]));
            console.log(`  ${width} wide: ${figure('calls')} canvas calls, first task ` +
                        `${figure('firstTask').toFixed(0)} ms, main thread busy ` +
                        `${figure('busy').toFixed(0)} ms (at rest ${figure('rest').toFixed(0)} ms), ` +
                        `whole and painted ` +
                        `${figure('painted').toFixed(0)} ms, longest frame ` +
                        `${figure('gap').toFixed(0)} ms`);
        } finally {
            await session.close();
        }
    }
}
