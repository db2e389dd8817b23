// SPDX-License-Identifier: GPL-3.0-or-later
// The graph view: opened by an accepted set of entries, it lays the plot
// out for the page, runs the experiment's runs through the core, pauses and
// resumes on a press, and goes back to the entries on Close.
//
// app: core(), geometry() (where the plot lies, from the core), canvas,
// bridge, boxes, surfaces, and the modules it tells:
// access(), table(), runs(), experiment(), steps(), reading(), results(),
// projector(), language(), listen(), entries().
function tavrolinGraphView(app) {
    'use strict';
    const $ = (id) => document.getElementById(id);
    const startUp = $('StartUP');
    const showGraph = $('ShowGraph');
    const graphFrame = $('GraphFrame');
    const graphArea = $('GraphArea');
    const axisCaption = $('AxisCaption');
    const closeButton = $('CloseButton');
    const pauseButton = $('PauseButton');
    const hint = app.bridge.hint;

    // The Pause button, pressed while the run is held; a press of it, or P,
    // works while the run is on, as the plot's press does.
    function followPause() {
        pauseButton.disabled = hint.hidden;
        pauseButton.setAttribute('aria-pressed',
                                 !hint.hidden && app.core()._tavrolin_held() === 1 ? 'true' : 'false');
    }

    let running = false; // between Show Graph and the end of the run
    let finished = false; // the last run ended and its plot stays
    let opener = null;   // what had the focus when the graph view opened
    let layout = null;   // the graph view's plot width and ratio

    // The room a scrollbar takes beside the page: none where scrollbars lie
    // over it.
    function scrollbarRoom() {
        const probe = document.createElement('div');
        probe.className = 'scrollbar-probe';
        document.body.append(probe);
        const room = probe.offsetWidth - probe.clientWidth;
        probe.remove();
        return room;
    }

    // The plot is laid out for the page's width in CSS pixels, at least the
    // design's 640, and scaled down to fit a narrower page; its canvases
    // hold ratio device pixels per plot pixel, so it is sharp at any scale
    // and device pixel ratio. A scrollbar may come later (the change panel
    // at a run's end, the table); where it takes room, the plot leaves that
    // room from the start, so that the scrollbar never covers its right edge.
    function layOut() {
        const g = app.geometry();
        const page = document.documentElement;
        const scrollbarShown = window.innerWidth > page.clientWidth;
        const pageWidth = page.clientWidth - (scrollbarShown ? 0 : scrollbarRoom());
        const width = Math.max(pageWidth, g.narrowestWidth);
        const scale = Math.min(1, pageWidth / g.narrowestWidth);
        const ratio = scale * (window.devicePixelRatio || 1);
        graphArea.style.width = width + 'px';
        graphArea.style.height = g.designHeight + 'px';
        graphArea.style.transform = scale < 1 ? `scale(${scale})` : '';
        graphFrame.style.height = Math.ceil(g.designHeight * scale) + 'px';
        axisCaption.hidden = scale >= 1;
        // Scaled down, the Close button still offers a finger 24 pixels: it
        // grows upwards from where it ends, left of the axis.
        const closeHeight = Math.max(25, Math.ceil(24 / scale));
        closeButton.style.height = closeHeight + 'px';
        closeButton.style.top = (450 - closeHeight) + 'px';
        closeButton.style.minWidth = Math.max(69, Math.ceil(24 / scale)) + 'px';
        app.canvas.resize(width, g.designHeight, ratio);
        return { width, ratio };
    }

    async function open(focused) {
        opener = focused;
        startUp.hidden = true;
        showGraph.hidden = false;
        document.body.classList.add('graph-open');
        layout = layOut();
        const g = app.geometry();
        app.access().place(layout.width - g.left - g.rightMargin);
        await run('tavrolin_run');
    }

    // A run in the graph view: the first of an experiment (tavrolin_run) or
    // its next after a change (tavrolin_run_next).
    async function run(call) {
        app.surfaces[0].hidden = false;
        app.surfaces[1].hidden = true;
        app.results().withdraw();
        app.experiment().hide();
        app.steps().hide();
        app.bridge.clearFinalValues();
        closeButton.focus();
        app.reading().hide();
        running = true;
        finished = false;
        app.access().clear();
        app.table().refresh();
        followPause();
        const projector = app.projector().on();
        const outcome = await app.core().ccall(call, 'number',
            ['number', 'number', 'string', 'number'],
            [layout.width, layout.ratio, app.language().separator(), projector ? 1 : 0],
            { async: true });
        app.canvas.flush(); // what the run's end drew
        running = false;
        finished = outcome === 0;
        followPause();
        app.access().readable();
        app.table().refresh();
        app.runs().refresh();
        if (finished && app.projector().on() !== projector) {
            await redraw(); // colours chosen during the run
        }
        if (outcome === 1) {
            close();
        } else if (outcome === 2) {
            // The scales could not be set up: nothing is drawn, nothing kept.
            await app.boxes.program(tavrolinCoreMessage(app.core()));
            closeButton.focus();
        } else {
            app.results().offer();
            app.experiment().afterRun();
        }
        if (outcome !== 1) {
            app.steps().afterRun(); // also after the overflow message
        }
    }

    // The experiment's end drawn at once, as a run that ended whole leaves
    // it: after an undo.
    async function showEnded() {
        app.reading().hide();
        app.access().clear();
        await redraw();
        app.access().readable();
        app.table().refresh();
        app.runs().refresh();
        app.results().offer();
        app.experiment().afterRun();
        app.steps().afterRun();
    }

    async function redraw() {
        await app.canvas.redraw(() => app.core().ccall('tavrolin_redraw', null,
            ['number', 'number', 'string', 'number'],
            [layout.width, layout.ratio, app.language().separator(), app.projector().on() ? 1 : 0],
            { async: true }));
    }

    function close() {
        app.listen().stop();
        app.experiment().hide();
        showGraph.hidden = true;
        startUp.hidden = false;
        document.body.classList.remove('graph-open');
        if (opener instanceof HTMLElement && !opener.disabled) {
            opener.focus();
        } else {
            app.entries().focusFirst();
        }
    }

    // A press on the view (mouse, touch, P or Pause): pauses or resumes
    // while the hint shows.
    function press() {
        const toggles = !hint.hidden;
        app.core()._tavrolin_mouse_down();
        app.bridge.wake();
        if (!tavrolinReadable(app.core())) {
            app.reading().hide(); // resumed
        }
        if (toggles) {
            app.access().paused();
            app.table().refresh();
        }
        followPause();
    }
    pauseButton.addEventListener('click', () => press());

    // Close: a single run closes at once; an experiment with a change asks
    // first, as closing loses its runs.
    async function pressClose() {
        const runs = app.core()._tavrolin_runs();
        if (runs > 1 && !(await app.boxes.askToDiscard(runs))) {
            return;
        }
        if (running) {
            app.core()._tavrolin_close_click();
            app.bridge.wake();
        } else {
            close();
        }
    }

    // A press on the plot pauses and resumes; one on the hint or the Close
    // button goes to that control instead. A finger also reads the plot.
    // A finger pauses as it lifts, so one that slides off the plot first
    // pauses nothing (a mouse presses down, as the desktop's window does).
    let touching = null; // the touch that may pause when it lifts
    graphArea.addEventListener('pointerdown', (event) => {
        if (event.target === hint || closeButton.contains(event.target)) {
            return;
        }
        event.preventDefault();
        closeButton.focus();
        if (event.pointerType === 'touch') {
            touching = event.pointerId;
        } else {
            press();
        }
        app.reading().pointAt(event);
    });
    graphArea.addEventListener('pointerup', (event) => {
        if (event.pointerId !== touching) {
            return;
        }
        touching = null;
        const area = graphArea.getBoundingClientRect();
        if (event.clientX >= area.left && event.clientX < area.right &&
            event.clientY >= area.top && event.clientY < area.bottom) {
            press();
        }
    });
    graphArea.addEventListener('pointercancel', () => { touching = null; });
    closeButton.addEventListener('click', pressClose);

    return {
        open,
        runNext: () => run('tavrolin_run_next'),
        redraw,
        showEnded,
        press,
        pressClose,
        focusClose: () => closeButton.focus(),
        shown: () => !showGraph.hidden,
        contains: (element) => showGraph.contains(element),
        running: () => running,
        // The last run ended and its plot shows.
        finishedShown: () => finished && !showGraph.hidden,
        layout: () => layout,
    };
}
