// SPDX-License-Identifier: GPL-3.0-or-later
// The log of runs: the Runs button (key R) opens a panel under the plot
// with a row for every showing of the visit that ran, numbered, as the
// desktop's Runs table shows it; Save… downloads its CSV file.
//
// app: core() (the module).
function tavrolinRuns(app) {
    'use strict';

    const $ = (id) => document.getElementById(id);
    const button = $('RunsButton');
    const panel = $('RunsPanel');
    const none = $('RunsNone');
    const scroll = $('RunsScroll');
    const head = document.querySelector('#RunsTable thead tr');
    const body = document.querySelector('#RunsTable tbody');
    // The start, the steps, the changes, the ending and the time read as words.
    const kWordColumns = [1, 2, 3, 4, 10];

    function cell(tag, text, column) {
        const element = document.createElement(tag);
        element.textContent = text;
        if (kWordColumns.includes(column)) {
            element.className = 'words';
        }
        return element;
    }

    function fill() {
        const core = app.core();
        if (panel.hidden || core === null) {
            return;
        }
        const [headings, ...rows] = core.UTF8ToString(core._tavrolin_log_rows())
            .split('\n').filter((row) => row).map((row) => row.split('\t'));
        head.replaceChildren(...headings.map((text, i) => {
            const th = cell('th', text, i);
            th.scope = 'col';
            return th;
        }));
        body.replaceChildren(...rows.map((cells) => {
            const tr = document.createElement('tr');
            tr.append(...cells.map((text, i) => {
                const td = cell(i === 0 ? 'th' : 'td', text, i);
                if (i === 0) {
                    td.scope = 'row'; // each cell is read with its run's number
                }
                return td;
            }));
            return tr;
        }));
        none.hidden = rows.length > 0;
        scroll.hidden = rows.length === 0;
        $('SaveRuns').disabled = rows.length === 0;
    }

    function toggle() {
        panel.hidden = !panel.hidden;
        button.setAttribute('aria-expanded', panel.hidden ? 'false' : 'true');
        fill();
        if (!panel.hidden) {
            panel.scrollIntoView({ block: 'nearest' });
        }
    }

    function save() {
        const csv = app.core().ccall('tavrolin_log_csv', 'string', [], []);
        const link = document.createElement('a');
        link.href = URL.createObjectURL(new Blob([csv], { type: 'text/csv' }));
        link.download = qsTranslate('RunLog', 'Runs') + '.csv';
        link.hidden = true;
        document.body.appendChild(link);
        link.click();
        link.remove();
        setTimeout(() => URL.revokeObjectURL(link.href), 60000);
    }

    button.addEventListener('click', toggle);
    $('SaveRuns').addEventListener('click', save);

    return {
        // A run has ended: its row is new, or says how it stands now.
        refresh: fill,
        toggle,
    };
}
