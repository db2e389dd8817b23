// SPDX-License-Identifier: GPL-3.0-or-later
// Figures of the browser edition in Debian's headless chromium: the page's
// size, the time from navigation to an interactive parameter view, five
// runs' durations, the main thread's busy share while a run is paused
// and while it runs, and how the time to open a run grows with the length
// of a box's text. Usage: node web_bench.mjs PAGE

import { readFileSync } from 'node:fs';
import { gzipSync } from 'node:zlib';
import { pathToFileURL } from 'node:url';
import { chromium } from '../tests/web/node_modules/playwright-core/index.mjs';

const pagePath = process.argv[2];
const raw = readFileSync(pagePath);
console.log(`page: ${(raw.length / 1024).toFixed(1)} KB, ` +
            `${(gzipSync(raw, { level: 9 }).length / 1024).toFixed(1)} KB gzip`);

const browser = await chromium.launch({
    executablePath: '/usr/bin/chromium',
    args: ['--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
           '--disable-background-networking', '--disable-component-update', '--disable-sync'],
});

// Stamps, taken in the page by an observer that runs before its scripts:
// when the view became interactive, when each run started and ended.
const stamps = () => {
    window.benchStamps = { ready: null, starts: [], ends: [] };
    new MutationObserver(() => {
        if (window.benchStamps.ready === null && document.documentElement?.dataset.ready) {
            window.benchStamps.ready = performance.now();
        }
    }).observe(document, { attributes: true, subtree: true, attributeFilter: ['data-ready'] });
    document.addEventListener('DOMContentLoaded', () => {
        document.getElementById('BitBtn1').addEventListener('click',
            () => window.benchStamps.starts.push(performance.now()), true);
        new MutationObserver(() => {
            if (!document.getElementById('Results').hidden) {
                window.benchStamps.ends.push(performance.now());
            }
        }).observe(document.getElementById('Results'), { attributes: true });
    });
};

const ready = [];
for (let i = 0; i < 11; ++i) {
    const page = await browser.newPage();
    await page.addInitScript(stamps);
    await page.goto(pathToFileURL(pagePath).href);
    await page.waitForSelector('html[data-ready="true"]');
    ready.push(await page.evaluate(() => window.benchStamps.ready));
    await page.close();
}
ready.sort((a, b) => a - b);
console.log(`navigation to interactive, 11 loads: median ${ready[5].toFixed(0)} ms ` +
            `(${ready[0].toFixed(0)} to ${ready[10].toFixed(0)} ms)`);

const page = await browser.newPage({ viewport: { width: 1280, height: 800 } });
await page.addInitScript(stamps);
await page.goto(pathToFileURL(pagePath).href);
await page.waitForSelector('html[data-ready="true"]');
for (const [id, value] of [['H2Conc', '1'], ['I2Conc', '1'], ['HIConc', '0'], ['Temp', '350']]) {
    await page.fill('#' + id, value);
}
for (let i = 0; i < 5; ++i) {
    await page.click('#BitBtn1');
    await page.waitForSelector('#Results:not([hidden])', { timeout: 60000 });
    await page.click('#CloseButton');
}
const runs = await page.evaluate(() =>
    window.benchStamps.ends.map((end, i) => end - window.benchStamps.starts[i]));
console.log('runs: ' + runs.map((t) => (t / 1000).toFixed(3) + ' s').join(', '));

// The main thread's task time over a few seconds, as a share of a core.
const session = await page.context().newCDPSession(page);
await session.send('Performance.enable');
const taskSeconds = async () => (await session.send('Performance.getMetrics')).metrics
    .find((metric) => metric.name === 'TaskDuration').value;
async function busyShare(seconds) {
    const before = await taskSeconds();
    await new Promise((resolve) => setTimeout(resolve, seconds * 1000));
    return (await taskSeconds() - before) / seconds;
}
await page.fill('#Temp', '300');
await page.click('#BitBtn1');
const running = await busyShare(1);
await page.keyboard.press('p');
await new Promise((resolve) => setTimeout(resolve, 200));
const paused = await busyShare(5);
console.log(`main thread busy: ${(100 * running).toFixed(1)} % of a core while running, ` +
            `${(100 * paused).toFixed(2)} % while paused`);
// A box holding 0.333… of ever more digits: the time from Show Graph to the
// open graph view should grow in step with the length.
const long = await browser.newPage();
await long.goto(pathToFileURL(pagePath).href + '#h2=1&i2=1&hi=0&t=350');
await long.waitForSelector('html[data-ready=true]');
const opened = [];
for (const digits of [10, 1e5, 1e6, 5e6]) {
    await long.$eval('#H2Conc', (box, n) => { box.value = '0.' + '3'.repeat(n); }, digits);
    const ms = await long.evaluate(() => new Promise((resolve) => {
        const start = performance.now();
        const view = document.getElementById('ShowGraph');
        new MutationObserver((_, watch) => {
            if (!view.hidden) {
                watch.disconnect();
                resolve(performance.now() - start);
            }
        }).observe(view, { attributes: true });
        document.getElementById('BitBtn1').click();
    }));
    opened.push(`${digits} digits ${ms.toFixed(0)} ms`);
    await long.keyboard.press('Escape');
    await long.waitForSelector('#ShowGraph', { state: 'hidden' });
}
console.log('Show Graph to the open view, by the length of a box: ' + opened.join(', '));
await browser.close();
