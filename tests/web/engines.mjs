// SPDX-License-Identifier: GPL-3.0-or-later
// The three browser engines Debian ships, behind one small interface, for
// the checks and figures that run in each: Chromium (playwright-core),
// Firefox ESR (puppeteer-core over WebDriver BiDi) and WebKitGTK
// (selenium-webdriver over WebKitWebDriver, in its MiniBrowser, which needs
// an X display: run under xvfb-run). Each is the installed browser; nothing
// here downloads one.
//
// A session's page calls take the page's side as a function and plain
// arguments; its value comes back as JSON.

import { spawn, execFileSync } from 'node:child_process';
import { existsSync, mkdtempSync, readdirSync, rmSync, writeFileSync } from 'node:fs';
import { createServer } from 'node:net';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { chromium } from 'playwright-core';
import puppeteer from 'puppeteer-core';
import { Builder, By, Key } from 'selenium-webdriver';

export const kEngines = ['chromium', 'firefox', 'webkit'];

// Fills the four entries of the parameter view.
export async function fillEntries(session, values) {
    for (const [id, value] of [['H2Conc', values[0]], ['I2Conc', values[1]],
                               ['HIConc', values[2]], ['Temp', values[3]]]) {
        await session.fill('#' + id, value);
    }
}

const kChromium = '/usr/bin/chromium';
const kFirefox = '/usr/bin/firefox-esr';
// WebKitGTK's own browser, in the machine's library folder.
const kMiniBrowser = ['/usr/lib', ...readdirSync('/usr/lib').map((name) => `/usr/lib/${name}`)]
    .map((folder) => `${folder}/webkit2gtk-4.1/MiniBrowser`).find((path) => existsSync(path));

// The engine and its version, as the browser itself names them.
export function engineVersion(engine) {
    const command = { chromium: [kChromium, '--version'], firefox: [kFirefox, '--version'],
                      webkit: ['dpkg-query', '-W', '-f=WebKitGTK ${Version}', 'libwebkit2gtk-4.1-0'] };
    const [program, ...args] = command[engine];
    return execFileSync(program, args, { encoding: 'utf8', stdio: ['ignore', 'pipe', 'ignore'] })
        .trim();
}


function freePort() {
    return new Promise((resolve, reject) => {
        const server = createServer();
        server.listen(0, '127.0.0.1', () => {
            const { port } = server.address();
            server.close(() => resolve(port));
        });
        server.on('error', reject);
    });
}

// The page's side of a call: the function's source applied to its arguments.
const source = (fn, args) => `return (${fn})(...${JSON.stringify(args)});`;

// A session over a page of Playwright's or Puppeteer's, which share these
// calls: the page's errors collected, its boxes filled by fill.
function pageSession(browser, page, fill) {
    const problems = [];
    page.on('console', (message) => message.type() === 'error' && problems.push(message.text()));
    page.on('pageerror', (error) => problems.push(error.message));
    return {
        problems,
        goto: (url) => page.goto(url),
        run: (fn, ...args) => page.evaluate(`(() => { ${source(fn, args)} })()`),
        click: (selector) => page.click(selector),
        fill,
        press: (key) => page.keyboard.press(key),
        mouseAt: (x, y) => page.mouse.move(x, y),
        screenshot: (path) => page.screenshot({ path }),
        close: () => browser.close(),
    };
}

async function openChromium(size, downloads) {
    const browser = await chromium.launch({
        executablePath: kChromium,
        args: ['--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
               '--disable-component-update', '--disable-sync'],
    });
    const context = await browser.newContext({ viewport: size, acceptDownloads: true });
    const page = await context.newPage();
    page.on('download', (download) => download.saveAs(join(downloads, download.suggestedFilename())));
    return pageSession(browser, page, (selector, text) => page.fill(selector, text));
}

async function openFirefox(size, downloads) {
    const browser = await puppeteer.launch({
        browser: 'firefox',
        executablePath: kFirefox,
        headless: true,
        extraPrefsFirefox: {
            'browser.download.dir': downloads,
            'browser.download.folderList': 2,
            'browser.download.useDownloadDir': true,
            'browser.download.always_ask_before_handling_new_types': false,
            'browser.download.alwaysOpenPanel': false,
            'browser.helperApps.neverAsk.saveToDisk': 'text/csv,image/png',
        },
    });
    const page = await browser.newPage();
    await page.setViewport(size);
    return pageSession(browser, page, async (selector, text) => {
        await page.$eval(selector, (input) => { input.value = ''; });
        await page.type(selector, text);
    });
}

async function openWebKit(size, downloads) {
    const port = await freePort();
    // Its downloads go to the user's download folder, or the home folder
    // where there is none: a new home for each.
    const home = mkdtempSync(join(tmpdir(), 'tavrolin-webkit-home-'));
    const driver = spawn('WebKitWebDriver', [`--port=${port}`], {
        stdio: 'ignore', env: { ...process.env, HOME: home, XDG_DOWNLOAD_DIR: downloads },
    });
    let session;
    for (let tries = 0; !session; ++tries) {
        try {
            session = await new Builder().usingServer(`http://127.0.0.1:${port}`).withCapabilities({
                browserName: 'MiniBrowser',
                'webkitgtk:browserOptions': { binary: kMiniBrowser, args: ['--automation'] },
            }).build();
        } catch (error) {
            if (tries > 50) {
                driver.kill();
                throw error;
            }
            await new Promise((resolve) => setTimeout(resolve, 200));
        }
    }
    // The window's outer size, so that the page gets the size asked for.
    const outer = { x: 0, y: 0, width: size.width + 40, height: size.height + 120 };
    await session.manage().window().setRect(outer);
    const [innerWidth, innerHeight] = await session.executeScript(
        'return [window.innerWidth, window.innerHeight];');
    await session.manage().window().setRect({
        ...outer, width: outer.width + size.width - innerWidth,
        height: outer.height + size.height - innerHeight });
    await session.manage().setTimeouts({ script: 120000 });
    const element = (selector) => session.findElement(By.css(selector));
    const keys = { Enter: Key.ENTER, Escape: Key.ESCAPE, Pause: Key.PAUSE };
    return {
        problems: [],
        downloadsIn: [downloads, join(home, 'Downloads'), home],
        async goto(url) {
            await session.get(url);
        },
        run: (fn, ...args) => session.executeAsyncScript(
            `const done = arguments[arguments.length - 1];
             Promise.resolve((() => { ${source(fn, args)} })()).then(done,
                 (error) => done({ pageError: String(error) }));`),
        click: async (selector) => (await element(selector)).click(),
        async fill(selector, text) {
            const box = await element(selector);
            await box.clear();
            await box.sendKeys(text);
        },
        press: (key) => session.actions().sendKeys(keys[key] ?? key).perform(),
        mouseAt: (x, y) => session.actions().move({ x: Math.round(x), y: Math.round(y) }).perform(),
        async screenshot(path) {
            writeFileSync(path, Buffer.from(await session.takeScreenshot(), 'base64'));
        },
        async close() {
            await session.quit();
            driver.kill();
            rmSync(home, { recursive: true, force: true });
        },
    };
}

// A fresh browser of this engine with one page of this size (CSS pixels),
// its downloads going to a new folder.
export async function openEngine(engine, size = { width: 1280, height: 800 }) {
    const downloads = mkdtempSync(join(tmpdir(), `tavrolin-${engine}-downloads-`));
    const open = { chromium: openChromium, firefox: openFirefox, webkit: openWebKit }[engine];
    const session = await open(size, downloads);
    session.downloads = downloads;
    session.downloadsIn ??= [downloads];
    session.engine = engine;
    const close = session.close;
    session.close = async () => {
        await close();
        rmSync(downloads, { recursive: true, force: true });
    };
    // Waits until the page's function gives a value that accept takes,
    // checking every tenth of a second; fails after limit milliseconds
    // rather than hanging.
    const poll = async (what, accept, fn, limit, args) => {
        const start = Date.now();
        for (;;) {
            const value = await session.run(fn, ...args);
            if (!value?.pageError && accept(value)) {
                return value;
            }
            if (Date.now() - start > limit) {
                throw new Error(`${engine}: ${what} did not happen within ${limit / 1000} s`);
            }
            await new Promise((resolve) => setTimeout(resolve, 100));
        }
    };
    // Until the page's predicate holds.
    session.until = (what, fn, limit = 60000, ...args) =>
        poll(what, Boolean, fn, limit, args);
    // Until the page's function gives wanted.
    session.untilEqual = (what, wanted, fn, limit = 60000, ...args) =>
        poll(what, (value) => value === wanted, fn, limit, args);
    return session;
}

