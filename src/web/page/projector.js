// SPDX-License-Identifier: GPL-3.0-or-later
// Projector Colours: chosen for the visit (the page stores nothing), by
// the button or Ctrl+Shift+H; a run keeps the colours it started with, and a
// finished plot is drawn again in the new ones.
//
// app: changed(on) (the colours were switched, on for the projector's).
function tavrolinProjector(app) {
    'use strict';
    const button = document.getElementById('Projector');
    let on = false;

    function set(value) {
        on = value;
        button.setAttribute('aria-pressed', on ? 'true' : 'false');
        document.body.classList.toggle('projector', on);
    }

    async function toggle() {
        set(!on);
        await app.changed(on);
    }
    button.addEventListener('click', toggle);

    return { on: () => on, set, toggle };
}
