// SPDX-License-Identifier: GPL-3.0-or-later
// The page's keys: Ctrl+Shift+H for Projector Colours anywhere; in the
// graph view the single keys (C, N, F, 1, 2, 3, V, T, R, K, L, P, unless the user has
// turned them off), the reading cursor's arrows, Enter, Esc and Space for
// Close, Pause, Ctrl+S, Ctrl+Shift+S and Ctrl+C for what a run leaves, and
// Ctrl+Z for Undo Last Change.
//
// app: boxes, graph (the graph view), projector, results, reading,
// experiment, comparison, steps, views, table, runs, listen.
function tavrolinKeys(app) {
    'use strict';
    const $ = (id) => document.getElementById(id);
    const singleKeys = $('SingleKeys');
    const tablePanel = $('TablePanel');

    // The single keys of the graph view, one row each: the key, whether it
    // waits for the run's end, what it does (whether it acted), and the
    // element whose title (or text) names it.
    const kSingleKeys = [
        { key: 'c', afterRun: true, act: app.experiment.openPanel, named: 'ChangeCaption' },
        { key: 'n', afterRun: true, act: app.experiment.nextFromLink, named: 'LinkNext' },
        { key: 'f', afterRun: true, act: app.steps.runAgain, named: 'RunAgain' },
        { key: '1', act: () => app.views.choose(0), named: 'ViewConcentrations' },
        { key: '2', act: () => app.views.choose(1), named: 'ViewRates' },
        { key: '3', act: () => app.views.choose(2), named: 'ViewQuotient' },
        { key: '4', act: () => app.views.choose(3), named: 'ViewLabel' },
        { key: '5', act: () => app.views.choose(4), named: 'ViewMolecules' },
        { key: 'v', act: app.views.next },
        { key: 't', act: app.table.toggle, named: 'TableButton' },
        { key: 'r', act: app.runs.toggle, named: 'RunsButton' },
        { key: 'k', afterRun: true, act: app.comparison.keep, named: 'KeepButton' },
        { key: 'l', act: app.listen.start, named: 'ListenButton' },
    ];
    // The other keys that titles name; what they do follows below.
    const kNamedKeys = {
        CloseButton: 'Enter, Esc, Space', SavePicture: 'Ctrl+S', SaveData: 'Ctrl+Shift+S',
        CopyPicture: 'Ctrl+C', Projector: 'Ctrl+Shift+H', UndoButton: 'Ctrl+Z',
        PauseButton: 'P, Pause',
    };
    // The keys as a screen reader names them (aria-keyshortcuts): it tells
    // its user the key, and passes it to the page in the graph view.
    const ariaKeys = (keys) => keys.split(', ').map((combination) =>
        combination.replace('Ctrl', 'Control').replace('Esc', 'Escape')).join(' ');
    for (const { key, named } of kSingleKeys.filter((row) => row.named)) {
        $(named).dataset.keys = key.toUpperCase();
        $(named).setAttribute('aria-keyshortcuts', key.toUpperCase());
    }
    for (const [id, keys] of Object.entries(kNamedKeys)) {
        $(id).dataset.keys = keys;
        $(id).setAttribute('aria-keyshortcuts', ariaKeys(keys));
    }

    // Acts on a single key; false where it is none or does nothing now.
    function single(event) {
        const row = kSingleKeys.find(({ key }) => key === event.key.toLowerCase());
        return row !== undefined && !(row.afterRun && app.graph.running()) && row.act() !== false;
    }

    document.addEventListener('keydown', (event) => {
        if (event.key.toLowerCase() === 'h' && event.shiftKey && (event.ctrlKey || event.metaKey) &&
            !event.altKey && !app.boxes.open()) {
            event.preventDefault();
            if (!event.repeat) {
                app.projector.toggle();
            }
        }
    });

    document.addEventListener('keydown', (event) => {
        const graph = app.graph;
        if (!graph.shown() || app.boxes.open()) {
            return;
        }
        if (app.experiment.owns(event.target)) {
            // The panel's own keys; Escape leaves it, as the desktop's dialog
            // cancels, and the next Escape closes the view.
            if (event.key === 'Escape') {
                event.preventDefault();
                graph.focusClose();
            }
            return;
        }
        const plain = !event.ctrlKey && !event.altKey && !event.metaKey;
        // Letter and digit keys act only in the graph view, and not at all
        // when the user has turned them off.
        const typing = event.target instanceof HTMLInputElement &&
            !['radio', 'checkbox'].includes(event.target.type);
        const letters = plain && !event.repeat && singleKeys.checked &&
            graph.contains(document.activeElement) && !typing;
        if (letters && single(event)) {
            event.preventDefault();
            return;
        }
        // Enter and Space belong to the control or the table they are pressed in.
        const onControl = event.target instanceof HTMLButtonElement ||
            event.target instanceof HTMLInputElement || tablePanel.contains(event.target);
        if (app.reading.key(event)) {
            return;
        }
        // Esc first dismisses the reading box, as content shown on hover
        // must be; the next one closes the view.
        if (event.key === 'Escape' && app.reading.shown()) {
            event.preventDefault();
            app.reading.hide();
            return;
        }
        if (event.key === 'Escape' ||
            ((event.key === 'Enter' || event.key === ' ') && plain && !onControl)) {
            event.preventDefault();
            graph.pressClose();
        } else if (((letters && (event.key === 'p' || event.key === 'P')) ||
                    event.key === 'Pause') && plain) {
            event.preventDefault();
            if (!event.repeat) {
                graph.press();
            }
        } else if (!graph.running() && app.results.offered() && (event.ctrlKey || event.metaKey) &&
                   !event.altKey) {
            const key = event.key.toLowerCase();
            if (key === 's') {
                event.preventDefault();
                (event.shiftKey ? app.results.saveData : app.results.savePicture)();
            } else if (key === 'c' && !event.shiftKey && app.results.canCopy()) {
                event.preventDefault();
                app.results.copyPicture();
            } else if (key === 'z' && !event.shiftKey) {
                event.preventDefault();
                app.experiment.undo();
            }
        }
    });
}
