// SPDX-License-Identifier: GPL-3.0-or-later
// The single-file page in Debian's Chromium, opened from file://, against
// the native programs: the same checks and messages as the parameter window,
// the same canvas calls and final values as the graph window, the same table
// as tavrolin-sim. Nothing here measures time.

import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { readFileSync } from 'node:fs';
import { describe } from 'node:test';
import {
    check, colourAt, enter, focusedId, kOverflow, kPauseHint, kResumeHint, nativeTable,
    nativeTrace, openPage, pageUrl, plotDrawn, runToEnd, shown, sim, useBrowser, waitForEnd,
} from './browser.mjs';

useBrowser();

describe('the page', () => {
    check('opens from file:// with nothing but itself, no cookie and no storage', async (t) => {
        const { page, context } = await openPage(t);
        const policy = await page.$eval('meta[http-equiv="Content-Security-Policy"]',
            (meta) => meta.content);
        assert.match(policy, /default-src 'none'/);
        assert.match(policy, /connect-src 'none'/);
        assert.deepEqual(await context.cookies(), []);
        assert.equal(await page.evaluate(() => localStorage.length + sessionStorage.length), 0);
        assert.equal(await focusedId(page), 'H2Conc');
        assert.equal(await page.title(), 'Hydrogen - Iodine - Hydrogen Iodide Equilibrium');
        // The embedded font travels with its copyright and licence.
        const file = readFileSync(process.env.TAVROLIN_PAGE, 'utf8');
        assert.match(file, /Copyright \(c\) 2012 Red Hat, Inc\./);
        assert.match(file, /SIL OPEN FONT LICENSE Version 1\.1/);
    });

    check('Tab walks the entries, then Show Graph', async (t) => {
        const { page } = await openPage(t);
        const order = [];
        for (let i = 0; i < 4; ++i) {
            await page.keyboard.press('Tab');
            order.push(await focusedId(page));
        }
        assert.deepEqual(order, ['I2Conc', 'HIConc', 'Temp', 'BitBtn1']);
    });
});

describe('entries refused', () => {
    const cases = [
        { name: 'nothing typed', values: ['', '', '', ''],
          message: 'Hydrogen concentration must be between 1 and 0.0', focus: 'H2Conc' },
        { name: 'a space after the number', values: ['0.5 ', '0.5', '0', '350'],
          message: 'Hydrogen concentration must be between 1 and 0.0', focus: 'H2Conc' },
        { name: 'a comma for the point', values: ['0,5', '0.5', '0', '350'],
          message: 'Hydrogen concentration must be between 1 and 0.0', focus: 'H2Conc' },
        { name: 'iodine above 1', values: ['1', '1.0000001', '0', '350'],
          message: 'Iodine concentration must be between 1 and 0.0', focus: 'I2Conc' },
        { name: 'hydrogen iodide above 2', values: ['1', '1', '2.5', '350'],
          message: 'Hydrogen Iodide concentration must be between 2 and 0.0', focus: 'HIConc' },
        { name: 'no iodine and no hydrogen iodide', values: ['0.5', '0', '0', '350'],
          message: 'If you have no Hydrogen Iodide then you must have both Hydrogen and ' +
                   'Iodine present', focus: 'H2Conc' },
        { name: 'presence before a bad temperature', values: ['0', '0', '0', 'abc'],
          message: 'If you have no Hydrogen Iodide then you must have both Hydrogen and ' +
                   'Iodine present', focus: 'H2Conc' },
        { name: 'a temperature below 250', values: ['1', '1', '0', '249.9'],
          message: 'Temperature must be between 250 and 450 degrees C.', focus: 'Temp' },
    ];
    for (const c of cases) {
        check(`${c.name}: the window's message, then the box at fault with its text selected`,
            async (t) => {
                const { page } = await openPage(t);
                await enter(page, c.values);
                await page.click('#BitBtn1');
                await page.waitForSelector('#ErrorBox[open]');
                assert.equal(await page.textContent('#ErrorCaption'), 'Error');
                assert.equal(await page.textContent('#ErrorMessage'), c.message);
                assert.equal(await page.textContent('#ErrorButton'), 'Retry');
                assert.equal(await focusedId(page), 'ErrorButton');
                await page.keyboard.press('Enter');
                await page.waitForSelector('#ErrorBox', { state: 'hidden' });
                assert.equal(await focusedId(page), c.focus);
                const selection = await page.evaluate(() => {
                    const box = document.activeElement;
                    return [box.selectionStart, box.selectionEnd, box.value.length];
                });
                assert.deepEqual(selection, [0, selection[2], selection[2]]);
                assert.equal(await shown(page, '#ShowGraph'), false);
            });
    }

    check('Enter in the box at fault leaves its caret where it was', async (t) => {
        const { page } = await openPage(t);
        await enter(page, ['1', '1', '0', '500']);
        await page.focus('#Temp');
        await page.keyboard.press('End');
        await page.keyboard.press('Enter');
        await page.waitForSelector('#ErrorBox[open]');
        await page.keyboard.press('Escape');
        await page.waitForSelector('#ErrorBox', { state: 'hidden' });
        assert.equal(await focusedId(page), 'Temp');
        assert.deepEqual(await page.$eval('#Temp', (box) => [box.selectionStart, box.selectionEnd]),
            [3, 3]);
    });

    check('a number too large for the format: the application box, focus unchanged', async (t) => {
        const { page } = await openPage(t);
        await enter(page, ['1e40', '1', '0', '350']);
        await page.focus('#BitBtn1');
        await page.keyboard.press('Enter');
        await page.waitForSelector('#ErrorBox[open]');
        assert.equal(await page.textContent('#ErrorCaption'), 'tavrolin1');
        assert.equal(await page.textContent('#ErrorMessage'), 'Floating point overflow.');
        assert.equal(await page.textContent('#ErrorButton'), 'OK');
        await page.keyboard.press('Enter');
        await page.waitForSelector('#ErrorBox', { state: 'hidden' });
        assert.equal(await focusedId(page), 'BitBtn1');
        assert.equal(await shown(page, '#ShowGraph'), false);
    });
});

// Texts far longer than the module's 5 MiB stack, which its calls once
// copied them onto: each is read (in time that grows with its length; see
// bench/ReadBench.cpp) and the page goes on working after it.
describe('texts of any length', () => {
    const kLength = 1_400_000;
    const long = (start, digit) => start + digit.repeat(kLength);
    const fill = (page, id, text) => page.$eval(id, (box, value) => { box.value = value; }, text);
    const cases = [
        { name: 'a box of 1.4 million digits',
          act: async (page) => {
              await enter(page, ['1', '1', '0', '350']);
              await fill(page, '#H2Conc', long('0.', '3'));
              await runToEnd(page);
          } },
        // A refused text stores the digits read before the fault, as the
        // window does: these overflow the store.
        { name: 'a box refused after 1.4 million digits',
          act: async (page) => {
              await enter(page, ['1', '1', '0', '350']);
              await fill(page, '#Temp', long('3', '5') + 'x');
              await page.click('#BitBtn1');
              await page.waitForSelector('#ErrorBox[open]');
              assert.equal(await page.textContent('#ErrorMessage'), 'Floating point overflow.');
              await page.keyboard.press('Enter');
              await page.waitForSelector('#ErrorBox', { state: 'hidden' });
              await fill(page, '#Temp', '350');
              await runToEnd(page);
          } },
        { name: 'a change of 1.4 million digits', changed: true,
          act: async (page) => {
              await enter(page, ['1', '1', '0', '350']);
              await runToEnd(page);
              await page.check('input[name="ChangeKind"][value="0"]');
              await fill(page, '#ChangeValue', long('0.', '1'));
              await page.click('#ChangeRun');
              await page.waitForSelector('#Results', { state: 'hidden' });
              await waitForEnd(page);
          } },
        { name: 'a link\'s change of 1.4 million characters',
          hash: '#h2=1&i2=1&hi=0&t=350&change=H2%2B' + long('0.', '5'), changed: true,
          act: async (page) => {
              await runToEnd(page);
              await page.keyboard.press('n');
              await page.waitForSelector('#Results', { state: 'hidden' });
              await waitForEnd(page);
          } },
        { name: 'a link\'s box of 1.4 million characters',
          hash: '#h2=' + long('0.', '7') + '&i2=1&hi=0&t=350',
          act: runToEnd },
    ];
    for (const c of cases) {
        check(`${c.name}: read, and the page goes on`, async (t) => {
            const { page } = await openPage(t, {}, pageUrl + (c.hash ?? ''));
            await c.act(page);
            assert.equal(await page.$eval('#ErrorBox', (box) => box.open), false);
            assert.equal(await shown(page, '#Results'), true);
            await page.click('#CopyLink');
            assert.match(await page.inputValue('#LinkText'), /#h2=.+&i2=1&hi=0&t=350/);
            await page.click('#CloseButton');
            if (c.changed) {
                await page.click('#CloseAnyway');
            }
            await page.waitForSelector('#ShowGraph', { state: 'hidden' });
            await enter(page, ['1', '1', '0', '350']);
            await runToEnd(page);
            assert.equal(await shown(page, '#Results'), true);
        });
    }
});

describe('runs', () => {
    // Entries and page widths: whole runs at the design's width and wider,
    // and runs that end in the plotting overflow.
    const cases = [
        { values: ['1', '1', '0', '350'], width: 1280 },
        { values: ['0.5', '0.5', '0', '300'], width: 640 },
        { values: ['0.3', '0.2', '0.1', '250'], width: 1030 },
        { values: ['0', '0', '2', '400'], width: 1920 },
        { values: ['1', '1', '2', '420'], width: 806 },
        { values: ['1', '1', '0', '430'], width: 1280 },
    ];
    for (const c of cases) {
        check(`${c.values.join(' ')} at ${c.width}: the desktop's canvas calls and final values`,
            async (t) => {
                const native = nativeTrace(c.width, c.values);
                const { page } = await openPage(t, { viewport: { width: c.width, height: 700 } });
                await enter(page, c.values);
                await page.evaluate(() => window.tavrolinTrace.start());
                await runToEnd(page);
                const overflow = native.includes('\nhost overflow\n');
                assert.equal(await page.$eval('#ErrorBox', (box) => box.open), overflow);
                if (overflow) {
                    assert.equal(await page.textContent('#ErrorCaption'), 'Error');
                    assert.equal(await page.textContent('#ErrorMessage'), kOverflow);
                    await page.click('#ErrorButton');
                    await page.waitForSelector('#Results:not([hidden])');
                    // As on the desktop: the hint stays, no final values.
                    assert.equal(await shown(page, '#GraphLabel1'), true);
                    assert.equal(await page.textContent('#FinalValues'), '');
                }
                assert.equal(await page.evaluate(() => window.tavrolinTrace.text()), native);
                const final = native.split('\n').find((line) => line.startsWith('host final '));
                assert.equal(final === undefined, overflow);
                if (!overflow) {
                    const [hi, i2, h2] = final.split(' ').slice(2);
                    assert.deepEqual(
                        await page.$eval('#FinalValues', (p) => [p.dataset.hi, p.dataset.i2,
                                                                 p.dataset.h2]),
                        [hi, i2, h2]);
                    assert.equal(await shown(page, '#GraphLabel1'), false);
                }
            });
    }

    check('a start below the format: the application box, nothing drawn', async (t) => {
        const { page } = await openPage(t);
        await enter(page, ['1e-18', '1e-18', '0', '250']);
        await page.click('#BitBtn1');
        await page.waitForSelector('#ErrorBox[open]');
        assert.equal(await page.textContent('#ErrorCaption'), 'tavrolin1');
        assert.equal(await page.textContent('#ErrorMessage'), 'Floating point division by zero.');
        await page.click('#ErrorButton');
        assert.equal(await shown(page, '#Results'), false);
        await page.click('#CloseButton');
        assert.equal(await shown(page, '#StartUP'), true);
    });
});

describe('run control', () => {
    const canvasPicture = (page) =>
        page.$eval('#WindowSurface', (canvas) => canvas.toDataURL());

    check('a click, P and the Pause key pause and resume; a held run draws nothing',
        async (t) => {
            const { page } = await openPage(t);
            await enter(page, ['1', '1', '0', '350']);
            await page.click('#BitBtn1');
            await page.click('#WindowSurface', { position: { x: 600, y: 200 } });
            assert.equal(await page.textContent('#GraphLabel1'), kResumeHint);
            // The step after the press may still be drawn; then nothing.
            await page.waitForTimeout(200);
            const held = await canvasPicture(page);
            await page.waitForTimeout(500);
            assert.equal(await canvasPicture(page), held);
            await page.keyboard.press('p');
            assert.equal(await page.textContent('#GraphLabel1'), kPauseHint);
            await page.keyboard.press('Pause');
            assert.equal(await page.textContent('#GraphLabel1'), kResumeHint);
            // A press on the hint itself does nothing.
            await page.click('#GraphLabel1');
            assert.equal(await page.textContent('#GraphLabel1'), kResumeHint);
            await page.click('#WindowSurface', { position: { x: 600, y: 200 } });
            await page.waitForSelector('#Results:not([hidden])', { timeout: 30000 });
            assert.equal(await shown(page, '#GraphLabel1'), false);
            // After the run a press does nothing.
            await page.click('#CopySurface', { position: { x: 600, y: 200 } });
            assert.equal(await shown(page, '#GraphLabel1'), false);
        });

    check('Esc during a run returns to the entries, values kept', async (t) => {
        const { page } = await openPage(t);
        await enter(page, ['0.5', '0.5', '0', '300']);
        await page.focus('#Temp');
        await page.keyboard.press('Enter');
        await page.waitForSelector('#ShowGraph:not([hidden])');
        assert.equal(await focusedId(page), 'CloseButton');
        await page.keyboard.press('Escape');
        await page.waitForSelector('#StartUP:not([hidden])', { timeout: 30000 });
        assert.equal(await page.inputValue('#Temp'), '300');
        assert.equal(await focusedId(page), 'Temp');
    });

    check('Close while paused ends the hold; Enter and Space close a finished run',
        async (t) => {
            const { page } = await openPage(t);
            await enter(page, ['0.5', '0.5', '0', '300']);
            await page.click('#BitBtn1');
            await page.keyboard.press('p');
            await page.click('#CloseButton');
            await page.waitForSelector('#StartUP:not([hidden])', { timeout: 30000 });
            for (const key of ['Enter', 'Space']) {
                await runToEnd(page);
                assert.equal(await focusedId(page), 'CloseButton');
                await page.keyboard.press(key);
                await page.waitForSelector('#StartUP:not([hidden])');
                assert.equal(await focusedId(page), 'BitBtn1');
            }
        });
});

describe('keeping the result', () => {
    check('Save Data is tavrolin-sim\'s table; Save Picture is the canvas', async (t) => {
        const { page } = await openPage(t);
        const values = ['0.3', '0.2', '0.1', '250'];
        await enter(page, values);
        await runToEnd(page);

        const [table] = await Promise.all([page.waitForEvent('download'),
                                           page.click('#SaveData')]);
        assert.equal(table.suggestedFilename(), 'H2 0.3 I2 0.2 HI 0.1 at 250 C.csv');
        assert.deepEqual(readFileSync(await table.path()), nativeTable(values));

        const [byKeys] = await Promise.all([page.waitForEvent('download'),
                                            page.keyboard.press('Control+Shift+S')]);
        assert.deepEqual(readFileSync(await byKeys.path()), nativeTable(values));

        const [picture] = await Promise.all([page.waitForEvent('download'),
                                             page.keyboard.press('Control+S')]);
        assert.equal(picture.suggestedFilename(), 'H2 0.3 I2 0.2 HI 0.1 at 250 C.png');
        const canvas = await page.$eval('#CopySurface', (c) => c.toDataURL('image/png'));
        assert.deepEqual(readFileSync(await picture.path()),
            Buffer.from(canvas.split(',')[1], 'base64'));
    });
});

describe('copying', () => {
    check('Copy Picture puts the canvas on the clipboard, pixel for pixel', async (t) => {
        const { page, context } = await openPage(t, { viewport: { width: 800, height: 600 } });
        await context.grantPermissions(['clipboard-read', 'clipboard-write']);
        await enter(page, ['1', '1', '0', '350']);
        await runToEnd(page);
        assert.equal(await shown(page, '#CopyPicture'), true);
        // Something beside the page (the headless browser's own clipboard
        // keeping) may replace or re-announce the clipboard between a read
        // and its getType. A read that loses it so copies again, a few times.
        const readCopied = () => page.evaluate(async () => {
            const pixels = (source, width, height) => {
                const scratch = document.createElement('canvas');
                scratch.width = width;
                scratch.height = height;
                const c = scratch.getContext('2d', { willReadFrequently: true });
                c.drawImage(source, 0, 0);
                return c.getImageData(0, 0, width, height).data;
            };
            let copied;
            try {
                const [item] = await navigator.clipboard.read();
                copied = await createImageBitmap(await item.getType('image/png'));
            } catch (error) {
                if (error.name === 'InvalidStateError' || error.name === 'NotFoundError') {
                    return { lost: error.name };
                }
                throw error;
            }
            const canvas = document.getElementById('CopySurface');
            const a = pixels(copied, copied.width, copied.height);
            const b = pixels(canvas, canvas.width, canvas.height);
            return { same: a.length === b.length && a.every((value, i) => value === b[i]) };
        });
        let outcome = { lost: 'never copied' };
        for (let attempt = 0; attempt < 5 && outcome.lost !== undefined; ++attempt) {
            await page.keyboard.press('Control+c');
            await page.waitForFunction(async () =>
                (await navigator.clipboard.read()).some((item) => item.types.includes('image/png')));
            outcome = await readCopied();
        }
        assert.equal(outcome.same, true, JSON.stringify(outcome));
    });
});

describe('reading cursor', () => {
    // The focusable plot speaks the reading as its value.
    const described = (page) =>
        page.$eval('#PlotCursor', (a) => a.getAttribute('aria-valuetext').split('; ').join('\n'));

    check('the mouse, a finger and the keys read the run\'s own rows', async (t) => {
        const { page } = await openPage(t, { hasTouch: true });
        await enter(page, ['1', '1', '0', '350']);
        await runToEnd(page);
        const rows = execFileSync(sim, ['1', '1', '0', '350'], { encoding: 'utf8' }).split('\n');
        const row = (step) => rows[step + 1].split(',');
        const fixed = (value) => Number(value).toFixed(3);
        const box = await page.$eval('#GraphArea', (a) => a.getBoundingClientRect().toJSON());
        // The view is 1280 plot pixels wide: step 120 is drawn at x = 80 + 118.
        await page.mouse.move(box.x + 198, box.y + 200);
        const lines = (await described(page)).split('\n');
        assert.deepEqual(lines.slice(0, 4), ['2:00 at 350 \u00B0C', 'H2 ' + fixed(row(120)[2]),
                                             'I2 ' + fixed(row(120)[3]), 'HI ' + fixed(row(120)[4])]);
        assert.equal(await shown(page, '#Reading'), true);
        await page.mouse.move(box.x + 40, box.y + 200); // left of the axis
        assert.equal(await described(page), 'Use the arrow keys to read the steps');
        assert.equal(await shown(page, '#Reading'), false);
        for (const [key, time] of [['ArrowLeft', '20:00'], ['ArrowLeft', '19:59'],
                                   ['Shift+ArrowLeft', '19:49'], ['Home', '0:00'],
                                   ['ArrowRight', '0:01'], ['End', '20:00']]) {
            await page.keyboard.press(key);
            assert.equal((await described(page)).split('\n')[0], `${time} at 350 \u00B0C`, key);
        }
        await page.touchscreen.tap(box.x + 198, box.y + 300);
        assert.equal((await described(page)).split('\n')[0], '2:00 at 350 \u00B0C');
    });

    // WebKit sends a move when the view changes under a mouse at rest; the
    // same move again, made here by hand, shows nothing.
    check('a mouse at rest since the run ended shows no cursor until it moves', async (t) => {
        const { page } = await openPage(t);
        await enter(page, ['1', '1', '0', '350']);
        await page.click('#BitBtn1');
        await page.evaluate(() => {
            document.getElementById('GraphArea').addEventListener('pointermove', (event) => {
                const { pointerId, pointerType, clientX, clientY, screenX, screenY } = event;
                window.lastMove = { pointerId, pointerType, clientX, clientY, screenX, screenY };
            });
        });
        const box = await page.$eval('#GraphArea', (a) => a.getBoundingClientRect().toJSON());
        await page.mouse.move(box.x + 600, box.y + 200);
        await waitForEnd(page);
        await page.evaluate(() => document.getElementById('GraphArea').dispatchEvent(
            new PointerEvent('pointermove', { bubbles: true, ...window.lastMove })));
        assert.equal(await shown(page, '#Reading'), false);
        await page.mouse.move(box.x + 610, box.y + 200);
        assert.equal(await shown(page, '#Reading'), true);
    });
});

describe('reading cursor while paused', () => {
    check('a paused run is read up to its step; resuming hides the cursor and the run ends', async (t) => {
        const { page } = await openPage(t);
        await enter(page, ['1', '1', '0', '350']);
        await page.click('#BitBtn1');
        const box = await page.$eval('#GraphArea', (a) => a.getBoundingClientRect().toJSON());
        await page.mouse.click(box.x + 300, box.y + 200); // pauses, and reads where it pressed
        assert.equal(await page.textContent('#GraphLabel1'), kResumeHint);
        await page.mouse.move(box.x + 1250, box.y + 200); // beyond the steps drawn so far
        const held = await page.$eval('#PlotCursor', (a) => a.getAttribute('aria-valuetext'));
        assert.match(held, /^\d+:\d\d at 350 °C; H2 /);
        assert.notEqual(held.split('; ')[0], '20:00 at 350 °C');
        await page.keyboard.press('Home');
        assert.equal((await page.$eval('#PlotCursor', (a) => a.getAttribute('aria-valuetext')))
            .split('; ')[0], '0:00 at 350 \u00B0C');
        await page.keyboard.press('p');
        assert.equal(await shown(page, '#Reading'), false);
        await page.waitForSelector('#Results:not([hidden])', { timeout: 30000 });
    });
});

describe('projector colours', () => {
    const pressed = (page) => page.$eval('#Projector', (b) => b.getAttribute('aria-pressed'));

    check('the shortcut during a run applies at its end; the button and a new run keep it', async (t) => {
        const { page, context } = await openPage(t);
        await enter(page, ['1', '1', '0', '350']);
        await page.keyboard.press('Control+Shift+H'); // on the entries page
        assert.equal(await pressed(page), 'true');
        await page.keyboard.press('Control+Shift+H');
        assert.equal(await pressed(page), 'false');
        await page.click('#BitBtn1');
        await page.keyboard.press('Control+Shift+H'); // during the run
        assert.equal(await pressed(page), 'true');
        await page.waitForFunction(() => !document.getElementById('Results').hidden, null,
                                   { timeout: 30000 });
        // A plot pixel between the grid lines and the curves: the background.
        assert.equal(await colourAt(page, 300, 300), 0xffffff);
        assert.equal(await page.evaluate(() => getComputedStyle(document.body).backgroundColor),
                     'rgb(255, 255, 255)');
        await page.click('#Projector');
        assert.equal(await pressed(page), 'false');
        await plotDrawn(page);
        assert.equal(await colourAt(page, 300, 300), 0xc0c0c0);
        await page.click('#Projector');
        await plotDrawn(page);
        assert.equal(await colourAt(page, 300, 300), 0xffffff);
        await page.keyboard.press('Escape');
        await runToEnd(page); // the next run starts in them
        assert.equal(await colourAt(page, 300, 300), 0xffffff);
        // Kept for the visit only: the page stores nothing, so the next visit
        // starts in the design's colours.
        const next = await context.newPage();
        await next.goto(pageUrl);
        await next.waitForSelector('html[data-ready="true"]');
        assert.equal(await pressed(next), 'false');
        await next.close();
    });
});

describe('a finished plot drawn again', () => {
    // The shown surface's pixels at the end of a run, in Projector Colours
    // and back, in a page whose browser is as init makes it; on a phone,
    // whose 1.83 device pixels a plot pixel leave the plot's last row of
    // them partly covered.
    async function pictures(t, init) {
        const phone = { viewport: { width: 390, height: 844 }, deviceScaleFactor: 3 };
        const { page } = await openPage(t, phone, pageUrl, init);
        await enter(page, ['1', '1', '0', '350']);
        await runToEnd(page);
        const picture = () => page.evaluate(() => {
            const copy = document.getElementById('CopySurface');
            return (copy.hidden ? document.getElementById('WindowSurface') : copy).toDataURL();
        });
        const ran = await picture();
        const drawn = [];
        for (let i = 0; i < 2; ++i) {
            await page.click('#Projector');
            await plotDrawn(page);
            drawn.push(await picture());
        }
        // Three switches at once: the last one's plot, whichever of the
        // others was still being drawn.
        await page.evaluate(() => {
            for (let i = 0; i < 3; ++i) {
                document.getElementById('Projector').click();
            }
        });
        await plotDrawn(page);
        return { ran, projector: drawn[0], back: drawn[1], thirdOfThree: await picture() };
    }

    check('paints the same pixels off the page, on it, and where the worker fails; the last of several', async (t) => {
        const painted = await pictures(t);
        assert.equal(painted.back, painted.ran);
        assert.notEqual(painted.projector, painted.ran);
        assert.equal(painted.thirdOfThree, painted.projector);
        for (const [browser, init] of [
            ['without OffscreenCanvas', () => { delete globalThis.OffscreenCanvas; }],
            ['whose worker fails', () => {
                const Started = Worker;
                globalThis.Worker = class extends Started {
                    constructor() {
                        super(URL.createObjectURL(new Blob(['throw new Error("no worker here")'])));
                    }
                };
            }],
        ]) {
            assert.deepEqual(await pictures(t, init), painted, browser);
        }
    });
});

describe('screens', () => {
    check('a page narrower than the plot writes its vertical title again above it', async (t) => {
        for (const [width, caption] of [[1280, null], [390, 'Concentration (M)']]) {
            const { page } = await openPage(t, { viewport: { width, height: 844 } });
            await enter(page, ['1', '1', '0', '350']);
            await runToEnd(page);
            assert.equal(await shown(page, '#AxisCaption') ? await page.textContent('#AxisCaption')
                                                          : null, caption, `at ${width}`);
            if (caption !== null) {
                await page.click('#ViewRates');
                await plotDrawn(page);
                assert.equal(await page.textContent('#AxisCaption'), 'Rate (\u00B5mol/(L\u00B7s))');
            }
        }
    });

    check('at device pixel ratio 2 the plot has twice the pixels and sharp lines', async (t) => {
        const { page } = await openPage(t, { deviceScaleFactor: 2 });
        await enter(page, ['1', '1', '0', '350']);
        await runToEnd(page);
        const picture = await page.$eval('#CopySurface', (canvas) => {
            const all = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height);
            const pixel = (x, y) => {
                const at = 4 * (y * canvas.width + x);
                return Array.from(all.data.slice(at, at + 3));
            };
            return {
                size: [canvas.width, canvas.height, canvas.clientWidth, canvas.clientHeight],
                // The time axis, 2 plot pixels wide about y = 400: plot rows 399
                // and 400, four device rows, with nothing grey at their edges.
                axis: [797, 798, 799, 800, 801, 802].map((y) => pixel(2 * 600, y)),
                // A dotted grid line at y = 364: one device-pixel pair, dots three apart.
                grid: [0, 1, 2, 3, 4, 5].map((i) => pixel(2 * 200 + i, 2 * 364)),
            };
        });
        assert.deepEqual(picture.size, [2560, 906, 1280, 453]);
        assert.deepEqual(picture.axis, [[192, 192, 192], [0, 0, 0], [0, 0, 0], [0, 0, 0],
                                        [0, 0, 0], [192, 192, 192]]);
        assert.ok(picture.grid.some((rgb) => rgb.join() === '128,128,128'));
        assert.ok(picture.grid.some((rgb) => rgb.join() === '192,192,192'));
    });

    check('a phone held upright: stacked entries, the 640-pixel plot scaled to fit, touch',
        async (t) => {
            const { page } = await openPage(t, {
                viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, isMobile: true,
                hasTouch: true,
            });
            const box = await page.$eval('#H2Conc', (input) => input.getBoundingClientRect().width);
            assert.ok(box > 300);
            await page.evaluate(() => window.tavrolinTrace.start());
            await enter(page, ['1', '1', '0', '350']);
            await page.tap('#BitBtn1');
            await page.waitForFunction(() =>
                document.getElementById('GraphLabel1').textContent === 'Tap to pause');
            // A finger that slides off the plot before it lifts pauses nothing.
            const cdp = await page.context().newCDPSession(page);
            const plot = await page.$eval('#GraphArea', (a) => a.getBoundingClientRect().toJSON());
            const touch = (type, x, y) => cdp.send('Input.dispatchTouchEvent', {
                type, touchPoints: type === 'touchEnd' ? [] : [{ x, y }],
            });
            await touch('touchStart', plot.x + 100, plot.y + 100);
            await touch('touchMove', plot.x + 100, plot.bottom + 200);
            await touch('touchEnd');
            assert.equal(await page.textContent('#GraphLabel1'), 'Tap to pause');
            await page.tap('#WindowSurface', { position: { x: 300, y: 200 } });
            await page.waitForFunction(() =>
                document.getElementById('GraphLabel1').textContent === 'Tap to resume');
            await page.tap('#WindowSurface', { position: { x: 300, y: 200 } });
            await page.waitForSelector('#Results:not([hidden])', { timeout: 30000 });
            // Every control a finger can reach is at least 24 by 24 pixels.
            const small = await page.evaluate(() => Array.from(document.querySelectorAll(
                'button, select, input:not([type="radio"]):not([type="checkbox"])'))
                .filter((control) => control.getClientRects().length > 0)
                .map((control) => [control.id, control.getBoundingClientRect()])
                .filter(([, r]) => r.width < 24 || r.height < 24)
                .map(([id, r]) => `${id} ${Math.round(r.width)} x ${Math.round(r.height)}`));
            assert.deepEqual(small, []);
            const area = await page.$eval('#GraphArea', (a) => a.getBoundingClientRect().width);
            assert.equal(Math.round(area), 390);
            assert.equal(await page.evaluate(() => window.tavrolinTrace.text()),
                nativeTrace(640, ['1', '1', '0', '350']));
        });
});
