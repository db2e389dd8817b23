// SPDX-License-Identifier: GPL-3.0-or-later
// An experiment in the page: the change panel after a run, its refusals, the
// next runs' canvas calls and table against the native programs, and the
// link that sets up an experiment, read and given back.

import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { describe } from 'node:test';
import {
    change, check, colourAt, enter, nativeTable, nativeTrace, openPage, pageUrl, plotDrawn,
    runToEnd, shown, useBrowser, waitForEnd,
} from './browser.mjs';

useBrowser();

const errorText = (page) => page.textContent('#ErrorMessage');

describe('an experiment in the page', () => {
    check('three runs: the desktop\'s canvas calls, the companion\'s table and name',
        async (t) => {
            const values = ['1', '1', '0', '350'];
            const changes = ['H2+0.5', 'T=400'];
            const { page } = await openPage(t);
            await enter(page, values);
            await runToEnd(page);
            assert.equal(await shown(page, '#ChangePanel'), true);
            await change(page, 'add', '0.50');
            await waitForEnd(page);
            await page.evaluate(() => window.tavrolinTrace.start());
            await change(page, 'temperature', '400');
            await waitForEnd(page);
            assert.equal(await page.evaluate(() => window.tavrolinTrace.text()),
                nativeTrace(1280, values, changes));
            const [table] = await Promise.all([page.waitForEvent('download'),
                                               page.click('#SaveData')]);
            assert.equal(table.suggestedFilename(), 'H2 1 I2 1 HI 0 at 350 C, H2+0.5, T=400.csv');
            assert.deepEqual(readFileSync(await table.path()), nativeTable(values, changes));
            // Projector Colours after the experiment draw all of it again:
            // the marker of the first change stands at 20 of 60 hours.
            assert.equal(await colourAt(page, 473, 200), 0x000000);
            await page.click('#Projector');
            await plotDrawn(page);
            assert.equal(await colourAt(page, 473, 200), 0x000000);
            assert.equal(await colourAt(page, 600, 300), 0xffffff);
            // Time ran on: the reading cursor's last step is 60 hours in.
            await page.keyboard.press('End');
            const reading = await page.$eval('#PlotCursor',
                (plot) => plot.getAttribute('aria-valuetext'));
            assert.equal(reading.split('; ')[0], '60:00 at 400 \u00B0C');
        });

    check('on a phone the table holds a row for each change\'s state, the companion\'s to four figures, and fits',
        async (t) => {
            const values = ['1', '1', '0', '350'];
            const { page } = await openPage(t, {
                viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, isMobile: true,
                hasTouch: true,
            });
            await enter(page, values);
            await runToEnd(page);
            await change(page, 'volume', '0.5');
            await waitForEnd(page);
            await change(page, 'remove', '0.5', 'HI');
            await waitForEnd(page);
            await page.tap('#TableButton');
            const rows = await page.$$eval('#RunTable tbody tr', (trs) => trs.map((tr) =>
                [tr.className, ...[...tr.children].map((cell) => cell.textContent)]));
            const changed = rows.filter(([kind]) => kind === 'change');
            assert.deepEqual(changed.map((row) => row[1]),
                             ['20:00 after V\u00A0\u00D70.5', '40:00 after -0.5\u00A0HI']);
            // The companion's change rows: step, seconds, H2, I2, HI, rates, its change.
            const csv = nativeTable(values, ['V=0.5', 'HI-0.5']).toString().trim().split('\n')
                .map((line) => line.split(','))
                .filter((cells) => cells.at(-1) === 'V=0.5' || cells.at(-1) === 'HI-0.5');
            assert.equal(csv.length, 2);
            csv.forEach((cells, i) => {
                for (let gas = 0; gas < 3; ++gas) {
                    const exact = Number(cells[2 + gas]);
                    assert.ok(Math.abs(Number(changed[i][2 + gas]) - exact) <= 5e-4 * exact,
                              `${changed[i][2 + gas]} against ${cells[2 + gas]}`);
                }
            });
            // Halving the volume leaves Q at K: the row after it says Q/K 1.
            assert.equal(changed[0][7], '1.000');
            const fit = await page.$eval('#TableScroll', (scroll) => ({
                overflow: scroll.scrollWidth - scroll.clientWidth,
                right: scroll.getBoundingClientRect().right,
                page: document.documentElement.scrollWidth,
            }));
            assert.deepEqual(fit, { overflow: 0, right: fit.right, page: 390 });
            assert.ok(fit.right <= 390, `the table reaches ${fit.right}`);
        });

    check('closing an experiment asks first, Keep Open for Esc and Enter; a single run closes at once',
        async (t) => {
            const { page } = await openPage(t);
            await enter(page, ['1', '1', '0', '350']);
            await runToEnd(page);
            await change(page, 'add', '0.5');
            await waitForEnd(page);
            await page.focus('#CloseButton');
            for (const key of ['Escape', 'Enter']) {
                await page.keyboard.press(key);
                await page.waitForSelector('#CloseQuestion[open]');
                assert.equal(await page.textContent('#CloseQuestionText'),
                             'Close and discard this experiment of 2 runs?');
                assert.equal(await page.evaluate(() => document.activeElement.id), 'KeepOpen');
                await page.keyboard.press(key); // the answer: Keep Open
                await page.waitForSelector('#CloseQuestion', { state: 'hidden' });
                assert.equal(await shown(page, '#ShowGraph'), true);
                assert.equal(await page.evaluate(() => document.activeElement.id), 'CloseButton');
            }
            await page.click('#CloseButton');
            await page.click('#CloseAnyway');
            await page.waitForSelector('#ShowGraph', { state: 'hidden' });
            assert.equal(await shown(page, '#StartUP'), true);

            await enter(page, ['1', '1', '0', '350']);
            await runToEnd(page);
            await page.keyboard.press('Escape');
            await page.waitForSelector('#ShowGraph', { state: 'hidden' });
            assert.equal(await page.$eval('#CloseQuestion', (box) => box.open), false);
        });

    check('Ctrl+Z after a change gives back the run before it: its picture and its table',
        async (t) => {
            const values = ['1', '1', '0', '350'];
            const { page } = await openPage(t);
            const picture = () => page.$eval('#CopySurface', (surface) => surface.toDataURL());
            const table = async () => {
                const [saved] = await Promise.all([page.waitForEvent('download'),
                                                   page.click('#SaveData')]);
                return [saved.suggestedFilename(), readFileSync(await saved.path())];
            };
            await enter(page, values);
            await runToEnd(page);
            assert.equal(await shown(page, '#UndoButton'), false);
            const before = [await picture(), await table()];
            await change(page, 'add', '0.5');
            await waitForEnd(page);
            assert.equal(await shown(page, '#UndoButton'), true);
            await page.focus('#CloseButton');
            await page.keyboard.press('Control+z');
            await page.waitForSelector('#UndoButton', { state: 'hidden' });
            await plotDrawn(page);
            assert.deepEqual([await picture(), await table()], before);
            assert.deepEqual(before[1][1], nativeTable(values));
            await page.waitForFunction(() => document.getElementById('Announcer').textContent !== '');
            assert.equal(await page.textContent('#Announcer'), 'The change H2+0.5 is undone.');
            assert.equal(await page.$eval('#ChangeRun', (button) => button.disabled), false);
            // One run again: Esc closes without a question.
            await page.keyboard.press('Escape');
            await page.waitForSelector('#ShowGraph', { state: 'hidden' });
        });

    check('a refused change keeps the panel; C goes to it; none after an overflow',
        async (t) => {
            const { page } = await openPage(t);
            await enter(page, ['1', '1', '0', '350']);
            await runToEnd(page);
            await page.keyboard.press('c');
            assert.equal(await page.evaluate(() => document.activeElement.name), 'ChangeKind');
            for (const [kind, value, gas, message] of [
                ['add', '5', 'H2', 'The amount of Hydrogen to add must be between 0 and 4'],
                ['remove', '0.5', 'I2',
                 'Iodine concentration after the change must be between 0 and 4'],
                ['volume', '0,5', 'H2', 'The volume factor must be between 0.25 and 4'],
            ]) {
                await change(page, kind, value, gas);
                await page.waitForSelector('#ErrorBox[open]');
                assert.equal(await page.textContent('#ErrorCaption'), 'Error');
                assert.equal(await errorText(page), message);
                assert.equal(await page.textContent('#ErrorButton'), 'Retry');
                await page.keyboard.press('Enter');
                await page.waitForFunction(() => document.activeElement.id === 'ChangeValue');
                assert.equal(await shown(page, '#ChangePanel'), true);
            }
            // Typing into the panel neither pauses nor closes the view.
            await page.fill('#ChangeValue', '');
            await page.type('#ChangeValue', 'p');
            assert.equal(await page.inputValue('#ChangeValue'), 'p');
            await page.keyboard.press('Escape');
            await page.keyboard.press('Escape');
            await enter(page, ['1', '1', '0', '450']);
            await runToEnd(page);
            await page.click('#ErrorButton'); // the overflow message
            await page.waitForSelector('#Results:not([hidden])');
            assert.equal(await shown(page, '#ChangePanel'), false);
        });
});

describe('labelled iodine in the page', () => {
    check('labelled from the panel: the companion\'s table with its labels, and once only',
        async (t) => {
            const values = ['1', '1', '0', '350'];
            const { page } = await openPage(t);
            await enter(page, values);
            await runToEnd(page);
            const label = 'input[name="ChangeKind"][value="4"]';
            assert.equal(await page.$eval(label, (radio) => radio.disabled), false);
            await page.check(label);
            assert.equal(await page.$eval('#ChangeGas', (gas) => gas.disabled), true);
            await page.fill('#ChangeValue', '0.5');
            await page.click('#ChangeRun');
            await page.waitForSelector('#Results', { state: 'hidden' });
            await waitForEnd(page);
            const [table] = await Promise.all([page.waitForEvent('download'),
                                               page.click('#SaveData')]);
            // A file name holds no *, which some systems refuse.
            assert.equal(table.suggestedFilename(), 'H2 1 I2 1 HI 0 at 350 C, I_=0.5.csv');
            assert.deepEqual(readFileSync(await table.path()), nativeTable(values, ['I*=0.5']));
            // Labelled once: the kind stays in view, not offered, nor chosen.
            assert.equal(await page.$eval(label, (radio) => radio.disabled), true);
            assert.equal(await page.$eval(label, (radio) => radio.checked), false);
            assert.equal(await page.$eval('input[name="ChangeKind"][value="0"]',
                (radio) => radio.disabled), false);
        });
});

describe('the log of runs', () => {
    check('R shows every showing that ran, as the desktop does, and saves the CSV',
        async (t) => {
            const { page } = await openPage(t);
            await enter(page, ['1', '1', '0', '350']);
            await runToEnd(page);
            await page.keyboard.press('Escape');
            await enter(page, ['0', '0', '2', '350']);
            await runToEnd(page);
            await change(page, 'add', '0.5');
            await waitForEnd(page);
            await page.click('#CloseButton');
            await page.click('#CloseAnyway'); // its runs stay in the log
            await page.waitForSelector('#ShowGraph', { state: 'hidden' });
            await enter(page, ['1', '1', '0', '450']);
            await runToEnd(page);
            await page.click('#ErrorButton'); // the overflow message
            await page.waitForSelector('#Results:not([hidden])');
            await page.focus('#CloseButton');
            await page.keyboard.press('r');
            await page.waitForSelector('#RunsPanel:not([hidden])');
            const rows = await page.$$eval('#RunsTable tbody tr', (trs) => trs.map((tr) =>
                [...tr.children].map((cell) => cell.textContent)));
            // The number, start, changes, H2, I2, K and ending, as the desktop's table.
            assert.deepEqual(rows.map((row) => [0, 2, 4, 5, 6, 8, 10].map((i) => row[i])), [
                ['1', '1 1 0 at 350 \u00B0C', '', '0.2267', '0.2267', '46.54', 'whole'],
                ['2', '0 0 2 at 350 \u00B0C', '+0.5 H2', '0.6111', '0.1111', '46.54', 'whole'],
                ['3', '1 1 0 at 450 \u00B0C', '', '-3.053 \u00D7 10\u2078',
                 '-3.053 \u00D7 10\u2078', '26.78', 'overflow'],
            ]);
            assert.equal(await page.$eval('#RunsTable tbody th', (th) => th.scope), 'row');
            const [saved] = await Promise.all([page.waitForEvent('download'),
                                               page.click('#SaveRuns')]);
            assert.equal(saved.suggestedFilename(), 'Runs.csv');
            // The companion's values; the time of each showing left out.
            const lines = readFileSync(await saved.path(), 'utf8').trim().split('\n')
                .map((line) => line.replace(/^(\d+),\d{4}-\d\d-\d\d \d\d:\d\d:\d\d,/, '$1,'));
            assert.deepEqual(lines.slice(0, 3), [
                'run,when,h2_start,i2_start,hi_start,temperature,steps,changes,h2,i2,hi,k,q,ended',
                '1,1,1,0,350,60,,0.2267106914,0.2267106914,1.546578617,46.53717326,46.53717325,whole',
                '2,0,0,2,350,60,H2+0.5,0.6111249197,0.1111249197,1.777750161,46.53717326,' +
                    '46.53717326,whole',
            ]);
            assert.equal(lines[3], '3,1,1,0,450,60,,-305332840.7,-305332840.7,610665683.4,' +
                                   '26.77934806,,overflow');
        });
});

describe('runs kept for comparison', () => {
    check('lesson 1 from a link: the kept runs drawn behind, the desktop\'s canvas calls; K keeps, Copy Link gives them back',
        async (t) => {
            const compare = ['1/1/0/350', '0/0/2/350'];
            const values = ['0.5', '0.5', '1', '350'];
            const { page } = await openPage(t, {}, pageUrl +
                '#h2=0.5&i2=0.5&hi=1&t=350&compare=1/1/0/350&compare=0,0/0/2/350');
            assert.equal(await shown(page, '#LinkNotice'), false);
            await page.evaluate(() => window.tavrolinTrace.start());
            await runToEnd(page);
            assert.equal(await page.evaluate(() => window.tavrolinTrace.text()),
                nativeTrace(1280, values, [], 'concentrations', compare));
            assert.equal(await page.getAttribute('#KeepButton', 'title'),
                         'Keep for Comparison (K)');
            await page.focus('#CloseButton');
            for (const news of [
                '0.5 0.5 1 at 350 \u00B0C is kept for comparison (3 of 4); the next runs are ' +
                    'drawn in front of it.',
                '0.5 0.5 1 at 350 \u00B0C is kept already.',
            ]) {
                await page.keyboard.press('k');
                await page.waitForFunction((text) =>
                    document.getElementById('Announcer').textContent === text, news);
            }
            await page.click('#CopyLink');
            assert.match(await page.inputValue('#LinkText'),
                /#h2=0\.5&i2=0\.5&hi=1&t=350&compare=1\/1\/0\/350&compare=0\/0\/2\/350&compare=0\.5\/0\.5\/1\/350$/);
            await page.click('#ClearComparison');
            await page.waitForFunction(() => document.getElementById('Announcer').textContent ===
                'The comparison is cleared.');
            assert.equal(await page.$eval('#ClearComparison', (button) => button.disabled), true);
            await page.click('#CopyLink');
            assert.doesNotMatch(await page.inputValue('#LinkText'), /compare=/);
        });
});

describe('a link that sets up an experiment', () => {
    const fragment = 'h2=1&i2=1&hi=0&t=350&change=H2+0.5&change=T=400&colours=projector';

    check('fills the entries, offers its changes in turn, and Copy Link gives it back',
        async (t) => {
            const { page } = await openPage(t, {}, pageUrl + '#' + fragment);
            assert.deepEqual(await Promise.all(['#H2Conc', '#I2Conc', '#HIConc', '#Temp']
                .map((id) => page.inputValue(id))), ['1', '1', '0', '350']);
            assert.equal(await page.$eval('#Projector', (b) => b.getAttribute('aria-pressed')),
                'true');
            assert.equal(await shown(page, '#LinkNotice'), false);
            await runToEnd(page);
            assert.equal(await page.textContent('#LinkNext'),
                'Next from the link: H2+0.5 (N)');
            await page.keyboard.press('n');
            await waitForEnd(page);
            assert.equal(await page.textContent('#LinkNext'), 'Next from the link: T=400 (N)');
            await page.click('#LinkNext');
            // A pause after the temperature change is told as the desktop
            // tells it: the time on the axis alone.
            await page.waitForFunction(() => window.tavrolinTrace.minutes() > 2410);
            await page.keyboard.press('p');
            await page.waitForFunction(() =>
                document.getElementById('Announcer').textContent.startsWith('Paused'));
            assert.match(await page.textContent('#Announcer'), /^Paused at 4\d:\d\d$/);
            await page.keyboard.press('p');
            await waitForEnd(page);
            assert.equal(await shown(page, '#LinkNext'), false);
            await page.click('#CopyLink');
            assert.equal(await page.inputValue('#LinkText'), pageUrl + '#' + fragment);
        });

    check('eight changes from a link; then the panel stays, disabled, and C says why', async (t) => {
        const eight = Array(8).fill('change=T=350').join('&');
        const { page } = await openPage(t, {},
            pageUrl + '#h2=1&i2=1&hi=0&t=350&' + eight + '&change=T=300');
        assert.equal(await page.textContent('#LinkNotice'),
                     'Part of the link could not be used and was left out: change=T=300');
        await runToEnd(page);
        for (let i = 0; i < 8; ++i) {
            await page.keyboard.press('n');
            await waitForEnd(page);
        }
        const reason = 'An experiment holds at most 8 changes.';
        assert.equal(await shown(page, '#ChangePanel'), true);
        assert.equal(await page.textContent('#ChangeFull'), reason);
        assert.equal(await page.$eval('#ChangeRun', (button) => button.disabled), true);
        assert.equal(await shown(page, '#LinkNext'), false);
        await page.focus('#CloseButton');
        await page.keyboard.press('c');
        await page.waitForFunction((said) =>
            document.getElementById('Announcer').textContent === said, reason);
        await page.keyboard.press('End');
        const reading = await page.$eval('#PlotCursor',
            (plot) => plot.getAttribute('aria-valuetext'));
        assert.equal(reading.split('; ')[0], '180:00 at 350 \u00B0C');
    });

    // Control characters of each kind, in an item of each key: a NUL would
    // end the text the core reads and leave a different value unsaid.
    check('an item with a control character is left out with a notice', async (t) => {
        const refused = ['h2=1%00', 'hi=0%09', 't=350%0A', 'change=H2%2B0.5%00junk',
            'compare=1/1/0/350%7F', 'lang=de%C2%85', 'steps=1%00', 'colours=projector%00',
            'view=rates%00', 'change=' + 'T=3%00'.repeat(20)];
        const { page } = await openPage(t, {}, pageUrl + '#i2=1&' + refused.join('&'));
        const listed = refused.map((part) => (part.length > 60 ? part.slice(0, 60) + '\u2026'
            : part));
        assert.equal(await page.textContent('#LinkNotice'),
            'Part of the link could not be used and was left out: ' + listed.join(', '));
        assert.deepEqual(await Promise.all(['#H2Conc', '#I2Conc', '#HIConc', '#Temp']
            .map((id) => page.inputValue(id))), ['', '1', '', '']);
        assert.equal(await page.$eval('#Projector', (b) => b.getAttribute('aria-pressed')),
            'false');
        assert.equal(await page.getAttribute('html', 'lang'), 'en');
        await enter(page, ['1', '1', '0', '350']);
        await runToEnd(page);
        assert.equal(await shown(page, '#LinkNext'), false);
        assert.equal(await page.$eval('#ClearComparison', (b) => b.disabled), true);
    });

    check('a bad part is left out with a notice; the page works without it', async (t) => {
        const { page } = await openPage(t, {},
            pageUrl + '#h2=0.5&bogus=3&change=X%2B1&change=T=900&colours=purple&%E0%A4%A');
        assert.equal(await shown(page, '#LinkNotice'), true);
        assert.equal(await page.textContent('#LinkNotice'),
            'Part of the link could not be used and was left out: bogus=3, change=X%2B1, ' +
            'change=T=900, colours=purple, %E0%A4%A');
        assert.equal(await page.inputValue('#H2Conc'), '0.5');
        await enter(page, ['0.5', '0.5', '0', '300']);
        await runToEnd(page);
        assert.equal(await shown(page, '#LinkNext'), false);
        assert.equal(await shown(page, '#ChangePanel'), true);
    });
});
