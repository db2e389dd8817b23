// SPDX-License-Identifier: GPL-3.0-or-later
// The end of a run of 1 1 0 at 350 °C in Chromium, Firefox ESR and WebKitGTK,
// each page 1280 x 700, as PNG files in a folder, named after the engine.
// Usage (under xvfb-run, for WebKit): node engine-screenshots.mjs PAGE FOLDER

import { join } from 'node:path';
import { pathToFileURL } from 'node:url';
import { fillEntries, kEngines, openEngine } from '../tests/web/engines.mjs';

const [page, folder] = process.argv.slice(2);
for (const engine of kEngines) {
    const session = await openEngine(engine, { width: 1280, height: 700 });
    try {
        await session.goto(pathToFileURL(page).href);
        await session.until('the page getting ready',
                            () => document.documentElement.dataset.ready === 'true');
        await fillEntries(session, ['1', '1', '0', '350']);
        await session.click('#BitBtn1');
        await session.until('the end of the run',
                            () => !document.getElementById('Results').hidden);
        // The mouse away from the plot, the focus off the buttons.
        await session.mouseAt(1270, 690);
        await session.run(() => document.activeElement.blur());
        await session.screenshot(join(folder, `${engine}.png`));
    } finally {
        await session.close();
    }
}
