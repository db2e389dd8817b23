// SPDX-License-Identifier: GPL-3.0-or-later
// The views in the page: each view's canvas calls against the desktop's for a
// table of runs, the buttons and keys during a run and after it, the reading
// box in each view, and the view in the link.

import assert from 'node:assert/strict';
import { describe } from 'node:test';
import {
    change, check, enter, kOverflow, nativeTrace, openPage, pageUrl, runToEnd, shown,
    useBrowser, waitForEnd,
} from './browser.mjs';

useBrowser();

const pressed = (page) => page.$$eval('#PlotViews button',
    (buttons) => buttons.filter((b) => b.getAttribute('aria-pressed') === 'true').map((b) => b.id));
const readingLines = (page) => page.$$eval('#ReadingBox div', (rows) => rows.map((r) => r.textContent));
// A finished plot is drawn again before the reading box follows: waits for its
// second line.
const readingBecomes = (page, line) => page.waitForFunction(
    (text) => document.querySelector('#ReadingBox div:nth-child(2)')?.textContent === text, line);

// Half the iodine labelled, and the run after it to its end.
async function labelHalf(page) {
    await page.check('input[name="ChangeKind"][value="4"]');
    await page.fill('#ChangeValue', '0.5');
    await page.click('#ChangeRun');
    await page.waitForSelector('#Results', { state: 'hidden' });
    await waitForEnd(page);
}

describe('the views in the page', () => {
    const runs = [
        { name: '1 1 0 at 350', values: ['1', '1', '0', '350'], changes: [] },
        { name: 'no HI at the start', values: ['0.5', '1', '0', '300'], changes: [] },
        { name: 'no H2 at the start', values: ['0', '1', '1', '350'], changes: [] },
        { name: 'an overflowing run', values: ['0', '0.5', '1', '450'], changes: [] },
        { name: 'a three-run experiment', values: ['1', '1', '0', '350'],
          changes: ['H2+0.5', 'T=400'] },
    ];
    for (const run of runs) {
        for (const view of ['rates', 'q']) {
            check(`${run.name} in the ${view} view: the desktop's canvas calls`, async (t) => {
                const { page } = await openPage(t, {}, `${pageUrl}#view=${view}`);
                await enter(page, run.values);
                if (run.changes.length === 0) {
                    await page.evaluate(() => window.tavrolinTrace.start());
                }
                await runToEnd(page);
                if (await page.$eval('#ErrorBox', (box) => box.open)) {
                    assert.equal(await page.textContent('#ErrorMessage'), kOverflow);
                    await page.click('#ErrorButton');
                    // The run ends once the box is answered.
                    await page.waitForSelector('#Results:not([hidden])');
                }
                for (const [i, made] of run.changes.entries()) {
                    if (i === run.changes.length - 1) {
                        await page.evaluate(() => window.tavrolinTrace.start());
                    }
                    const [kind, value] = made.startsWith('T=') ? ['temperature', made.slice(2)]
                        : ['add', made.slice(3)];
                    await change(page, kind, value, made.slice(0, 2));
                    await waitForEnd(page);
                }
                assert.equal(await page.evaluate(() => window.tavrolinTrace.text()),
                    nativeTrace(1280, run.values, run.changes, view));
            });
        }
    }

    // Labelled at equilibrium, then H2 added: the label runs on across the
    // change while the concentrations move.
    check('the labelled-iodine view: the desktop\'s canvas calls; the reading box reads it',
        async (t) => {
            const values = ['1', '1', '0', '350'];
            const { page } = await openPage(t, {}, `${pageUrl}#view=label`);
            await enter(page, values);
            await runToEnd(page);
            await labelHalf(page);
            await page.evaluate(() => window.tavrolinTrace.start());
            await change(page, 'add', '0.5', 'H2');
            await waitForEnd(page);
            assert.equal(await page.evaluate(() => window.tavrolinTrace.text()),
                nativeTrace(1280, values, ['I*=0.5', 'H2+0.5'], 'label'));
            await page.focus('#PlotCursor');
            await page.keyboard.press('End');
            const reading = await page.$eval('#PlotCursor',
                (plot) => plot.getAttribute('aria-valuetext'));
            assert.equal(reading, '60:00 at 350 \u00B0C; in HI 88.9 %; full mixing 88.9 %');
            await page.keyboard.press('Home');
            assert.equal(await page.$eval('#PlotCursor',
                (plot) => plot.getAttribute('aria-valuetext')), '0:00 at 350 \u00B0C; no iodine labelled yet');
        });

    // A run, then labelled and halved in volume: the vessel's molecules, its
    // walls and its counts drawn as the desktop draws them; then the reading
    // cursor takes the vessel back to the run's start.
    check('the molecules view: the desktop\'s canvas calls for a run and an experiment; '
        + 'the cursor chooses the moment', async (t) => {
        const values = ['1', '1', '0', '350'];
        const { page } = await openPage(t, {}, `${pageUrl}#view=molecules`);
        await enter(page, values);
        await page.evaluate(() => window.tavrolinTrace.start());
        await runToEnd(page);
        assert.equal(await page.evaluate(() => window.tavrolinTrace.text()),
            nativeTrace(1280, values, [], 'molecules'));
        await labelHalf(page);
        await page.evaluate(() => window.tavrolinTrace.start());
        await change(page, 'volume', '0.5');
        await waitForEnd(page);
        const ended = await page.evaluate(() => window.tavrolinTrace.text());
        assert.equal(ended, nativeTrace(1280, values, ['I*=0.5', 'V=0.5'], 'molecules'));
        assert.match(ended, /text \d+ \d+ "H2 23"/);
        assert.match(ended, /"last hour: (\d+) forward, \1 reverse"/);
        await page.evaluate(() => window.tavrolinTrace.start());
        await page.focus('#PlotCursor');
        await page.keyboard.press('Home');
        // The vessel at the first run's start: 100 H2, 100 I2 and no HI.
        const start = await page.evaluate(() => window.tavrolinTrace.text());
        assert.match(start, /"H2 100"/);
        assert.match(start, /"HI 0"/);
        assert.match(await page.$eval('#PlotCursor', (plot) => plot.getAttribute('aria-valuetext')),
            /^0:00 at 350 \u00B0C; H2 1\.000/);
    });

    check('keys during a run and after it choose the view; the reading box reads it',
        async (t) => {
            const { page } = await openPage(t);
            await enter(page, ['1', '1', '0', '350']);
            await page.click('#BitBtn1');
            await page.keyboard.press('2'); // during the run
            await waitForEnd(page);
            assert.deepEqual(await pressed(page), ['ViewRates']);
            assert.match(await page.getAttribute('#WindowSurface', 'aria-label'), /rates/);
            await page.keyboard.press('End');
            assert.deepEqual(await readingLines(page), ['20:00 at 350 \u00B0C', 'forward 76.6 \u00B5mol/(L\u00B7s)',
                'reverse 76.6 \u00B5mol/(L\u00B7s)', 'forward/reverse 1.00']);
            await page.keyboard.press('v'); // after it: the next view, and the box follows
            assert.deepEqual(await pressed(page), ['ViewQuotient']);
            await readingBecomes(page, 'Q = 46.5');
            assert.deepEqual(await readingLines(page),
                ['20:00 at 350 \u00B0C', 'Q = 46.5', 'K = 46.5', 'Q/K = 1.00']);
            // The mouse that clicks a button leaves the plot, and the cursor with it.
            await page.click('#ViewConcentrations');
            assert.deepEqual(await pressed(page), ['ViewConcentrations']);
            await page.keyboard.press('End');
            await readingBecomes(page, 'H2 0.227');
            assert.equal(await shown(page, '#Results'), true);
        });

    check('a view chosen while paused is drawn at once and the run goes on in it',
        async (t) => {
            const { page } = await openPage(t);
            await enter(page, ['1', '1', '0', '350']);
            await page.click('#BitBtn1');
            await page.keyboard.press('p');
            await page.click('#ViewQuotient');
            // The Q view is drawn while the run is held: its K line, black
            // across the plot, where the curve has not come yet.
            await page.waitForFunction(() => {
                const scratch = document.createElement('canvas');
                scratch.width = 1;
                scratch.height = 360;
                const c = scratch.getContext('2d', { willReadFrequently: true });
                c.drawImage(document.getElementById('WindowSurface'), 1200, 40, 1, 360, 0, 0, 1, 360);
                const column = c.getImageData(0, 0, 1, 360).data;
                for (let i = 0; i < column.length; i += 4) {
                    if (column[i] === 0 && column[i + 1] === 0 && column[i + 2] === 0) {
                        return true;
                    }
                }
                return false;
            });
            assert.equal(await page.textContent('#GraphLabel1'), 'Click mouse on screen to resume');
            assert.deepEqual(await pressed(page), ['ViewQuotient']);
            await page.keyboard.press('p');
            await waitForEnd(page);
            assert.equal(await page.textContent('#FinalValues') !== '', true);
        });

    check('the link keeps the view', async (t) => {
        const { page, context } = await openPage(t, {}, `${pageUrl}#h2=1&i2=1&hi=0&t=350&view=q`);
        assert.equal(await page.$eval('#LinkNotice', (notice) => notice.hidden), true);
        await runToEnd(page);
        assert.deepEqual(await pressed(page), ['ViewQuotient']);
        await context.grantPermissions(['clipboard-read', 'clipboard-write']);
        await page.click('#CopyLink');
        assert.match(await page.inputValue('#LinkText'), /&view=q$/);
    });
});
