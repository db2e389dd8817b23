// SPDX-License-Identifier: GPL-3.0-or-later
// How a run's minutes are computed: the selector beside the language's
// ("60-second steps (as designed)" or "1-second steps", and steps=1 in a
// link), and the notice at the end of a run whose 60-second steps went wrong
// (below zero, or swinging across K to the end), with "Run again with
// 1-second steps" (F).
function tavrolinSteps(app) {
    'use strict';
    const $ = (id) => document.getElementById(id);
    const choice = $('StepsChoice');
    const label = $('StepsLabel');
    const notice = $('StepNotice');
    const noticeText = $('StepNoticeText');
    const runAgain = $('RunAgain');

    function retranslate() {
        label.textContent = tavrolinPlain(qsTranslate('StepLengthMenu', '&Steps'));
        choice.options[0].text = qsTranslate('StepLengthMenu', '60-second steps (as designed)');
        choice.options[1].text = qsTranslate('StepLengthMenu', '1-second steps');
        runAgain.textContent = qsTranslate('StepNotice', 'Run again with 1-second steps');
        runAgain.title = tavrolinWithKeys(qsTranslate('StepNotice',
            'The same experiment, each minute made of 60 steps of one second'),
            runAgain.dataset.keys);
    }

    // The notice where the experiment shown went wrong, in the core's words.
    function afterRun() {
        const text = app.core().ccall('tavrolin_notice', 'string', [], []);
        noticeText.textContent = text;
        notice.hidden = text === '';
    }

    async function again() {
        if (notice.hidden) {
            return;
        }
        notice.hidden = true;
        const dropped = app.core().ccall('tavrolin_use_one_second_steps', 'string', [], []);
        if (dropped !== '') {
            // One literal: the catalogue tool reads it as the desktop writes it.
            const message = qsTranslate('ExperimentControl', 'With 1-second steps the runs end elsewhere, and these changes cannot be made there; they are left out: {changes}');
            await app.showError(message.replace('{changes}', dropped));
        }
        await app.runNext();
    }
    runAgain.addEventListener('click', again);

    return {
        retranslate,
        afterRun,
        // The notice shown again in the core's new words.
        refresh() {
            if (!notice.hidden) {
                afterRun();
            }
        },
        hide: () => { notice.hidden = true; },
        // The step length of the entries about to run: 1 or 60 seconds.
        seconds: () => (choice.value === '1' ? 1 : 60),
        // The experiment shown was made of 1-second steps.
        shownInOneSecondSteps: () => app.core()._tavrolin_one_second_steps() === 1,
        // A link's steps=: 1 or 60; false for anything else.
        choose(text) {
            if (text !== '1' && text !== '60') {
                return false;
            }
            choice.value = text;
            return true;
        },
        // Runs the experiment again with 1-second steps where the notice
        // offers it; whether it did.
        runAgain() {
            if (notice.hidden) {
                return false;
            }
            again();
            return true;
        },
    };
}
