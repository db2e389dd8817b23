// SPDX-License-Identifier: GPL-3.0-or-later
// The step length in the page: the selector beside the language's and
// steps=1 in a link; the notice where 60-second steps went below zero, its
// Run again with 1-second steps (and F); and the three lessons of the notes
// for teachers, each opened from its link and run to where the notes say.

import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { describe } from 'node:test';
import {
    check, enter, nativeTable, openPage, pageUrl, runToEnd, shown, useBrowser, waitForEnd,
} from './browser.mjs';

useBrowser();

const values = ['1', '1', '0', '440'];

async function savedData(page) {
    const [table] = await Promise.all([page.waitForEvent('download'), page.click('#SaveData')]);
    return { name: table.suggestedFilename(), bytes: readFileSync(await table.path()) };
}

const finalNews = (page) => page.textContent('#FinalValues');

// The end of a run whose plot may overflow: the overflow message is answered,
// and the notice follows it.
async function afterOverflow(page) {
    if (await page.evaluate(() => document.getElementById('ErrorBox').open)) {
        await page.click('#ErrorButton');
    }
    await page.waitForSelector('#Results:not([hidden])');
}

describe('the step length', () => {
    check('60-second steps at 440 C: negative rows, the notice, and F runs them again',
        async (t) => {
            const { page } = await openPage(t);
            assert.equal(await page.inputValue('#StepsChoice'), '60');
            await enter(page, values);
            await runToEnd(page);
            await afterOverflow(page);
            assert.equal(await shown(page, '#StepNotice'), true);
            assert.equal(await page.textContent('#StepNoticeText'),
                'Below zero at 0:01: a 60-second step is too long at 440 \u00B0C');
            const designed = await savedData(page);
            assert.equal(designed.name, 'H2 1 I2 1 HI 0 at 440 C.csv');
            assert.deepEqual(designed.bytes, nativeTable(values));
            assert.match(designed.bytes.toString(), /,negative\n/);
            // The notice speaks the language chosen after it showed.
            await page.selectOption('#LanguageChoice', 'de');
            await page.waitForFunction(() => document.getElementById('StepNoticeText')
                .textContent.startsWith('Unter null'));
            assert.equal(await page.textContent('#StepNoticeText'),
                'Unter null bei 0:01: ein 60-Sekunden-Schritt ist bei 440 \u00B0C zu lang');
            assert.equal(await page.textContent('#RunAgain'),
                'Mit 1-Sekunden-Schritten erneut ausführen');
            await page.selectOption('#LanguageChoice', '');

            await page.keyboard.press('f');
            await waitForEnd(page);
            assert.equal(await shown(page, '#StepNotice'), false);
            const fine = await savedData(page);
            assert.equal(fine.name, 'H2 1 I2 1 HI 0 at 440 C, 1-second steps.csv');
            assert.deepEqual(fine.bytes, nativeTable(values, [], ['--steps', '1']));
            assert.doesNotMatch(fine.bytes.toString(), /negative/);
            assert.doesNotMatch(await finalNews(page), /Below zero/);
            await page.click('#CopyLink');
            assert.match(await page.inputValue('#LinkText'), /&steps=1(&|$)/);
        });

    check('the selector and the link choose 1-second steps; the button runs again', async (t) => {
        const { page } = await openPage(t, {}, pageUrl + '#h2=1&i2=1&hi=0&t=440&steps=1');
        assert.equal(await page.inputValue('#StepsChoice'), '1');
        assert.equal(await shown(page, '#LinkNotice'), false);
        await runToEnd(page);
        assert.equal(await shown(page, '#StepNotice'), false);
        assert.equal((await savedData(page)).name, 'H2 1 I2 1 HI 0 at 440 C, 1-second steps.csv');
        await page.keyboard.press('Escape');
        // 425 C goes below zero in the first minute, then settles: the
        // news says so at once.
        await page.selectOption('#StepsChoice', '60');
        await enter(page, ['1', '1', '0', '425']);
        await runToEnd(page);
        assert.equal(await finalNews(page),
            'The run has ended. H2 0.265 mol/L, I2 0.265 mol/L, HI 1.470 mol/L. ' +
            'K = 30.75, Q = 30.75. Below zero at 0:01: a 60-second step is too long at 425 \u00B0C.');
        await page.click('#RunAgain');
        await waitForEnd(page);
        assert.equal(await shown(page, '#StepNotice'), false);
        assert.deepEqual((await savedData(page)).bytes,
            nativeTable(['1', '1', '0', '425'], [], ['--steps', '1']));
        // From HI alone at 440 C nothing goes below zero, but the steps swing
        // across K to the end.
        await page.keyboard.press('Escape');
        await enter(page, ['0', '0', '2', '440']);
        await runToEnd(page);
        assert.equal(await page.textContent('#StepNoticeText'),
            'Swings across K from 0:02: a 60-second step is too long at 440 \u00B0C');
    });
});

describe('the lessons of the notes for teachers', () => {
    // Every link the notes give, read from them, so that notes and tests
    // cannot part: each opens, runs (and takes its changes with N), and each
    // run ends with Q = K, as the notes say.
    const notes = readFileSync(new URL('../../docs/teaching.md', import.meta.url), 'utf8');
    const links = [...notes.matchAll(/`#([^`]+)`/g)].map((match) => match[1]);
    assert.equal(links.length, 4);
    for (const fragment of links) {
        check(fragment, async (t) => {
            const changes = fragment.split('&').filter((part) => part.startsWith('change=')).length;
            const { page } = await openPage(t, {}, pageUrl + '#' + fragment);
            assert.equal(await shown(page, '#LinkNotice'), false);
            await runToEnd(page);
            for (let run = 0; run <= changes; ++run) {
                if (run > 0) {
                    await page.keyboard.press('n');
                    await waitForEnd(page);
                }
                const news = await finalNews(page);
                const [, k, q] = /K = (\S+), Q = (\S+)\.$/.exec(news) ?? [];
                assert.equal(q, k, news);
                assert.ok(['46.54', '35.30'].includes(k), news); // at 350 or 400 °C
            }
            if (fragment.includes('view=molecules')) {
                // The counts the notes give, and as many reactions each way.
                assert.match(await page.textContent('#PlotDescription'),
                    /In the vessel at 40:00: 23 H2, 23 I2 and 154 HI molecules, 100 per mol\/L\. In the hour before, (\d+) reactions ran forward and \1 back\.$/);
            }
        });
    }
});
