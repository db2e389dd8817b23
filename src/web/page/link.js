// SPDX-License-Identifier: GPL-3.0-or-later
// The link that sets up an experiment
// (#h2=1&i2=1&hi=0&t=350&change=H2+0.5&change=T=400&colours=projector
// &view=rates&lang=de&steps=1&compare=0/0/2/350), read when the page opens,
// and given by Copy Link after a run. Each compare= is a run kept for
// comparison: its four values, then its changes, after slashes (and
// steps=1 for one made of 1-second steps).
//
// app: core() (the module, once loaded), entries (the four entries),
// steps (the step length), projector() and setProjector(on), view() and
// setView(name) (the view's name; false for one that is none), language()
// and setLanguage(code) (the language chosen, '' for the browser's; false
// for one not shipped), comparison (the runs kept for comparison).
function tavrolinLink(app) {
    'use strict';

    const $ = (id) => document.getElementById(id);
    const linkText = $('LinkText');
    const linkStatus = $('LinkStatus');
    const notice = $('LinkNotice');

    // The link's changes, canonical, in order.
    let linkChanges = [];
    // The link's names of the four entries, in the entries' order.
    const kEntryKeys = ['h2', 'i2', 'hi', 't'];

    // Keeps +, = and the characters of numbers as they are, so that a link
    // reads as it is written: change=H2+0.5&change=T=400.
    const encode = (text) => text.replace(/[^A-Za-z0-9./+=_-]/g,
        (c) => encodeURIComponent(c));

    // A link's numbers mean the same in every language: written with the
    // point, and a comma in one read as the point (a number in a link has no
    // thousands separators), since every language's boxes read the point.
    const pointed = (text) => text.replace(/,/g, '.');

    // C0 and C1 controls and DEL.
    const kControl = /[\u0000-\u001f\u007f-\u009f]/;

    // An item left out, as the notice lists it: a long one by its start.
    const kNoticeLength = 60;
    const listed = (part) => (part.length > kNoticeLength ? part.slice(0, kNoticeLength) + '\u2026'
        : part);

    // The colour scheme of that name in the core: 0 the design's, 1 the
    // projector's, -1 none.
    const schemeNamed = (name) =>
        app.core().ccall('tavrolin_scheme_named', 'number', ['string'], [name]);

    // Reads the fragment. Anything it cannot use is left out, with a short
    // notice; the page works as without it.
    function readLink() {
        const fragment = location.hash.replace(/^#/, '');
        if (fragment === '') {
            return;
        }
        const ignored = [];
        const changes = [];
        const compared = [];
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
            // Control characters, which no value holds (a NUL would end the
            // text the core reads, silently), refuse the whole item.
            if (kControl.test(text)) {
                ignored.push(part);
                continue;
            }
            if (kEntryKeys.includes(key) && equals >= 0) {
                app.entries[kEntryKeys.indexOf(key)].value = pointed(text);
            } else if (key === 'change' && changes.length < app.core()._tavrolin_most_changes() &&
                       app.core().ccall('tavrolin_change_form', 'number', ['string'],
                                        [pointed(text)]) === 0) {
                changes.push(app.core().ccall('tavrolin_message', 'string', [], []));
            } else if (key === 'compare' && equals >= 0) {
                compared.push(part); // kept once the link's own changes are read
            } else if (key === 'lang' && app.setLanguage(text)) {
                // Spoken for the visit.
            } else if (key === 'steps' && app.steps.choose(text)) {
                // For the runs from the entries.
            } else if (key === 'colours' && schemeNamed(text) >= 0) {
                app.setProjector(schemeNamed(text) === 1);
            } else if (part !== '' && !(key === 'view' && app.setView(text))) {
                ignored.push(part);
            }
        }
        linkChanges = changes;
        for (const part of compared) {
            if (!app.comparison.read(pointed(decodeURIComponent(part.slice(8))))) {
                ignored.push(part);
            }
        }
        if (ignored.length > 0) {
            notice.textContent =
                qsTranslate('Page', 'Part of the link could not be used and was left out: ') +
                ignored.map(listed).join(', ');
            notice.hidden = false;
        }
    }

    // The changes made so far, as a link writes them.
    const madeChanges = () => app.core().ccall('tavrolin_changes', 'string', [], [])
        .split('\n').filter((change) => change !== '');

    function linkOfExperiment() {
        const parts = app.entries.map((box, i) =>
            kEntryKeys[i] + '=' + encode(pointed(box.value.trim())));
        for (const change of madeChanges()) {
            parts.push('change=' + encode(change));
        }
        for (const run of app.comparison.texts()) {
            parts.push('compare=' + encode(run));
        }
        if (app.steps.shownInOneSecondSteps()) {
            parts.push('steps=1');
        }
        if (app.projector()) {
            parts.push('colours=' + app.core().UTF8ToString(app.core()._tavrolin_scheme_name(1)));
        }
        if (app.view() !== 'concentrations') {
            parts.push('view=' + app.view());
        }
        if (app.language() !== '') {
            parts.push('lang=' + app.language());
        }
        return location.href.replace(/#.*$/, '') + '#' + parts.join('&');
    }

    // The status in the language spoken now, also after a switch.
    let status = '';
    const sayStatus = () => {
        linkStatus.textContent = status === '' ? '' : qsTranslate('Page', status);
    };

    async function copyLink() {
        const link = linkOfExperiment();
        linkText.value = link;
        linkText.hidden = false;
        linkText.select();
        try {
            await navigator.clipboard.writeText(link);
            status = QT_TRANSLATE_NOOP('Page', 'Link copied.');
        } catch (error) {
            status = QT_TRANSLATE_NOOP('Page', 'Select the link and copy it.');
        }
        sayStatus();
    }
    $('CopyLink').addEventListener('click', copyLink);

    function nextFromLink() {
        const made = madeChanges();
        const followed = made.every((change, i) => change === linkChanges[i]);
        return followed && made.length < linkChanges.length ? linkChanges[made.length] : null;
    }

    return {
        read: readLink,
        // The link's next change, while the experiment has followed the
        // link; null when there is none.
        next: nextFromLink,
        // The link copied is withdrawn: a run begins, or the view closes.
        withdraw() {
            linkText.hidden = true;
            status = '';
            sayStatus();
        },
        // The language changed.
        retranslate: sayStatus,
    };
}
