// SPDX-License-Identifier: GPL-3.0-or-later
// What a run leaves: Save Picture (Ctrl+S), Save Data (Ctrl+Shift+S) and,
// where the browser lets a page write pictures to the clipboard, Copy
// Picture (Ctrl+C), under the finished plot.
//
// app: core() (the module), surfaces (the window's and the copy's
// canvases), showError(message).
function tavrolinResults(app) {
    'use strict';
    const $ = (id) => document.getElementById(id);
    const panel = $('Results');

    const shownSurface = () => (app.surfaces[1].hidden ? app.surfaces[0] : app.surfaces[1]);
    const pictureBlob = () => new Promise((resolve) => shownSurface().toBlob(resolve, 'image/png'));
    const fileStem = () => app.core().ccall('tavrolin_file_stem', 'string', [], []);

    function download(blob, name) {
        const link = document.createElement('a');
        link.href = URL.createObjectURL(blob);
        link.download = name;
        link.hidden = true;
        document.body.appendChild(link);
        link.click();
        link.remove();
        setTimeout(() => URL.revokeObjectURL(link.href), 60000);
    }

    async function savePicture() {
        download(await pictureBlob(), fileStem() + '.png');
    }

    function saveData() {
        const table = app.core().ccall('tavrolin_table', 'string', [], []);
        download(new Blob([table], { type: 'text/csv' }), fileStem() + '.csv');
    }

    function canCopy() {
        return window.isSecureContext && typeof ClipboardItem === 'function' &&
            navigator.clipboard !== undefined && typeof navigator.clipboard.write === 'function';
    }

    async function copyPicture() {
        try {
            await navigator.clipboard.write([new ClipboardItem({ 'image/png': pictureBlob() })]);
        } catch (error) {
            await app.showError(
                qsTranslate('Page', 'The picture could not be copied: ') + error.message);
        }
    }

    $('SavePicture').addEventListener('click', savePicture);
    $('SaveData').addEventListener('click', saveData);
    $('CopyPicture').addEventListener('click', copyPicture);

    return {
        offered: () => !panel.hidden,
        offer() {
            panel.hidden = false;
            $('CopyPicture').hidden = !canCopy();
        },
        withdraw: () => { panel.hidden = true; },
        savePicture,
        saveData,
        canCopy,
        copyPicture,
    };
}
