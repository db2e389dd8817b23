// SPDX-License-Identifier: GPL-3.0-or-later
// The run in words and numbers: the Table button (key T) opens a panel
// under the plot with the described plot and a table of the run's values:
// one row per simulated hour, one for the last step and one for the state
// each change left, to four significant figures. It fills while the run is paused and once it has ended; it stays
// open for the visit until closed.
//
// app: core() (the module), announce(news) (for a screen reader).
function tavrolinTable(app) {
    'use strict';

    const $ = (id) => document.getElementById(id);
    const button = $('TableButton');
    const panel = $('TablePanel');
    const words = $('DescriptionText');
    const scroll = $('TableScroll');
    const body = document.querySelector('#RunTable tbody');

    function fill() {
        const core = app.core();
        if (panel.hidden || core === null) {
            return;
        }
        if (!tavrolinReadable(core)) {
            words.textContent = qsTranslate(
                'Page', 'The table and the description fill when the run is paused or has ended.');
            scroll.hidden = true;
            body.replaceChildren();
            return;
        }
        // Plain calls: while a paused run is suspended, ccall would be asynchronous.
        words.textContent = core.UTF8ToString(core._tavrolin_description());
        const rows = core.UTF8ToString(core._tavrolin_hourly()).split('\n').filter((row) => row);
        body.replaceChildren(...rows.map((row) => {
            const tr = document.createElement('tr');
            const [kind, ...cells] = row.split('\t');
            tr.className = kind;
            cells.forEach((cell, i) => {
                const td = document.createElement(i === 0 ? 'th' : 'td');
                if (i === 0) {
                    td.scope = 'row';
                }
                td.textContent = cell;
                tr.appendChild(td);
            });
            return tr;
        }));
        scroll.hidden = false;
    }

    function toggle() {
        panel.hidden = !panel.hidden;
        button.setAttribute('aria-expanded', panel.hidden ? 'false' : 'true');
        fill();
        if (!panel.hidden) {
            app.announce(qsTranslate('RunAnnouncer',
                'The table and the description are shown below the plot.'));
        }
    }

    button.addEventListener('click', toggle);

    return {
        // The run became readable or stopped being so.
        refresh: fill,
        // Shows or hides the panel, brought into view when shown.
        toggle() {
            toggle();
            if (!panel.hidden) {
                panel.scrollIntoView({ block: 'nearest' });
            }
        },
    };
}
