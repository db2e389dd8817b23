// SPDX-License-Identifier: GPL-3.0-or-later
// The page's modal boxes: the application-wide box, the Error box of
// refused input with its Retry, the Error box of any other error with its
// OK, and the question before an experiment is closed, as the desktop shows
// them.
function tavrolinBoxes() {
    'use strict';
    const $ = (id) => document.getElementById(id);
    const box = $('ErrorBox');
    const button = $('ErrorButton');

    // Focus that comes back from a closed box is no entry from another
    // control: it leaves the box's text as it was.
    let returning = false;

    // Shows the modal box and resolves when it is closed, however. The
    // button's text may mark its access key with "&", as "&Retry" does.
    async function show(caption, message, buttonText) {
        $('ErrorCaption').textContent = caption;
        $('ErrorMessage').textContent = message;
        button.textContent = tavrolinPlain(buttonText);
        button.accessKey = tavrolinAccessKey(buttonText);
        returning = true;
        try {
            await new Promise((resolve) => {
                box.addEventListener('close', () => resolve(), { once: true });
                box.showModal();
                button.focus();
            });
        } finally {
            returning = false;
        }
    }

    // The question before the graph view closes on an experiment with a
    // change: true for Close, false for Keep Open (the default, and Esc's).
    const question = $('CloseQuestion');
    function askToDiscard(runs) {
        $('CloseQuestionCaption').textContent = qsTranslate('TShowGraph', 'Graph of results');
        $('CloseQuestionText').textContent = qsTranslate('CloseQuestion',
            'Close and discard this experiment of {runs} runs?').replace('{runs}', String(runs));
        $('CloseAnyway').textContent = qsTranslate('TShowGraph', 'Close');
        $('KeepOpen').textContent = qsTranslate('CloseQuestion', 'Keep Open');
        const focused = document.activeElement;
        question.returnValue = '';
        return new Promise((resolve) => {
            question.addEventListener('close', () => {
                if (focused instanceof HTMLElement) {
                    focused.focus();
                }
                resolve(question.returnValue === 'close');
            }, { once: true });
            question.showModal();
            $('KeepOpen').focus();
        });
    }

    return {
        show,
        askToDiscard,
        refusal: (message) => show(qsTranslate('ErrorMessage', 'Error'), message,
            qsTranslate('RefusalBox', '&Retry')),
        error: (message) => show(qsTranslate('ErrorMessage', 'Error'), message,
            qsTranslate('Page', 'OK')),
        // The application-wide box, captioned with the program's name.
        program: (message) => show('tavrolin1', message, qsTranslate('Page', 'OK')),
        open: () => box.open || question.open,
        returning: () => returning,
    };
}
