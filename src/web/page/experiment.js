// SPDX-License-Identifier: GPL-3.0-or-later
// The page's experiment: the change panel under a finished plot, which makes
// the next change and runs twenty hours more, or the next change of the link
// the page was opened with.
//
// The kinds of change, their words and whether a gas is chosen come from
// the core's table (start(kinds)), which the desktop's dialog is built from.
//
// app: core() (the module, once loaded), refusalBox(message) and
// showError(message) (the Error box with Retry or OK),
// readsComma() (the language writes a decimal comma),
// runNext() (the next run in the graph view), showEnded() (the
// experiment's end drawn at once, after an undo), link (the page's link),
// announce(news) (for a screen reader).
function tavrolinExperiment(app) {
    'use strict';

    const $ = (id) => document.getElementById(id);
    const panel = $('ChangePanel');
    const fieldset = $('ChangeKinds');
    let table = [];  // { choice, value, range, gas } in the change dialog's words
    let kinds = [];  // the radio buttons, one per kind
    const gas = $('ChangeGas');
    const value = $('ChangeValue');
    const valueLabel = $('ChangeValueLabel');
    const range = $('ChangeRange');
    const linkNext = $('LinkNext');
    const fullNote = $('ChangeFull');
    const undoButton = $('UndoButton');

    // Why a full experiment's panel takes no change.
    const fullReason = () => qsTranslate('ExperimentControl',
        'An experiment holds at most {changes} changes.')
        .replace('{changes}', String(app.core()._tavrolin_most_changes()));

    // The value's label and range follow the kind, as in the desktop's dialog.
    const chosenKind = () => Number(kinds.find((kind) => kind.checked).value);
    const words = (text) => tavrolinPlain(qsTranslate('ChangeDialog', text));
    function followKind() {
        if (kinds.length === 0) {
            return;
        }
        const kind = table[chosenKind()];
        valueLabel.textContent = words(kind.value);
        range.textContent = words(kind.range);
        gas.disabled = !kind.gas;
    }
    function nameKinds() {
        kinds.forEach((radio, i) => { radio.nextSibling.data = words(table[i].choice); });
        followKind();
    }

    // ---- The panel --------------------------------------------------------

    async function refuse() {
        await app.refusalBox(tavrolinCoreMessage(app.core()));
        value.focus();
        value.select();
    }

    async function makeChange(event) {
        event.preventDefault();
        const code = app.core().ccall('tavrolin_change', 'number',
            ['number', 'number', 'string', 'number'],
            [chosenKind(), Number(gas.value), value.value.replace(/\0/g, '\x01'),
             app.readsComma() ? 1 : 0]);
        if (code !== 0) {
            await refuse();
            return;
        }
        value.value = '';
        await app.runNext();
    }
    panel.addEventListener('submit', makeChange);

    linkNext.addEventListener('click', async () => {
        const change = app.link.next();
        if (change === null) {
            return;
        }
        if (app.core().ccall('tavrolin_change_text', 'number', ['string'], [change]) !== 0) {
            await app.showError(tavrolinCoreMessage(app.core()));
            return;
        }
        await app.runNext();
    });

    // Undo Last Change (Ctrl+Z): the experiment before its last change, as
    // it ended then; whether there was one to take back.
    async function undo() {
        const undone = app.core().ccall('tavrolin_undo', 'string', [], []);
        if (undone === '') {
            return false;
        }
        const hadFocus = document.activeElement === undoButton;
        await app.showEnded();
        if (hadFocus && undoButton.hidden) {
            kinds.find((kind) => kind.checked).focus(); // the next change's choice
        }
        app.announce(qsTranslate('ExperimentControl', 'The change {change} is undone.')
            .replace('{change}', undone));
        return true;
    }
    undoButton.addEventListener('click', undo);

    function nameNext(next) {
        if (next !== null) {
            linkNext.textContent =
                tavrolinWithKeys(
                    qsTranslate('Page', 'Next from the link: {change}').replace('{change}', next),
                    linkNext.dataset.keys);
        }
    }

    return {
        // The core's table of kinds, once it has loaded: a choice for each.
        start(kindsTable) {
            table = kindsTable;
            kinds = table.map((kind, i) => {
                const label = document.createElement('label');
                const radio = document.createElement('input');
                Object.assign(radio, { type: 'radio', name: 'ChangeKind', value: String(i),
                                       checked: i === 0 });
                radio.addEventListener('change', followKind);
                label.append(radio, document.createTextNode(''));
                fieldset.append(label);
                return radio;
            });
            nameKinds();
        },
        // The language changed.
        retranslate() {
            nameKinds();
            if (!fullNote.hidden) {
                fullNote.textContent = fullReason();
            }
            if (!linkNext.hidden) {
                nameNext(app.link.next());
            }
        },
        // A run has ended (whole or not): the panel where a change can follow.
        afterRun() {
            const can = app.core()._tavrolin_can_change() === 1;
            // A full experiment keeps its panel in view, disabled, with why.
            const full = app.core()._tavrolin_experiment_full() === 1;
            // A change that left a run cut short can still be taken back.
            const canUndo = app.core()._tavrolin_can_undo() === 1;
            panel.hidden = !can && !full && !canUndo;
            for (const control of panel.querySelectorAll('input, select, button')) {
                control.disabled = control !== undoButton && !can;
            }
            // A kind the experiment cannot take now (a second label) stays
            // in view, not offered; the choice moves off it.
            kinds.forEach((radio, i) => {
                radio.disabled = radio.disabled || app.core()._tavrolin_offers(i) !== 1;
            });
            if (kinds.some((radio) => radio.checked && radio.disabled)) {
                kinds[0].checked = true;
            }
            undoButton.hidden = !canUndo;
            fullNote.hidden = !full;
            fullNote.textContent = full ? fullReason() : '';
            if (!full) {
                followKind(); // the gas as the kind wants it
            }
            const next = can ? app.link.next() : null;
            linkNext.hidden = next === null;
            nameNext(next);
            app.link.withdraw();
        },
        // A run begins, or the view closes.
        hide() {
            panel.hidden = true;
            app.link.withdraw();
        },
        // The focus to the panel's kinds, where it shows; whether it did.
        openPanel() {
            if (panel.hidden) {
                return false;
            }
            if (!fullNote.hidden) {
                app.announce(fullReason());
                return true;
            }
            kinds.find((kind) => kind.checked).focus();
            return true;
        },
        // The link's next change, where the panel offers one; whether it did.
        nextFromLink() {
            if (panel.hidden || linkNext.hidden) {
                return false;
            }
            linkNext.click();
            return true;
        },
        undo,
        // Keys typed into the panel or the link are the panel's own.
        owns: (target) => target instanceof Element &&
            target.closest('#ChangePanel, #LinkText') !== null,
    };
}
