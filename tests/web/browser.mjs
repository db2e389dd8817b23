// SPDX-License-Identifier: GPL-3.0-or-later
// What the browser tests share: Debian's Chromium, a fresh page opened from
// file:// and watched for problems, the entries, a run to its end, and the
// native programs' output to hold the page against.
//
// Environment: TAVROLIN_PAGE (the page), TAVROLIN_SIM (native tavrolin-sim),
// TAVROLIN_PLOT_TRACE (native plot_trace).

import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { after, before, test } from 'node:test';
import { pathToFileURL } from 'node:url';
import { chromium } from 'playwright-core';

export const pageUrl = pathToFileURL(process.env.TAVROLIN_PAGE).href;
export const sim = process.env.TAVROLIN_SIM;
export const plotTrace = process.env.TAVROLIN_PLOT_TRACE;

export const kPauseHint = 'Click mouse on screen to pause';
export const kResumeHint = 'Click mouse on screen to resume';
export const kOverflow = 'The concentration and temperature data you have entered cannot be ' +
    'plotted as it causes a mathematical overflow error.';

let browser;

// No check waits for ever: a run that hangs fails its check.
export function check(name, body) {
    return test(name, { timeout: 90000 }, body);
}

// Starts the browser before a file's checks and ends it after them.
export function useBrowser() {
    before(async () => {
        browser = await chromium.launch({
            executablePath: '/usr/bin/chromium',
            args: ['--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
                   '--disable-background-networking', '--disable-component-update',
                   '--disable-sync'],
        });
    });
    after(async () => {
        await browser.close();
    });
}

export const theBrowser = () => browser;

// A fresh page at this size, watched for console messages, page errors and
// requests; checks on closing that there were none but the page itself
// (and its own blob: URLs).
// url may carry a fragment; init, if given, runs in the page before its
// own script.
export async function openPage(t, options = {}, url = pageUrl, init = null) {
    const context = await browser.newContext({
        viewport: { width: 1280, height: 800 }, locale: 'en-US', acceptDownloads: true, ...options,
    });
    if (init !== null) {
        await context.addInitScript(init);
    }
    const page = await context.newPage();
    const problems = [];
    const requests = [];
    page.on('console', (message) => problems.push(`console ${message.type()}: ${message.text()}`));
    page.on('pageerror', (error) => problems.push(`page error: ${error.message}`));
    page.on('request', (request) => requests.push(request.url()));
    await page.goto(url);
    await page.waitForSelector('html[data-ready="true"]');
    t.after(async () => {
        await context.close();
        assert.deepEqual(problems, []);
        // The painter's worker starts from a blob: URL, made of the page's
        // own script: memory, not a connection.
        assert.deepEqual(requests.filter((request) => !request.startsWith('blob:'))
                             .map((request) => request.replace(/#.*$/, '')),
                         [url.replace(/#.*$/, '')]);
    });
    return { page, context };
}

export async function enter(page, values) {
    for (const [id, value] of [['H2Conc', values[0]], ['I2Conc', values[1]],
                               ['HIConc', values[2]], ['Temp', values[3]]]) {
        await page.fill('#' + id, value);
    }
}

// Runs to the end: the Results row shows, or the overflow box is answered.
export async function runToEnd(page) {
    await page.click('#BitBtn1');
    await waitForEnd(page);
}

// Waits for the end of the run under way.
export async function waitForEnd(page) {
    await page.waitForFunction(() =>
        !document.getElementById('Results').hidden || document.getElementById('ErrorBox').open,
        null, { timeout: 30000 });
}

// Waits until a finished plot drawn again (in other colours, another view
// or language) shows whole: a redraw may take several frames.
export const plotDrawn = (page) => page.waitForSelector('#GraphArea:not([data-drawing])',
                                                        { state: 'attached', timeout: 30000 });

// In the page: the colour of a plot pixel on the shown surface, 0xRRGGBB;
// null while a redraw is under way.
export function shownColourAt(x, y) {
    if (document.getElementById('GraphArea').dataset.drawing) {
        return null;
    }
    const copy = document.getElementById('CopySurface');
    const canvas = copy.hidden ? document.getElementById('WindowSurface') : copy;
    const ratio = canvas.width / parseFloat(canvas.style.width || canvas.width);
    // Read through a scratch canvas: the page's own are not made for reading.
    const scratch = document.createElement('canvas');
    scratch.width = 1;
    scratch.height = 1;
    const c = scratch.getContext('2d', { willReadFrequently: true });
    c.drawImage(canvas, Math.round(x * ratio), Math.round(y * ratio), 1, 1, 0, 0, 1, 1);
    const data = c.getImageData(0, 0, 1, 1).data;
    return (data[0] << 16) | (data[1] << 8) | data[2];
}

export const colourAt = (page, x, y) => page.evaluate(`(${shownColourAt})(${x}, ${y})`);

export const shown = (page, selector) => page.$eval(selector, (element) => !element.hidden);
export const focusedId = (page) => page.evaluate(() => document.activeElement.id);

// Makes a change in the panel and runs the next twenty hours to their end.
export async function change(page, kind, value, gas = 'H2') {
    const kinds = { add: '0', remove: '1', temperature: '2', volume: '3' };
    await page.check(`input[name="ChangeKind"][value="${kinds[kind]}"]`);
    if (kind === 'add' || kind === 'remove') {
        await page.selectOption('#ChangeGas', { label: gas });
    }
    await page.fill('#ChangeValue', value);
    await page.click('#ChangeRun');
}

// The desktop's canvas calls for these values at this width, in the last
// run of an experiment with these changes, in this view, in front of the
// runs kept for comparison (their --compare texts).
export function nativeTrace(width, values, changes = [], view = 'concentrations', compare = []) {
    return execFileSync(plotTrace, ['--view', view,
                                    ...compare.flatMap((run) => ['--compare', run]),
                                    String(width), ...values, ...changes],
        { encoding: 'utf8', maxBuffer: 256 * 1024 * 1024 });
}

export function nativeTable(values, changes = [], options = []) {
    return execFileSync(sim, [...options, ...changes.flatMap((change) => ['--change', change]),
                              '--', ...values]);
}

const axeSource = readFileSync(createRequire(import.meta.url).resolve('axe-core/axe.min.js'),
                               'utf8');

// axe-core's violations of WCAG 2.1 A and AA: rule and element.
export async function audit(page) {
    await page.evaluate(axeSource); // evaluated, not inlined: the page's policy allows no source
    return page.evaluate(async () => {
        const result = await window.axe.run(document, {
            runOnly: { type: 'tag', values: ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa'] },
        });
        // Rules that found something to check: an audit of an empty page proves nothing.
        if (result.passes.length < 10) {
            return [{ id: 'too few rules applied', target: String(result.passes.length) }];
        }
        return result.violations.flatMap((violation) => violation.nodes.map((node) => ({
            id: violation.id, target: node.target.join(' '),
        })));
    });
}
