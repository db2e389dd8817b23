// SPDX-License-Identifier: GPL-3.0-or-later
// The molecules view's frames in each engine, in a page of 1920 x 1080: the
// main thread's work in each frame of a run (from the frame the core was
// waiting for to its next wait: its steps, the vessel's pictures and their
// marks drawn), its median and longest, and the run's length against its
// three seconds; for 1 1 0 (200 molecules) and 1 1 2 (400), the fullest start.
// Usage (under xvfb-run, for WebKit): node molecules_web_bench.mjs PAGE [ENGINE...]

import { pathToFileURL } from 'node:url';
import { engineVersion, fillEntries, kEngines, openEngine } from '../tests/web/engines.mjs';

const [pagePath, ...asked] = process.argv.slice(2);
const engines = asked.length > 0 ? asked : kEngines;

// In the page: each frame the core waits for (a promise's own resolver, not
// one of the page's named callbacks) timed to the core's next request.
function watchFrames() {
    const original = window.requestAnimationFrame.bind(window);
    window.coreFrames = [];
    let started = null;
    window.requestAnimationFrame = (callback) => {
        if (started !== null) {
            window.coreFrames.push(performance.now() - started);
            started = null;
        }
        const core = String(callback).includes('[native code]');
        return original((time) => {
            if (core) {
                started = performance.now();
            }
            callback(time);
        });
    };
}

async function run() {
    const $ = (id) => document.getElementById(id);
    window.coreFrames.length = 0;
    const start = performance.now();
    $('BitBtn1').click();
    while ($('Results').hidden) {
        await new Promise((resolve) => setTimeout(resolve, 20));
    }
    return { frames: [...window.coreFrames], length: performance.now() - start };
}

console.log('the molecules view at 1920 x 1080: the main thread\'s work a frame during a run');
for (const engine of engines) {
    const session = await openEngine(engine, { width: 1920, height: 1080 });
    try {
        console.log(`${engineVersion(engine)}:`);
        for (const values of [['1', '1', '0', '350'], ['1', '1', '2', '350']]) {
            await session.goto(`${pathToFileURL(pagePath).href}#view=molecules`);
            await session.until('the page getting ready',
                                () => document.documentElement.dataset.ready === 'true', 60000);
            await fillEntries(session, values);
            await session.run(watchFrames);
            const results = [];
            for (let i = 0; i < 3; ++i) {
                results.push(await session.run(run));
                await session.click('#CloseButton');
            }
            // The first frame of a run draws its frame and the vessel's start.
            const firsts = results.map((result) => result.frames[0].toFixed(1) + ' ms');
            const frames = results.flatMap((result) => result.frames.slice(1))
                .sort((a, b) => a - b);
            const at = (share) => frames[Math.min(frames.length - 1, Math.floor(share * frames.length))];
            console.log(`  ${values.join(' ')}: first frames ${firsts.join(', ')}; then ` +
                        `${frames.length} frames in 3 runs, median ` +
                        `${at(0.5).toFixed(1)} ms, 99th percentile ${at(0.99).toFixed(1)} ms, ` +
                        `longest ${frames.at(-1).toFixed(1)} ms; runs ` +
                        results.map((result) => (result.length / 1000).toFixed(2) + ' s').join(', '));
        }
    } finally {
        await session.close();
    }
}
