// SPDX-License-Identifier: GPL-3.0-or-later
// The page in other languages: chosen by the link or the selector, its texts
// and the plot's words put in at once, also during a run; the decimal comma
// read where the language writes one; and laid out whole in Arabic and in
// two pseudo-translations (40 % longer in accented letters, and right to
// left), with no audit finding that English does not have.

import assert from 'node:assert/strict';
import { describe } from 'node:test';
import { pathToFileURL } from 'node:url';

import { audit, change, check, enter, openPage, pageUrl, runToEnd, shown, useBrowser, waitForEnd }
    from './browser.mjs';

useBrowser();

const pseudoUrl = pathToFileURL(process.env.TAVROLIN_PSEUDO_PAGE).href;
const kValues = ['1', '1', '0', '350'];

// Every element shown whose box, or whose text, reaches out of its parent's
// box or out of the page: by id, or by tag within the nearest id.
const overflowing = (page) => page.evaluate(() => {
    const found = [];
    const nameOf = (element) => element.id ||
        `${element.closest('[id]')?.id ?? ''} ${element.tagName.toLowerCase()}`;
    const outside = (inner, outer) => inner.left < outer.left - 1 ||
        inner.right > outer.right + 1 || inner.top < outer.top - 1 ||
        inner.bottom > outer.bottom + 1;
    const pageBox = { left: 0, top: 0, right: document.documentElement.clientWidth,
                      bottom: Infinity };
    for (const element of document.querySelectorAll('body *')) {
        const box = element.getBoundingClientRect();
        if (box.width === 0 || element.closest('.unseen, canvas, svg') ||
            getComputedStyle(element).visibility === 'hidden') {
            continue;
        }
        const text = document.createRange();
        text.selectNodeContents(element);
        const textBox = text.getBoundingClientRect();
        if (element.children.length === 0 && textBox.width > 0 && outside(textBox, box)) {
            found.push(`${nameOf(element)}: its text`);
        }
        if (outside(box, element.parentElement.getBoundingClientRect())) {
            found.push(`${nameOf(element)}: out of ${nameOf(element.parentElement)}`);
        }
        if (outside(box, pageBox)) {
            found.push(`${nameOf(element)}: out of the page`);
        }
        // Placed by the design: no two may meet.
        if (getComputedStyle(element).position === 'absolute') {
            for (const other of element.parentElement.children) {
                const next = other.getBoundingClientRect();
                if (other !== element && other.tagName !== 'CANVAS' &&
                    getComputedStyle(other).position === 'absolute' &&
                    next.width > 0 && box.left < next.right && next.left < box.right &&
                    box.top < next.bottom && next.top < box.bottom && element.id < other.id) {
                    found.push(`${nameOf(element)}: over ${nameOf(other)}`);
                }
            }
        }
    }
    return found;
});

const text = (page, selector) => page.$eval(selector, (element) => element.textContent.trim());

describe('the chosen language', () => {
    check('the link chooses German: the page, the plot and the boxes speak it', async (t) => {
        const { page } = await openPage(t, {}, pageUrl + '#lang=de');
        assert.equal(await page.title(), 'Gleichgewicht Wasserstoff – Iod – Iodwasserstoff');
        assert.equal(await page.$eval('html', (html) => html.lang), 'de');
        assert.equal(await text(page, '#BitBtn1'), 'Diagramm zeigen');
        assert.equal(await page.$eval('#LanguageChoice', (choice) => choice.value), 'de');
        const names = await page.$$eval('#LanguageChoice option', (options) =>
            options.map((option) => option.text));
        assert.deepEqual(names.slice(0, 2), ['Sprache des Systems', 'English']);
        assert.ok(names.includes('Deutsch') && names.includes('العربية'));
        assert.equal(names.length, 11);
        await enter(page, ['0,5', '0,5', '0', '350']);
        await runToEnd(page);
        assert.equal(await text(page, '#CloseButton'), 'Schließen');
        // Titles name their keys as the keyboard says them.
        assert.equal(await page.$eval('#CloseButton', (button) => button.title),
                     'Schließen (Eingabe, Esc, Leertaste)');
        assert.equal(await page.$eval('#SaveData', (button) => button.title),
                     'Daten speichern (Strg+Umschalt+S)');
        assert.match(await text(page, '#FinalValues'),
                     /^Der Durchlauf ist beendet\. H2 0,113 mol\/L, I2 0,113 mol\/L, HI 0,773/);
    });

    check('a comma is read in German and refused in English, each with its message', async (t) => {
        for (const [fragment, hydrogen, message] of [
            ['#lang=en', '0,5', 'Hydrogen concentration must be between 1 and 0.0'],
            ['#lang=de', '0,5.1',
             'Die Wasserstoffkonzentration muss zwischen 1 und 0,0 liegen (0,5 oder 0.5)'],
        ]) {
            const { page } = await openPage(t, {}, pageUrl + fragment);
            await enter(page, [hydrogen, '1', '0', '350']);
            await page.click('#BitBtn1');
            await page.waitForSelector('#ErrorBox[open]');
            assert.equal(await text(page, '#ErrorMessage'), message);
            await page.keyboard.press('Enter');
        }
    });

    check('a German teacher\'s link means the same in English: the point, and a comma read as it',
        async (t) => {
            const german = await openPage(t, {}, pageUrl + '#lang=de');
            await enter(german.page, ['0,5', '0,5', '0', '350']);
            await runToEnd(german.page);
            await change(german.page, 'add', '0,25');
            await waitForEnd(german.page);
            await german.page.click('#CopyLink');
            const link = await german.page.inputValue('#LinkText');
            assert.equal(link.slice(link.indexOf('#')),
                         '#h2=0.5&i2=0.5&hi=0&t=350&change=H2+0.25&lang=de');
            // The link's status follows a switch of language.
            await german.page.waitForFunction(() =>
                document.getElementById('LinkStatus').textContent !== '');
            const copied = await german.page.textContent('#LinkStatus');
            assert.ok(['Link kopiert.', 'Den Link markieren und kopieren.'].includes(copied), copied);
            await german.page.selectOption('#LanguageChoice', 'en');
            await german.page.waitForFunction((text) =>
                document.getElementById('LinkStatus').textContent === text,
                copied === 'Link kopiert.' ? 'Link copied.' : 'Select the link and copy it.');
            // As an earlier copy wrote it in German, opened in English.
            const { page } = await openPage(t, {},
                pageUrl + '#h2=0%2C5&i2=0,5&hi=0&t=350&change=H2%2B0%2C25&lang=en');
            assert.equal(await shown(page, '#LinkNotice'), false);
            assert.deepEqual(await Promise.all(['#H2Conc', '#I2Conc', '#HIConc', '#Temp']
                .map((id) => page.inputValue(id))), ['0.5', '0.5', '0', '350']);
            await runToEnd(page);
            assert.equal(await page.textContent('#LinkNext'), 'Next from the link: H2+0.25 (N)');
        });

    // Written right to left, the page keeps its plot from its left edge on a
    // phone, and no text shows a desktop's access-key mark.
    check('switched to Arabic at 390 pixels, the finished plot stays inside the page',
        async (t) => {
            const { page } = await openPage(t, {
                viewport: { width: 390, height: 844 }, isMobile: true, hasTouch: true,
            });
            await enter(page, ['1', '1', '0', '350']);
            await runToEnd(page);
            await page.selectOption('#LanguageChoice', 'ar');
            await page.waitForFunction(() => document.documentElement.dir === 'rtl');
            const [plot, close] = await Promise.all(['#GraphArea', '#CloseButton'].map((id) =>
                page.$eval(id, (e) => e.getBoundingClientRect().toJSON())));
            assert.ok(plot.left >= 0 && plot.right <= 390, JSON.stringify(plot));
            assert.ok(close.left >= 0, JSON.stringify(close));
            const marked = await page.evaluate(() => [...document.querySelectorAll('label, button')]
                .map((e) => e.textContent).filter((text) => /&[^\s&]/u.test(text)));
            assert.deepEqual(marked, []);
        });

    // Switched at minute 300, the run goes on at its step and ends as a run
    // made in German from the start.
    check('switching during a run keeps its step and ends in the new language', async (t) => {
        const ended = async (fragment, switchAt) => {
            const { page } = await openPage(t, {}, pageUrl + fragment);
            await enter(page, kValues);
            await page.click('#BitBtn1');
            if (switchAt) {
                await page.waitForFunction((at) => window.tavrolinTrace.minutes() >= at, switchAt);
                const before = await page.evaluate(() => window.tavrolinTrace.minutes());
                await page.selectOption('#LanguageChoice', 'de');
                const after = await page.evaluate(() => window.tavrolinTrace.minutes());
                assert.ok(after >= before, `${after} after ${before}`);
            }
            await waitForEnd(page);
            return page.$eval('#CopySurface', (canvas) => canvas.toDataURL());
        };
        const switched = await ended('', 300);
        assert.equal(switched, await ended('#lang=de', 0));
        assert.notEqual(switched, await ended('', 0));
    });
});

describe('layouts', () => {
    for (const width of [1280, 390]) {
        for (const [url, language] of [[pageUrl, 'ar'], [pseudoUrl, 'en_XA'],
                                       [pseudoUrl, 'ar_XB']]) {
            check(`${language} at ${width}: nothing overflows, no new audit finding`, async (t) => {
                const { page } = await openPage(t, { viewport: { width, height: 800 } },
                                                url + '#lang=' + language);
                const english = await openPage(t, { viewport: { width, height: 800 } });
                assert.deepEqual(await overflowing(page), []);
                const known = new Set((await audit(english.page)).map((v) => v.id + v.target));
                assert.deepEqual((await audit(page)).filter((v) => !known.has(v.id + v.target)),
                                 []);
                for (const each of [page, english.page]) {
                    await enter(each, kValues);
                    await runToEnd(each);
                }
                assert.deepEqual(await overflowing(page), []);
                const knownAfter = new Set(
                    (await audit(english.page)).map((v) => v.id + v.target));
                assert.deepEqual(
                    (await audit(page)).filter((v) => !knownAfter.has(v.id + v.target)), []);
            });
        }
    }
});
