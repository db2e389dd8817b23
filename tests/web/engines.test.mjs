// SPDX-License-Identifier: GPL-3.0-or-later
// The page in each engine a classroom may use: loading from file://, a run
// to its end as the desktop draws it (also in the molecules view), Save Data, a refusal, pause, Projector
// Colours after a run (painted in the page's worker), and the reading cursor
// under a mouse at rest.
//
// Environment: as browser.mjs, and TAVROLIN_ENGINES (default "firefox
// webkit": Chromium runs every other check). WebKit needs an X display.

import assert from 'node:assert/strict';
import { existsSync, readdirSync, readFileSync, statSync } from 'node:fs';
import { join } from 'node:path';
import { after, before, describe, test } from 'node:test';
import { nativeTable, nativeTrace, pageUrl, shownColourAt } from './browser.mjs';
import { engineVersion, fillEntries, openEngine } from './engines.mjs';

const engines = (process.env.TAVROLIN_ENGINES ?? 'firefox webkit').split(/\s+/).filter(Boolean);
const kValues = ['1', '1', '0', '350'];
// Generous: a check that hangs fails here rather than holding up the run.
const kLimit = 60000;

// The page's own checks, run in the page.
const ready = () => document.documentElement.dataset.ready === 'true';
const ended = () => !document.getElementById('Results').hidden;

for (const engine of engines) {
    describe(`${engine} (${engineVersion(engine)})`, () => {
        let session;
        before(async () => {
            // A laptop's height: at a run's end the page is taller than the
            // window, and a scrollbar comes (one that takes room, in Firefox).
            session = await openEngine(engine, { width: 1280, height: 700 });
        });
        after(async () => {
            await session?.close();
        });

        // A fresh page, its errors collected from here on; the entries filled.
        async function fresh(values = kValues, hash = '') {
            if (hash !== '') {
                // Away first: a new ending alone would not load the page again.
                await session.goto('about:blank');
            }
            await session.goto(pageUrl + hash);
            await session.until('the page getting ready', ready, kLimit);
            await session.run(() => {
                window.pageErrors = [];
                window.addEventListener('error', (event) => window.pageErrors.push(event.message));
                window.addEventListener('unhandledrejection',
                                        (event) => window.pageErrors.push(String(event.reason)));
            });
            await fillEntries(session, values);
        }

        async function noErrors() {
            assert.deepEqual(await session.run(() => window.pageErrors), []);
            assert.deepEqual(session.problems, []);
        }

        test('loads from file:// and runs to the end with the desktop\'s canvas calls',
            { timeout: 2 * kLimit }, async () => {
                await fresh();
                await session.run(() => window.tavrolinTrace.start());
                await session.click('#BitBtn1');
                await session.until('the end of the run', ended, kLimit);
                const [width, right] = await session.run(() => [
                    document.documentElement.clientWidth,
                    document.getElementById('CopySurface').getBoundingClientRect().right]);
                assert.ok(right <= width, `the plot's right edge ${right} beside the scrollbar at ${width}`);
                assert.equal(await session.run(() => window.tavrolinTrace.text()),
                             nativeTrace(width, kValues));
                await noErrors();
            });

        // The vessel's molecules move by integers from the entries: each
        // engine draws the desktop's frames, call for call.
        test('the molecules view draws the desktop\'s canvas calls', { timeout: 2 * kLimit },
            async () => {
                await fresh(kValues, '#view=molecules');
                await session.run(() => window.tavrolinTrace.start());
                await session.click('#BitBtn1');
                await session.until('the end of the run', ended, kLimit);
                const width = await session.run(() => document.documentElement.clientWidth);
                assert.equal(await session.run(() => window.tavrolinTrace.text()),
                             nativeTrace(width, kValues, [], 'molecules'));
                await noErrors();
            });

        test('Save Data writes the companion\'s table', { timeout: 2 * kLimit }, async () => {
            await fresh();
            await session.click('#BitBtn1');
            await session.until('the end of the run', ended, kLimit);
            await session.click('#SaveData');
            const name = 'H2 1 I2 1 HI 0 at 350 C.csv';
            const expected = nativeTable(kValues);
            const start = Date.now();
            let saved = null;
            while (saved === null) {
                for (const folder of session.downloadsIn) {
                    const path = join(folder, name);
                    if (existsSync(path) && statSync(path).size === expected.length) {
                        saved = path;
                    }
                }
                if (saved === null) {
                    assert.ok(Date.now() - start < kLimit,
                              `no ${name} in ${session.downloadsIn.join(' or ')}: ` +
                              session.downloadsIn.filter(existsSync).map((folder) => readdirSync(folder)).join());
                    await new Promise((resolve) => setTimeout(resolve, 100));
                }
            }
            assert.deepEqual(readFileSync(saved), expected);
            await noErrors();
        });

        test('a refused entry: the Error box, closed by Enter, back in its box',
            { timeout: 2 * kLimit }, async () => {
                await fresh(['abc', '1', '0', '350']);
                await session.click('#BitBtn1');
                await session.until('the Error box', () => document.getElementById('ErrorBox').open,
                                    kLimit);
                assert.equal(await session.run(() =>
                    document.getElementById('ErrorMessage').textContent),
                'Hydrogen concentration must be between 1 and 0.0');
                await session.press('Enter');
                await session.until('the box closed, the focus in the box at fault', () =>
                    !document.getElementById('ErrorBox').open &&
                    document.activeElement.id === 'H2Conc', kLimit);
                await noErrors();
            });

        test('a click on the plot pauses and resumes; the run then ends', { timeout: 2 * kLimit },
            async () => {
                await fresh();
                await session.click('#BitBtn1');
                await session.click('#WindowSurface');
                await session.until('the resume hint', () =>
                    document.getElementById('GraphLabel1').textContent ===
                    'Click mouse on screen to resume', kLimit);
                // The hold begins after the step in hand; from then on frames
                // apart read the same minute. (Sent to the page as source: no
                // closure.)
                const framesApart = async (frames) => {
                    const minutes = window.tavrolinTrace.minutes();
                    for (let i = 0; i < frames; ++i) {
                        await new Promise((resolve) => requestAnimationFrame(resolve));
                    }
                    return minutes === window.tavrolinTrace.minutes() ? [minutes, minutes] : null;
                };
                await session.until('the hold', framesApart, kLimit, 2);
                const held = await session.run(framesApart, 6);
                assert.ok(held !== null, 'the run went on while held');
                await session.click('#WindowSurface');
                await session.until('the end of the run', ended, kLimit);
                await noErrors();
            });

        // An experiment's next run draws the earlier ones at once: the page
        // must not stall doing it (WebKit did, for a minute and more).
        test('a run after a change keeps the page answering, every frame within a second',
            { timeout: 3 * kLimit }, async (t) => {
                await fresh();
                await session.click('#BitBtn1');
                await session.until('the end of the run', ended, kLimit);
                await session.run(() => {
                    window.longestGap = 0;
                    window.frames = 0;
                    window.framesSince = performance.now();
                    let last = performance.now();
                    const tick = (now) => {
                        window.longestGap = Math.max(window.longestGap, now - last);
                        window.frames += 1;
                        last = now;
                        if (!window.gapsDone) {
                            requestAnimationFrame(tick);
                        }
                    };
                    requestAnimationFrame(tick);
                });
                await session.click('input[name="ChangeKind"][value="3"]');
                await session.fill('#ChangeValue', '0.5');
                await session.click('#ChangeRun');
                await session.until('the next run', () =>
                    document.getElementById('Results').hidden, kLimit);
                await session.until('the end of the next run', ended, kLimit);
                const [gap, perSecond] = await session.run(() => {
                    window.gapsDone = true;
                    return [window.longestGap,
                            1000 * window.frames / (performance.now() - window.framesSince)];
                });
                t.diagnostic(`the longest frame: ${Math.round(gap)} ms; ` +
                             `${perSecond.toFixed(0)} frames a second over both runs`);
                assert.ok(gap < 1000, `the page stalled for ${Math.round(gap)} ms`);
                await noErrors();
            });

        // On a phone's width, a switch to a language written right to left
        // keeps the finished plot inside the page, the change panel's
        // scrollbar beside it.
        test('switched to Arabic at 390 pixels after a change, the plot stays inside the page',
            { timeout: 3 * kLimit }, async () => {
                const phone = await openEngine(engine, { width: 390, height: 700 });
                try {
                    await phone.goto(pageUrl + '#h2=1&i2=1&hi=0&t=350&change=H2+0.5');
                    await phone.until('the page getting ready', ready, kLimit);
                    await phone.click('#BitBtn1');
                    await phone.until('the end of the run', ended, kLimit);
                    await phone.run(() => {
                        const choice = document.getElementById('LanguageChoice');
                        choice.value = 'ar';
                        choice.dispatchEvent(new Event('change'));
                    });
                    await phone.until('the page written right to left',
                                      () => document.documentElement.dir === 'rtl', kLimit);
                    const [left, right, width] = await phone.run(() => {
                        const plot = document.getElementById('GraphArea').getBoundingClientRect();
                        return [plot.left, plot.right, document.documentElement.clientWidth];
                    });
                    assert.ok(left >= 0 && right <= width + 0.5, `the plot at ${left}..${right} of ${width}`);
                } finally {
                    await phone.close();
                }
            });

        test('Projector Colours after a run: the plot drawn again, and back',
            { timeout: 3 * kLimit }, async () => {
                await fresh();
                await session.click('#BitBtn1');
                await session.until('the end of the run', ended, kLimit);
                // The page's own canvases count their strokes from here on.
                await session.run(() => {
                    const prototype = CanvasRenderingContext2D.prototype;
                    const stroke = prototype.stroke;
                    window.pageStrokes = 0;
                    prototype.stroke = function (...args) {
                        ++window.pageStrokes;
                        return stroke.apply(this, args);
                    };
                });
                // A plot pixel between the grid lines and the curves: the background.
                await session.click('#Projector');
                await session.untilEqual('the projector\'s white background', 0xffffff,
                                         shownColourAt, kLimit, 300, 300);
                await session.click('#Projector');
                await session.untilEqual('the design\'s silver background', 0xc0c0c0,
                                         shownColourAt, kLimit, 300, 300);
                // Every engine here paints a redraw in the page's worker.
                assert.equal(await session.run(() => window.pageStrokes), 0);
                await noErrors();
            });

        test('the reading cursor waits for the mouse to move', { timeout: 2 * kLimit },
            async () => {
                await fresh();
                await session.click('#BitBtn1');
                const box = await session.run(() =>
                    document.getElementById('GraphArea').getBoundingClientRect().toJSON());
                await session.mouseAt(box.x + 600, box.y + 200);
                await session.until('the end of the run', ended, kLimit);
                // Some frames for a move the engine sends as the view changes.
                await session.run(async () => {
                    for (let i = 0; i < 5; ++i) {
                        await new Promise((resolve) => requestAnimationFrame(resolve));
                    }
                });
                assert.equal(await session.run(() => document.getElementById('Reading').hidden),
                             true);
                await session.mouseAt(box.x + 620, box.y + 210);
                await session.until('the reading cursor',
                                    () => !document.getElementById('Reading').hidden, kLimit);
                await noErrors();
            });
    });
}
