// SPDX-License-Identifier: GPL-3.0-or-later
// The page's views of a run: Concentrations (the default), Rates, Q and K,
// Labelled Iodine and Molecules, chosen with the five buttons under the plot
// or the keys 1 to 5 and V (the next view). A run takes up the choice between two steps; a finished
// plot is drawn again in it. The choice lasts for the visit.
//
// app: core() (the module), running(), wake() (a held run sees the choice),
// finished() (a plot that has ended and shows), redraw() (the finished plot
// drawn again), readingChanged() (the reading cursor's text again, in the
// view), viewChanged(title) (the view's name, "Rates") and announce(news)
// (for a screen reader: a view the user chose).
function tavrolinViews(app) {
    'use strict';

    const $ = (id) => document.getElementById(id);
    const buttons = [$('ViewConcentrations'), $('ViewRates'), $('ViewQuotient'), $('ViewLabel'),
                     $('ViewMolecules')];
    // What the plot shows, for a screen reader, and the views' names.
    const kLabels = [
        QT_TRANSLATE_NOOP('Page', 'Concentrations of H2, I2 and HI over twenty hours'),
        QT_TRANSLATE_NOOP('Page', 'Forward and reverse rates over twenty hours'),
        QT_TRANSLATE_NOOP('Page', 'log10 Q and log10 K over twenty hours'),
        QT_TRANSLATE_NOOP('Page', 'Share of the labelled iodine in HI, beside full mixing'),
        QT_TRANSLATE_NOOP('Page', 'Molecules of H2, I2 and HI in the vessel, beside their concentrations'),
    ];
    const kTitles = [
        QT_TRANSLATE_NOOP('PlotViewChoice', 'Concentrations'),
        QT_TRANSLATE_NOOP('PlotViewChoice', 'Rates'),
        QT_TRANSLATE_NOOP('PlotViewChoice', 'Q and K'),
        QT_TRANSLATE_NOOP('PlotViewChoice', 'Labelled Iodine'),
        QT_TRANSLATE_NOOP('PlotViewChoice', 'Molecules'),
    ];
    let view = 0;

    async function choose(chosen) {
        if (chosen === view) {
            return;
        }
        view = chosen;
        buttons.forEach((button, i) => {
            button.setAttribute('aria-pressed', i === view ? 'true' : 'false');
        });
        name();
        app.announce(qsTranslate('RunAnnouncer', 'View: {view}.')
            .replace('{view}', qsTranslate('PlotViewChoice', kTitles[view])));
        app.core()._tavrolin_set_view(view);
        if (app.running()) {
            app.wake();
        } else if (app.finished()) {
            await app.redraw();
        }
        app.readingChanged();
    }

    // The plot's and the view's names, in the language spoken now.
    function name() {
        for (const id of ['WindowSurface', 'CopySurface']) {
            $(id).setAttribute('aria-label', qsTranslate('Page', kLabels[view]));
        }
        app.viewChanged(qsTranslate('PlotViewChoice', kTitles[view]));
    }

    buttons.forEach((button, i) => button.addEventListener('click', () => choose(i)));

    return {
        // The view's name in a link (#view=rates), the core's.
        name: () => app.core().UTF8ToString(app.core()._tavrolin_view_name(view)),
        // The language changed.
        retranslate: name,
        // A view named in a link; false for a name that is none.
        chooseNamed(name) {
            const named = app.core().ccall('tavrolin_view_named', 'number', ['string'], [name]);
            if (named >= 0) {
                choose(named);
            }
            return named >= 0;
        },
        // The view at this place (0 to 3), and the next view.
        choose,
        next: () => choose(app.core()._tavrolin_next_view(view)),
    };
}
