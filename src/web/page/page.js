// SPDX-License-Identifier: GPL-3.0-or-later
// The page: the parameter view and the graph view over the C++ core. The
// core reads and checks the entries, runs the model and draws the plot
// through the page's two canvases; the page's modules lay them out, forward
// the user's presses and keep what a run leaves. This script loads the core
// and the fonts and wires the modules together.
(function () {
    'use strict';

    const kFamily = 'Tavrolin Sans';
    const kSans = `"${kFamily}", "Liberation Sans", Arial, sans-serif`;

    const $ = (id) => document.getElementById(id);
    const showGraphButton = $('BitBtn1');
    const surfaces = [$('WindowSurface'), $('CopySurface')];

    function bytes(base64) {
        const text = atob(base64);
        const data = new Uint8Array(text.length);
        for (let i = 0; i < text.length; ++i) {
            data[i] = text.charCodeAt(i);
        }
        return data;
    }

    // The module and the fonts come gzipped: a third of their size in the page.
    async function unzipped(base64) {
        const stream = new Blob([bytes(base64)]).stream()
            .pipeThrough(new DecompressionStream('gzip'));
        return new Uint8Array(await new Response(stream).arrayBuffer());
    }

    let core = null;
    let geometry = null; // where the plot lies, from the core
    const boxes = tavrolinBoxes();

    const canvas = tavrolinCanvas({
        surfaces, sans: kSans,
        drawing(on) {
            const area = $('GraphArea');
            if (on) {
                area.dataset.drawing = 'true';
            } else {
                delete area.dataset.drawing;
            }
        },
    });
    const bridge = tavrolinBridge({
        canvas, surfaces, geometry: () => geometry, access: () => access, showError: boxes.error,
    });

    tavrolinPauseHint({
        core: () => core, geometry: () => geometry,
        touch: () => matchMedia('(pointer: coarse)').matches,
    });

    const graph = tavrolinGraphView({
        core: () => core, geometry: () => geometry, canvas, bridge, boxes, surfaces,
        access: () => access, table: () => table, runs: () => runs, experiment: () => experiment,
        steps: () => steps, reading: () => reading, results: () => results,
        projector: () => projector, language: () => language, listen: () => listen,
        entries: () => entries,
    });

    const entries = tavrolinEntries({
        core: () => core, boxes, busy: () => graph.running(),
        readsComma: () => language.readsComma(), steps: { seconds: () => steps.seconds() },
        openGraph: (focused) => graph.open(focused),
    });

    const results = tavrolinResults({ core: () => core, surfaces, showError: boxes.error });

    const projector = tavrolinProjector({
        async changed(on) {
            access.announce(qsTranslate('RunAnnouncer',
                on ? 'Projector Colours on.' : 'Projector Colours off.'));
            if (graph.finishedShown() && !graph.running()) {
                await graph.redraw();
                reading.refresh(); // in the new colours
            }
        },
    });

    const reading = tavrolinReading({
        core: () => core, geometry: () => geometry, layout: () => graph.layout(),
        css: (color) => canvas.css(color),
        access: () => access,
    });

    const steps = tavrolinSteps({
        core: () => core,
        showError: boxes.error,
        runNext: () => graph.runNext(),
    });

    const comparison = tavrolinComparison({
        core: () => core,
        offered: () => graph.finishedShown() && results.offered(),
        announce: (news) => access.announce(news),
    });

    const link = tavrolinLink({
        core: () => core,
        comparison,
        entries: entries.fields,
        steps,
        projector: () => projector.on(),
        setProjector: projector.set,
        view: () => views.name(),
        setView: (name) => views.chooseNamed(name),
        language: () => language.chosen(),
        setLanguage: (code) => language.choose(code),
    });

    const experiment = tavrolinExperiment({
        core: () => core,
        refusalBox: boxes.refusal,
        showError: boxes.error,
        readsComma: () => language.readsComma(),
        runNext: () => graph.runNext(),
        showEnded: () => graph.showEnded(),
        link,
        announce: (news) => access.announce(news),
    });

    const views = tavrolinViews({
        core: () => core,
        running: () => graph.running(),
        wake: bridge.wake,
        finished: () => graph.finishedShown(),
        redraw: graph.redraw,
        readingChanged: () => reading.refresh(),
        viewChanged: (title) => access.viewName(title),
        announce: (news) => access.announce(news),
    });

    const access = tavrolinAccess({ core: () => core, geometry: () => geometry });

    // Everything the page writes itself, again in a new language: the plot
    // (a run takes it up between two steps, a finished plot is drawn again),
    // the view's names, the reading, the table and the change panel.
    async function languageChanged() {
        views.retranslate();
        experiment.retranslate();
        link.retranslate();
        steps.retranslate();
        if (core === null) {
            return;
        }
        tavrolinSpeakToCore(core, language.separator());
        steps.refresh();
        access.readable();
        table.refresh();
        runs.refresh();
        if (graph.running()) {
            bridge.wake();
        } else if (graph.finishedShown()) {
            await graph.redraw();
        }
        reading.refresh();
    }
    const language = tavrolinLanguage({ changed: languageChanged });
    const table = tavrolinTable({ core: () => core, announce: (news) => access.announce(news) });
    const runs = tavrolinRuns({ core: () => core });
    const listen = tavrolinListen({ core: () => core, announce: (news) => access.announce(news) });

    tavrolinKeys({
        boxes, graph, projector, results, reading, experiment, comparison, steps, views, table,
        runs, listen,
    });

    // ---- Start ----------------------------------------------------------

    async function loadFonts() {
        for (const [data, weight] of [['@FONT_REGULAR@', '400'], ['@FONT_BOLD@', '700']]) {
            const bytes = await unzipped(data);
            document.fonts.add(await new FontFace(kFamily, bytes, { weight }).load());
            canvas.addFace(kFamily, bytes, weight);
        }
    }

    async function start() {
        // The browser's language until the link or the selector chooses one.
        language.choose('');
        steps.retranslate();
        // The fonts load while the module compiles; the plot needs both.
        const module = unzipped('@WASM@')
            .then((wasmBinary) => createTavrolin({ wasmBinary, page: bridge.page }));
        [core] = await Promise.all([module, loadFonts().then(() => language.fit())]);
        core.ccall = tavrolinHeapCall(core);
        if (core._tavrolin_start() !== 1) {
            await boxes.program(qsTranslate('Page', 'The 80-bit arithmetic cannot be set up here.'));
            return;
        }
        core._tavrolin_touch(matchMedia('(pointer: coarse)').matches ? 1 : 0);
        // A reader who asked the system for less motion gets molecules that
        // stand still between their reactions, from the next run on.
        const lessMotion = matchMedia('(prefers-reduced-motion: reduce)');
        const followMotion = () => core._tavrolin_set_less_motion(lessMotion.matches ? 1 : 0);
        followMotion();
        lessMotion.addEventListener('change', followMotion);
        // A user who asked the system for more contrast, or for its own
        // colours, starts in the projector's; the button switches back, and
        // a link's own colours still win.
        if (matchMedia('(prefers-contrast: more), (forced-colors: active)').matches) {
            projector.set(true);
        }
        geometry = JSON.parse(core.ccall('tavrolin_geometry', 'string', [], []));
        experiment.start(JSON.parse(core.ccall('tavrolin_change_kinds', 'string', [], [])));
        tavrolinSpeakToCore(core, language.separator());
        link.read();
        showGraphButton.disabled = false;
        document.documentElement.dataset.ready = 'true';
        entries.focusFirst();
    }

    // For the tests: the plot's canvas calls of the next runs.
    window.tavrolinTrace = {
        start: () => core._tavrolin_trace(1),
        text: () => core.ccall('tavrolin_trace_text', 'string', [], []),
        minutes: () => core._tavrolin_minutes(),
    };

    start();
})();
