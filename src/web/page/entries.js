// SPDX-License-Identifier: GPL-3.0-or-later
// The parameter view's four entries and Show Graph: the core reads and
// checks them as the desktop's window does, with its messages, and an
// accepted set opens the graph view.
//
// app: core() (the module, once loaded), boxes (the page's boxes),
// busy() (a run is on), readsComma() (the language writes a decimal comma),
// steps (the step length chosen), openGraph(focused) (the graph view, with
// what had the focus).
function tavrolinEntries(app) {
    'use strict';
    const $ = (id) => document.getElementById(id);
    const fields = [$('H2Conc'), $('I2Conc'), $('HIConc'), $('Temp')];

    // Entering a box from another control selects its text, except by a
    // press of the mouse into it.
    let pressed = null;
    for (const field of fields) {
        field.addEventListener('pointerdown', () => { pressed = field; });
        field.addEventListener('focus', () => {
            if (pressed !== field && !app.boxes.returning()) {
                field.select();
            }
            pressed = null;
        });
    }

    // A NUL would end the text early on its way to C++; another character
    // that no number may hold is refused at the same place.
    const textOf = (field) => field.value.replace(/\0/g, '\x01');

    async function noHISet(event) {
        event.preventDefault();
        const core = app.core();
        if (core === null || app.busy() || app.boxes.open()) {
            return;
        }
        const focused = document.activeElement;
        const code = core.ccall('tavrolin_accept', 'number',
            ['string', 'string', 'string', 'string', 'number'],
            [...fields.map(textOf), app.readsComma() ? 1 : 0]);
        const message = tavrolinCoreMessage(core);
        if (code === 0) {
            core._tavrolin_steps(app.steps.seconds());
            app.openGraph(focused);
            return;
        }
        if (code === 5) {
            // The application-wide box: the focus stays where it was.
            await app.boxes.program(message);
            if (focused instanceof HTMLElement) {
                focused.focus();
            }
            return;
        }
        const field = fields[code - 1];
        const hadFocus = focused === field;
        field.focus();
        await app.boxes.refusal(message);
        // The box's close is told after it has closed, when a quick hand may
        // have moved on to another entry already: that one keeps the focus.
        const now = document.activeElement;
        if (now === field || !fields.includes(now)) {
            field.focus();
            if (!hadFocus) {
                field.select();
            }
        }
    }
    $('Entries').addEventListener('submit', noHISet);

    return {
        fields,
        focusFirst: () => fields[0].focus(),
    };
}
