// SPDX-License-Identifier: GPL-3.0-or-later
// The page's experiment: the change panel under a finished plot, which makes
// the next change and runs twenty hours more; and the link that sets up an
// experiment (#h2=1&i2=1&hi=0&t=350&change=H2+0.5&change=T=400&colours=projector
// &view=rates&lang=de), read when the page opens and given by Copy Link after
// a run.
//
// app: core() (the module, once loaded), refusalBox(message) and
// showError(message) (the Error box with Retry or OK),
// readsComma() (the language writes a decimal comma),
// runNext() (the next run in the graph view), boxes (the four entries),
// projector() and setProjector(on), view() and setView(name) (the view's
// name; false for one that is none), language() and setLanguage(code) (the
// language chosen, '' for the browser's; false for one not shipped).
function tavrolinExperiment(app) {
    'use strict';

    const $ = (id) => document.getElementById(id);
    const panel = $('ChangePanel');
    const kinds = [...panel.querySelectorAll('input[name="ChangeKind"]')];
    const gas = $('ChangeGas');
    const value = $('ChangeValue');
    const valueLabel = $('ChangeValueLabel');
    const range = $('ChangeRange');
    const linkNext = $('LinkNext');
    const linkText = $('LinkText');
    const linkStatus = $('LinkStatus');
    const notice = $('LinkNotice');

    // The value's label and range follow the kind, as in the desktop's dialog
    // and in its words.
    const kValues = [
        [QT_TRANSLATE_NOOP('ChangeDialog', 'A&mount (M):'),
         QT_TRANSLATE_NOOP('ChangeDialog', '0 to 4 mol/L')],
        [QT_TRANSLATE_NOOP('ChangeDialog', 'A&mount (M):'),
         QT_TRANSLATE_NOOP('ChangeDialog', '0 to 4 mol/L, no more than there is')],
        [QT_TRANSLATE_NOOP('ChangeDialog', 'Te&mperature (°C):'),
         QT_TRANSLATE_NOOP('ChangeDialog', '250 to 450 °C')],
        [QT_TRANSLATE_NOOP('ChangeDialog', '&Factor (volume ×):'),
         QT_TRANSLATE_NOOP('ChangeDialog', '0.25 to 4: 0.5 halves the volume, 2 doubles it')],
    ];
    const chosenKind = () => Number(kinds.find((kind) => kind.checked).value);
    function followKind() {
        const [label, values] = kValues[chosenKind()];
        valueLabel.textContent = tavrolinPlain(qsTranslate('ChangeDialog', label));
        range.textContent = qsTranslate('ChangeDialog', values);
        gas.disabled = chosenKind() > 1;
    }
    for (const kind of kinds) {
        kind.addEventListener('change', followKind);
    }
    followKind();

    // ---- The link -------------------------------------------------------

    // The link's changes, canonical, in order.
    let linkChanges = [];
    // The link's names of the four entries, in the entries' order.
    const kEntryKeys = ['h2', 'i2', 'hi', 't'];

    // Keeps +, = and the characters of numbers as they are, so that a link
    // reads as it is written: change=H2+0.5&change=T=400.
    const encode = (text) => text.replace(/[^A-Za-z0-9.+=_-]/g,
        (c) => encodeURIComponent(c));

    // Reads the fragment. Anything it cannot use is left out, with a short
    // notice; the page works as without it.
    function readLink() {
        const fragment = location.hash.replace(/^#/, '');
        if (fragment === '') {
            return;
        }
        const ignored = [];
        const changes = [];
        for (const part of fragment.split('&')) {
            const equals = part.indexOf('=');
            const key = equals < 0 ? part : part.slice(0, equals);
            let text;
            try {
                text = decodeURIComponent(equals < 0 ? '' : part.slice(equals + 1));
            } catch (error) {
                ignored.push(part);
                continue;
            }
            if (kEntryKeys.includes(key) && equals >= 0) {
                app.boxes[kEntryKeys.indexOf(key)].value = text;
            } else if (key === 'change' && changes.length < 4 &&
                       app.core().ccall('tavrolin_change_form', 'number', ['string'],
                                        [text]) === 0) {
                changes.push(app.core().ccall('tavrolin_message', 'string', [], []));
            } else if (key === 'lang' && app.setLanguage(text)) {
                // Spoken for the visit.
            } else if (key === 'steps' && app.steps.choose(text)) {
                // For the runs from the entries.
            } else if (key === 'colours' && (text === 'projector' || text === 'design')) {
                app.setProjector(text === 'projector');
            } else if (part !== '' && !(key === 'view' && app.setView(text))) {
                ignored.push(part);
            }
        }
        linkChanges = changes;
        if (ignored.length > 0) {
            notice.textContent =
                qsTranslate('Page', 'Part of the link could not be used and was left out: ') +
                ignored.join(', ');
            notice.hidden = false;
        }
    }

    // The changes made so far, as a link writes them.
    const madeChanges = () => app.core().ccall('tavrolin_changes', 'string', [], [])
        .split('\n').filter((change) => change !== '');

    function linkOfExperiment() {
        const parts = app.boxes.map((box, i) => kEntryKeys[i] + '=' + encode(box.value.trim()));
        for (const change of madeChanges()) {
            parts.push('change=' + encode(change));
        }
        if (app.steps.shownInOneSecondSteps()) {
            parts.push('steps=1');
        }
        if (app.projector()) {
            parts.push('colours=projector');
        }
        if (app.view() !== 'concentrations') {
            parts.push('view=' + app.view());
        }
        if (app.language() !== '') {
            parts.push('lang=' + app.language());
        }
        return location.href.replace(/#.*$/, '') + '#' + parts.join('&');
    }

    async function copyLink() {
        const link = linkOfExperiment();
        linkText.value = link;
        linkText.hidden = false;
        linkText.select();
        try {
            await navigator.clipboard.writeText(link);
            linkStatus.textContent = qsTranslate('Page', 'Link copied.');
        } catch (error) {
            linkStatus.textContent = qsTranslate('Page', 'Select the link and copy it.');
        }
    }
    $('CopyLink').addEventListener('click', copyLink);

    // The link's next change, while the experiment has followed the link.
    function nextFromLink() {
        const made = madeChanges();
        const followed = made.every((change, i) => change === linkChanges[i]);
        return followed && made.length < linkChanges.length ? linkChanges[made.length] : null;
    }

    // ---- The panel --------------------------------------------------------

    async function refuse() {
        await app.refusalBox(tavrolinMessage(app.core().ccall('tavrolin_message', 'string', [], [])));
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
        const change = nextFromLink();
        if (change === null) {
            return;
        }
        if (app.core().ccall('tavrolin_change_text', 'number', ['string'], [change]) !== 0) {
            await app.showError(
                tavrolinMessage(app.core().ccall('tavrolin_message', 'string', [], [])));
            return;
        }
        await app.runNext();
    });

    function nameNext(next) {
        if (next !== null) {
            linkNext.textContent =
                qsTranslate('Page', 'Next from the link: {change} (N)').replace('{change}', next);
        }
    }

    return {
        readLink,
        // The language changed.
        retranslate() {
            followKind();
            if (!linkNext.hidden) {
                nameNext(nextFromLink());
            }
        },
        // A run has ended (whole or not): the panel where a change can follow.
        afterRun() {
            const can = app.core()._tavrolin_can_change() === 1;
            panel.hidden = !can;
            const next = can ? nextFromLink() : null;
            linkNext.hidden = next === null;
            nameNext(next);
            linkText.hidden = true;
            linkStatus.textContent = '';
        },
        // A run begins, or the view closes.
        hide() {
            panel.hidden = true;
            linkText.hidden = true;
            linkStatus.textContent = '';
        },
        // C goes to the panel; N makes the link's next change.
        key(event) {
            const key = event.key.toLowerCase();
            if (key === 'c' && !panel.hidden) {
                kinds.find((kind) => kind.checked).focus();
                return true;
            }
            if (key === 'n' && !panel.hidden && !linkNext.hidden) {
                linkNext.click();
                return true;
            }
            return false;
        },
        // Keys typed into the panel or the link are the panel's own.
        owns: (target) => target instanceof Element &&
            target.closest('#ChangePanel, #LinkText') !== null,
    };
}
