// SPDX-License-Identifier: GPL-3.0-or-later
// The page as a screen reader and an audit find it: the names and roles of
// its controls, the news of a run, the plot read by the keys, the described
// plot and the table, and axe-core's WCAG 2.1 A and AA rules in each state
// of the page, at a desktop's and a phone's width, in both colour schemes.

import assert from 'node:assert/strict';
import { describe } from 'node:test';

import { audit, check, enter, kPauseHint, openPage, pageUrl, runToEnd, useBrowser } from './browser.mjs';

useBrowser();

// The design scheme's own colours, below 3:1 on silver and kept as designed:
// the grey pause hint. The projector scheme is the conforming alternative.
const kDesignExceptions = [{ id: 'color-contrast', target: '#GraphLabel1' }];

const excepted = (found) => kDesignExceptions.some(
    (exception) => exception.id === found.id && exception.target === found.target);

// WCAG 2's contrast ratio of two CSS colours "rgb(r, g, b)".
function contrast(a, b) {
    const luminance = (css) => {
        const [r, g, bl] = css.match(/\d+(\.\d+)?/g).slice(0, 3).map((c) => {
            const v = Number(c) / 255;
            return v <= 0.04045 ? v / 12.92 : ((v + 0.055) / 1.055) ** 2.4;
        });
        return 0.2126 * r + 0.7152 * g + 0.0722 * bl;
    };
    const [high, low] = [luminance(a), luminance(b)].sort((x, y) => y - x);
    return (high + 0.05) / (low + 0.05);
}

const valueText = (page) =>
    page.$eval('#PlotCursor', (plot) => plot.getAttribute('aria-valuetext'));

describe('axe-core', () => {
    for (const width of [1280, 390]) {
        check(`no violation in any state at ${width} wide but the design's own colours`,
            async (t) => {
                const { page } = await openPage(t, { viewport: { width, height: 800 } });
                const seen = {};
                seen.parameters = await audit(page);
                await enter(page, ['x', '1', '0', '350']);
                await page.click('#BitBtn1');
                await page.waitForSelector('#ErrorBox[open]');
                seen.refusal = await audit(page);
                await page.click('#ErrorButton');
                await enter(page, ['1', '1', '0', '350']);
                await page.click('#BitBtn1');
                await page.waitForFunction(() => window.tavrolinTrace.minutes() > 10);
                await page.keyboard.press('p');
                await page.waitForFunction(() => document.getElementById('Announcer')
                    .textContent.startsWith('Paused'));
                await page.keyboard.press('End');
                seen.paused = await audit(page);
                await page.keyboard.press('p');
                await page.waitForSelector('#Results:not([hidden])', { timeout: 30000 });
                await page.keyboard.press('End');
                seen.ended = await audit(page);
                await page.keyboard.press('t');
                seen.table = await audit(page);
                await page.keyboard.press('k');
                await page.keyboard.press('r');
                seen.runs = await audit(page);
                for (const [state, found] of Object.entries(seen)) {
                    assert.deepEqual(found.filter((violation) => !excepted(violation)), [],
                                     state);
                }
                await page.click('#Projector');
                await page.waitForFunction(() => document.body.classList.contains('projector'));
                await page.keyboard.press('End');
                assert.deepEqual(await audit(page), [], 'projector colours, table and cursor');
            });
    }
});

// axe-core cannot tell what lies under the cursor's box and the focus ring,
// drawn over the plot: their colours are measured here.
describe('contrast over the plot', () => {
    check('the reading box\'s text and the plot\'s focus ring in both schemes', async (t) => {
        const { page } = await openPage(t);
        await enter(page, ['1', '1', '0', '350']);
        await runToEnd(page);
        for (const scheme of ['design', 'projector']) {
            if (scheme === 'projector') {
                await page.click('#Projector');
                await page.waitForFunction(() => document.body.classList.contains('projector'));
            }
            await page.focus('#PlotCursor');
            await page.keyboard.press('End');
            const seen = await page.evaluate(() => {
                const style = (id) => getComputedStyle(document.getElementById(id));
                return {
                    text: style('ReadingBox').color,
                    box: style('ReadingBox').backgroundColor,
                    ring: style('PlotCursor').outlineColor,
                    ringWidth: style('PlotCursor').outlineWidth,
                    page: getComputedStyle(document.body).backgroundColor,
                };
            });
            assert.ok(contrast(seen.text, seen.box) >= 4.5, `${scheme}: ${JSON.stringify(seen)}`);
            assert.ok(contrast(seen.ring, seen.page) >= 3, `${scheme}: ${JSON.stringify(seen)}`);
            assert.equal(seen.ringWidth, '2px');
        }
    });
});

// WCAG 2.1's 1.4.12 text spacing, as a reader's style sheet sets it.
const kTextSpacing = '* { line-height: 1.5 !important; letter-spacing: 0.12em !important; ' +
    'word-spacing: 0.16em !important; } p { margin-bottom: 2em !important; }';

describe('the pause hint', () => {
    // The time axis's title stands from 287 under the plot; Close at the left.
    for (const [name, language, spacing, aside] of [
        ['English', '', false, false],
        ['English with text spacing', '', true, true],
        ['German', 'de', false, true],
    ]) {
        check(`${name}: clear of the time axis's title and Close`, async (t) => {
            const { page } = await openPage(t, {}, `${pageUrl}#h2=1&i2=1&hi=0&t=350&lang=${language}`);
            if (spacing) {
                await page.addStyleTag({ content: kTextSpacing });
            }
            await page.click('#BitBtn1');
            await page.waitForSelector('#GraphLabel1:not([hidden])');
            await page.keyboard.press('p');
            await page.waitForFunction((english) => document.getElementById('GraphLabel1')
                .dataset.en === english, 'Click mouse on screen to resume');
            const seen = await page.evaluate(() => {
                const box = (id) => {
                    const element = document.getElementById(id);
                    return { left: element.offsetLeft, right: element.offsetLeft + element.offsetWidth,
                             top: element.offsetTop };
                };
                return { hint: box('GraphLabel1'), close: box('CloseButton') };
            });
            await page.keyboard.press('p');
            const { hint, close } = seen;
            const clear = aside ? hint.top === 12 && hint.left >= 560
                : hint.top === 436 && hint.left > close.right && hint.right <= 280;
            assert.ok(clear, JSON.stringify(seen));
        });
    }
});

describe('the user\'s contrast settings', () => {
    for (const [name, options, url, projector] of [
        ['no setting', {}, pageUrl, 'false'],
        ['more contrast', { contrast: 'more' }, pageUrl, 'true'],
        ['forced colours', { forcedColors: 'active' }, pageUrl, 'true'],
        ['more contrast, but a link in the design\'s colours', { contrast: 'more' },
         pageUrl + '#h2=1&i2=1&hi=0&t=350&colours=design', 'false'],
    ]) {
        check(`${name}: projector colours ${projector === 'true' ? 'on' : 'off'}`, async (t) => {
            const { page } = await openPage(t, options, url);
            assert.equal(await page.getAttribute('#Projector', 'aria-pressed'), projector);
        });
    }
});

describe('accessibility tree', () => {
    check('every control has its role and name', async (t) => {
        const { page } = await openPage(t);
        // Each role and name once by the ARIA rules, and in Chromium's own
        // accessibility tree, which is what a screen reader is given.
        const cdp = await page.context().newCDPSession(page);
        const kChromiumRoles = { img: 'image' };
        const expectRoles = async (roles) => {
            const { nodes } = await cdp.send('Accessibility.getFullAXTree');
            const tree = nodes.filter((node) => !node.ignored).map((node) =>
                `${node.role?.value} "${node.name?.value ?? ''}"`);
            for (const [role, name] of roles) {
                assert.equal(await page.getByRole(role, { name, exact: true }).count(), 1,
                             `${role} "${name}"`);
                assert.ok(tree.includes(`${kChromiumRoles[role] ?? role} "${name}"`),
                          `${role} "${name}" in Chromium's tree`);
            }
        };
        await expectRoles([
            ['textbox', 'Hydrogen gas starting concentration (M)'],
            ['textbox', 'Iodine gas starting concentration (M)'],
            ['textbox', 'Hydrogen Iodide starting concentration (M)'],
            ['textbox', 'Temperature (deg C )'],
            ['button', 'Show Graph'],
            ['main', 'Hydrogen - Iodine - Hydrogen Iodide Equilibrium'],
        ]);
        await enter(page, ['1', '1', '0', '350']);
        await runToEnd(page);
        await expectRoles([
            ['region', 'Graph of results'],
            ['slider', 'Plot: Concentrations'],
            ['img', 'Concentrations of H2, I2 and HI over twenty hours'],
            ['button', 'Close'],
            ['button', 'Save Picture'], ['button', 'Save Data'], ['button', 'Copy Link'],
            ['group', 'View'],
            ['button', 'Concentrations'], ['button', 'Rates'], ['button', 'Q and K'],
            ['button', 'Projector Colours'], ['button', 'Table'],
            ['checkbox', 'Single-Key Shortcuts'],
        ]);
        await page.keyboard.press('2');
        await expectRoles([['slider', 'Plot: Rates']]);
        await page.keyboard.press('t');
        await expectRoles([['region', 'Table and Description'], ['region', 'Values of the run'],
                           ['table', 'Values of the run, one row per hour']]);
        assert.equal(await page.getByRole('columnheader').count(), 7);
        assert.equal(await page.getByRole('rowheader').count(), 21);
    });

    check('pause, resume and the end are announced; the plot reads the steps without the mouse',
        async (t) => {
            const { page } = await openPage(t);
            await enter(page, ['1', '1', '0', '350']);
            await page.click('#BitBtn1');
            await page.waitForFunction(() => window.tavrolinTrace.minutes() > 10);
            await page.keyboard.press('p');
            await page.waitForFunction(() =>
                document.getElementById('Announcer').textContent.startsWith('Paused at '));
            const paused = await page.textContent('#Announcer');
            assert.match(paused, /^Paused at \d+:\d\d$/);
            await page.keyboard.press('ArrowLeft');
            assert.equal(await page.evaluate(() => document.activeElement.id), 'PlotCursor');
            assert.equal((await valueText(page)).split('; ')[0],
                `${paused.slice('Paused at '.length)} at 350 \u00B0C`);
            await page.keyboard.press('p');
            await page.waitForFunction(() =>
                document.getElementById('Announcer').textContent === 'Resumed');
            await page.waitForSelector('#Results:not([hidden])', { timeout: 30000 });
            assert.equal(await page.textContent('#FinalValues'),
                         'The run has ended. H2 0.227 mol/L, I2 0.227 mol/L, HI 1.547 mol/L. ' +
                         'K = 46.54, Q = 46.54.');
            // The slider reads the end at once, before any key.
            assert.match(await valueText(page), /^20:00 at 350 \u00B0C; H2 0\.227/);
            // A view, the colours and the table chosen are told too.
            const told = async (key, news) => {
                await page.keyboard.press(key);
                await page.waitForFunction((text) =>
                    document.getElementById('Announcer').textContent === text, news);
            };
            await page.focus('#CloseButton');
            await told('3', 'View: Q and K.');
            await told('Control+Shift+H', 'Projector Colours on.');
            await told('t', 'The table and the description are shown below the plot.');
        });

    // A screen reader in browse mode takes single keys for itself: the
    // graph's area is an application, which hands them to the page, every
    // control names its keys, and Pause is a button too.
    check('the graph view hands its keys to the page, names them, and has a Pause button',
        async (t) => {
            const { page } = await openPage(t);
            await enter(page, ['1', '1', '0', '350']);
            await page.click('#BitBtn1');
            assert.equal(await page.getAttribute('#GraphArea', 'role'), 'application');
            const keys = await page.$$eval('[aria-keyshortcuts]', (elements) =>
                Object.fromEntries(elements.map((e) => [e.id, e.getAttribute('aria-keyshortcuts')])));
            for (const [id, shortcut] of [['CloseButton', 'Enter Escape Space'],
                                          ['PauseButton', 'P Pause'], ['KeepButton', 'K'],
                                          ['RunsButton', 'R'], ['TableButton', 'T'],
                                          ['SaveData', 'Control+Shift+S'], ['UndoButton', 'Control+Z'],
                                          ['ViewQuotient', '3']]) {
                assert.equal(keys[id], shortcut, id);
            }
            await page.waitForFunction(() => window.tavrolinTrace.minutes() > 10);
            await page.click('#PauseButton');
            await page.waitForFunction(() =>
                document.getElementById('Announcer').textContent.startsWith('Paused at '));
            assert.equal(await page.getAttribute('#PauseButton', 'aria-pressed'), 'true');
            await page.click('#PauseButton');
            await page.waitForFunction(() =>
                document.getElementById('Announcer').textContent === 'Resumed');
            assert.equal(await page.getAttribute('#PauseButton', 'aria-pressed'), 'false');
            await page.waitForSelector('#Results:not([hidden])', { timeout: 30000 });
            assert.equal(await page.$eval('#PauseButton', (button) => button.disabled), true);
            // Esc dismisses the box the pointer brought up; the next one closes.
            const box = await page.$eval('#GraphArea', (a) => a.getBoundingClientRect().toJSON());
            await page.mouse.move(box.x + 600, box.y + 200);
            await page.waitForFunction(() => !document.getElementById('Reading').hidden);
            await page.keyboard.press('Escape');
            await page.waitForFunction(() => document.getElementById('Reading').hidden);
            assert.equal(await page.$eval('#ShowGraph', (view) => view.hidden), false);
            await page.keyboard.press('Escape');
            await page.waitForSelector('#ShowGraph', { state: 'hidden' });
        });

    // A table's region scrolls with the arrows, Home and End, which the
    // reading cursor leaves to it.
    check('the tables scroll by keyboard at a phone\'s width', async (t) => {
        const { page } = await openPage(t, { viewport: { width: 390, height: 844 } });
        await enter(page, ['1', '1', '0', '350']);
        await runToEnd(page);
        await page.focus('#CloseButton');
        await page.keyboard.press('r');
        await page.focus('#RunsScroll');
        for (const key of ['ArrowRight', 'ArrowRight', 'ArrowRight', 'End']) {
            await page.keyboard.press(key);
        }
        assert.equal(await page.evaluate(() => document.activeElement.id), 'RunsScroll');
        // Scrolled, smoothly where the engine animates it.
        await page.waitForFunction(() => document.getElementById('RunsScroll').scrollLeft > 0);
        await page.keyboard.press('Home');
        assert.equal(await page.evaluate(() => document.activeElement.id), 'RunsScroll');
    });

    check('the cursor\'s spoken text is the table\'s row at three steps', async (t) => {
        const { page } = await openPage(t);
        await enter(page, ['1', '1', '0', '350']);
        await runToEnd(page);
        await page.keyboard.press('t');
        const rows = await page.$$eval('#RunTable tbody tr',
            (trs) => trs.map((tr) => [...tr.children].map((cell) => cell.textContent)));
        assert.equal(rows.length, 21);
        // The cursor speaks three decimals, the table shows four figures.
        const sameRow = (spoken, row) => {
            const [time, ...gases] = spoken.split('; ').slice(0, 4);
            assert.equal(time, row[0] + ' at 350 \u00B0C');
            gases.forEach((said, i) => {
                assert.equal(said.split(' ')[0], ['H2', 'I2', 'HI'][i]);
                assert.ok(Math.abs(Number(said.split(' ')[1]) - Number(row[i + 1])) <= 0.00051,
                          `${said} against ${row[i + 1]}`);
            });
        };
        await page.focus('#PlotCursor');
        await page.keyboard.press('Home');
        sameRow(await valueText(page), rows[0]);
        for (let i = 0; i < 30; ++i) {
            await page.keyboard.press('Shift+ArrowRight'); // five hours, ten steps a press
        }
        sameRow(await valueText(page), rows[5]);
        await page.keyboard.press('End');
        sameRow(await valueText(page), rows[20]);
        // The mouse's reading is told as news while the plot has no focus.
        await page.focus('#CloseButton');
        const box = await page.$eval('#GraphArea', (a) => a.getBoundingClientRect().toJSON());
        await page.mouse.move(box.x + 80 + 118, box.y + 200); // step 120 on 1280 wide
        await page.waitForFunction(() =>
            document.getElementById('Announcer').textContent.startsWith('2:00 at 350 °C; H2 '));
        sameRow(await page.textContent('#Announcer'), rows[2]);
        assert.equal(await page.getAttribute('#PlotCursor', 'aria-valuenow'), '120');
    });

    for (const [values, described] of [
        [['1', '1', '0', '350'],
         'At 350 \u00B0C: Q = 0 is below K = 46.5, so the net reaction runs forward. ' +
         'H2 falls from 1 to 0.227 mol/L. I2 falls from 1 to 0.227 mol/L. ' +
         'HI rises from 0 to 1.547 mol/L. ' +
         'It reaches equilibrium (Q within 1 % of K) after 3 h 45 min.'],
        [['0', '0', '1', '450'],
         'At 450 \u00B0C: Q = \u221E is above K = 26.8, so the net reaction runs back. ' +
         'H2 rises from 0 to 0.139 mol/L. I2 rises from 0 to 0.139 mol/L. ' +
         'HI falls from 1 to 0.721 mol/L. ' +
         'It reaches equilibrium (Q within 1 % of K) after 17 min.'],
        // Slow at 250 °C: still far from K after twenty hours.
        [['0.5', '0.2', '0.1', '250'],
         'At 250 \u00B0C: Q = 0.100 is below K = 80.9, so the net reaction runs forward. ' +
         'H2 falls from 0.5 to 0.456 mol/L. I2 falls from 0.2 to 0.156 mol/L. ' +
         'HI rises from 0.1 to 0.188 mol/L. ' +
         'It has not reached equilibrium after 20 h: Q/K = 0.00616.'],
    ]) {
        check(`the plot of ${values.join(' ')} is described in words`, async (t) => {
            const { page } = await openPage(t);
            await enter(page, values);
            await runToEnd(page);
            assert.equal(await page.textContent('#PlotDescription'), described);
            await page.click('#TableButton');
            assert.equal(await page.textContent('#DescriptionText'), described);
            const describedBy = await page.evaluate(() => document.getElementById(
                document.getElementById('PlotCursor').getAttribute('aria-describedby')).textContent);
            assert.equal(describedBy, described);
        });
    }

    check('L plays the chosen gas\'s curve for five seconds; the arrow keys choose the gas',
        async (t) => {
            const { page } = await openPage(t);
            await enter(page, ['1', '1', '0', '350']);
            await page.click('#BitBtn1');
            await page.waitForFunction(() => window.tavrolinTrace.minutes() > 10);
            await page.keyboard.press('l'); // running: nothing to hear yet
            await page.waitForFunction(() => document.getElementById('Announcer').textContent
                .startsWith('The curves can be heard once'));
            await page.waitForSelector('#Results:not([hidden])', { timeout: 30000 });
            await page.keyboard.press('l');
            const heard = await page.evaluate(() => window.tavrolinListened);
            assert.equal(heard.species, 2);
            assert.ok(Math.abs(heard.seconds - 5) < 0.01, String(heard.seconds));
            assert.equal(await page.evaluate(() => document.activeElement.value), '2');
            await page.keyboard.press('ArrowLeft'); // I2, while HI still plays
            await page.waitForFunction(() => window.tavrolinListened.species === 1);
            await page.waitForFunction(() => document.getElementById('Announcer').textContent
                .startsWith('Listening to I2'));
            // The arrow keys chose the gas and left the reading cursor alone.
            assert.equal(await page.isHidden('#Reading'), true);
        });

    check('letter keys can be turned off; the Pause key stays', async (t) => {
        const { page } = await openPage(t);
        await enter(page, ['1', '1', '0', '350']);
        await page.click('#BitBtn1');
        await page.waitForFunction(() => window.tavrolinTrace !== undefined);
        // Space works the check box, and leaves the graph view open.
        await page.focus('#SingleKeys');
        await page.keyboard.press(' ');
        assert.equal(await page.isChecked('#SingleKeys'), false);
        assert.equal(await page.isVisible('#ShowGraph'), true);
        for (const key of ['p', '2', 't']) {
            await page.keyboard.press(key);
        }
        assert.equal(await page.textContent('#GraphLabel1'), kPauseHint);
        assert.equal(await page.getAttribute('#ViewRates', 'aria-pressed'), 'false');
        assert.equal(await page.isHidden('#TablePanel'), true);
        await page.keyboard.press('Pause');
        await page.waitForFunction(() =>
            document.getElementById('Announcer').textContent.startsWith('Paused'));
        await page.keyboard.press('Pause');
        await page.waitForSelector('#Results:not([hidden])', { timeout: 30000 });
    });
});
