// SPDX-License-Identifier: GPL-3.0-or-later
// The runs kept for comparison: Keep for Comparison (K) keeps the run shown
// once it has ended, and every later run of the visit is drawn in front of
// it; Clear Comparison forgets them all. What each did is told as news. A
// link's compare= parts are kept as the page opens.
//
// app: core() (the module, once loaded), offered() (a finished run shows),
// announce(news) (for a screen reader).
function tavrolinComparison(app) {
    'use strict';

    const $ = (id) => document.getElementById(id);
    const keepButton = $('KeepButton');
    const clearButton = $('ClearComparison');
    const kNews = [
        '{run} is kept for comparison ({count} of {most}); the next runs are drawn in front of it.',
        '{run} is kept already.',
        'A comparison holds at most {most} runs; Clear Comparison makes room.',
    ];

    const count = () => app.core()._tavrolin_kept_count();
    const follow = () => { clearButton.disabled = count() === 0; };

    function keep() {
        if (!app.offered()) {
            return false;
        }
        const code = app.core()._tavrolin_keep();
        if (code >= kNews.length) {
            return false;
        }
        const run = app.core().ccall('tavrolin_message', 'string', [], []);
        app.announce(qsTranslate('ComparisonControl', kNews[code])
            .replace('{run}', run).replace('{count}', String(count()))
            .replace('{most}', String(app.core()._tavrolin_most_kept())));
        follow();
        return true;
    }

    function clear() {
        app.core()._tavrolin_clear_kept();
        app.announce(qsTranslate('ComparisonControl', 'The comparison is cleared.'));
        follow();
    }

    keepButton.addEventListener('click', keep);
    clearButton.addEventListener('click', clear);

    return {
        keep,
        // A link's run to compare; whether it was kept.
        read: (text) => app.core().ccall('tavrolin_compare', 'number', ['string'], [text]) === 0,
        // The kept runs as a link writes them.
        texts: () => app.core().ccall('tavrolin_kept_texts', 'string', [], [])
            .split('\n').filter((run) => run !== ''),
        follow,
    };
}
