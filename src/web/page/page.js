// SPDX-License-Identifier: GPL-3.0-or-later
// The page: the parameter view and the graph view over the C++ core. The
// core reads and checks the entries, runs the model and draws the plot
// through the page's two canvases; this script lays them out, forwards the
// user's presses and keeps what a run leaves.
(function () {
    'use strict';

    const kDesignWidth = 640; // the narrowest plot the design lays out
    const kDesignHeight = 453;
    const kFamily = 'Tavrolin Sans';
    const kSans = `"${kFamily}", "Liberation Sans", Arial, sans-serif`;

    const $ = (id) => document.getElementById(id);
    const boxes = [$('H2Conc'), $('I2Conc'), $('HIConc'), $('Temp')];
    const showGraphButton = $('BitBtn1');
    const startUp = $('StartUP');
    const showGraph = $('ShowGraph');
    const graphFrame = $('GraphFrame');
    const graphArea = $('GraphArea');
    const axisCaption = $('AxisCaption');
    const surfaces = [$('WindowSurface'), $('CopySurface')];
    const hint = $('GraphLabel1');
    const closeButton = $('CloseButton');
    const results = $('Results');
    const finalValues = $('FinalValues');
    const projectorButton = $('Projector');
    const errorBox = $('ErrorBox');
    const singleKeys = $('SingleKeys');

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
    let running = false; // between Show Graph and the end of the run
    let opener = null;   // what had the focus when the graph view opened
    let layout = null;   // the graph view's plot width, scale and ratio

    // ---- Boxes --------------------------------------------------------

    // Focus that comes back from a closed box is no entry from another
    // control: it leaves the box's text as it was.
    let returningFromBox = false;

    // Shows the modal error box and resolves when it is closed, however.
    // The button's text may mark its access key with "&", as "&Retry" does.
    async function showBox(caption, message, button) {
        $('ErrorCaption').textContent = caption;
        $('ErrorMessage').textContent = message;
        $('ErrorButton').textContent = tavrolinPlain(button);
        $('ErrorButton').accessKey = tavrolinAccessKey(button);
        returningFromBox = true;
        try {
            await new Promise((resolve) => {
                errorBox.addEventListener('close', () => resolve(), { once: true });
                errorBox.showModal();
                $('ErrorButton').focus();
            });
        } finally {
            returningFromBox = false;
        }
    }

    // The error box of refused input, and of any other error, with its OK.
    const refusalBox = (message) => showBox(qsTranslate('RefusalBox', 'Error'), message,
        qsTranslate('RefusalBox', '&Retry'));
    const showError = (message) => showBox(qsTranslate('RefusalBox', 'Error'), message,
        qsTranslate('Page', 'OK'));

    // ---- The parameter view -------------------------------------------

    // Entering a box from another control selects its text, except by a
    // press of the mouse into it.
    let pressedBox = null;
    for (const box of boxes) {
        box.addEventListener('pointerdown', () => { pressedBox = box; });
        box.addEventListener('focus', () => {
            if (pressedBox !== box && !returningFromBox) {
                box.select();
            }
            pressedBox = null;
        });
    }

    // A NUL would end the text early on its way to C++; another character
    // that no number may hold is refused at the same place.
    const textOf = (box) => box.value.replace(/\0/g, '\x01');

    async function noHISet(event) {
        event.preventDefault();
        if (core === null || running || errorBox.open) {
            return;
        }
        const focused = document.activeElement;
        const code = core.ccall('tavrolin_accept', 'number',
            ['string', 'string', 'string', 'string', 'number'],
            [...boxes.map(textOf), language.readsComma() ? 1 : 0]);
        const message = tavrolinMessage(core.ccall('tavrolin_message', 'string', [], []));
        if (code === 0) {
            core._tavrolin_steps(steps.seconds());
            openGraph(focused);
            return;
        }
        if (code === 5) {
            // The application-wide box: the focus stays where it was.
            await showBox('tavrolin1', message, qsTranslate('Page', 'OK'));
            if (focused instanceof HTMLElement) {
                focused.focus();
            }
            return;
        }
        const box = boxes[code - 1];
        const hadFocus = focused === box;
        box.focus();
        await refusalBox(message);
        box.focus();
        if (!hadFocus) {
            box.select();
        }
    }
    $('Entries').addEventListener('submit', noHISet);

    // ---- The graph view -------------------------------------------------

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
        const page = document.documentElement;
        const scrollbarShown = window.innerWidth > page.clientWidth;
        const pageWidth = page.clientWidth - (scrollbarShown ? 0 : scrollbarRoom());
        const width = Math.max(pageWidth, kDesignWidth);
        const scale = Math.min(1, pageWidth / kDesignWidth);
        const ratio = scale * (window.devicePixelRatio || 1);
        graphArea.style.width = width + 'px';
        graphArea.style.height = kDesignHeight + 'px';
        graphArea.style.transform = scale < 1 ? `scale(${scale})` : '';
        graphFrame.style.height = Math.ceil(kDesignHeight * scale) + 'px';
        axisCaption.hidden = scale >= 1;
        canvas.resize(width, ratio);
        return { width, ratio };
    }

    async function openGraph(focused) {
        opener = focused;
        startUp.hidden = true;
        showGraph.hidden = false;
        document.body.classList.add('graph-open');
        layout = layOut();
        access.place(layout.width - 100);
        await runGraph('tavrolin_run');
    }

    // A run in the graph view: the first of an experiment (tavrolin_run) or
    // its next after a change (tavrolin_run_next).
    async function runGraph(call) {
        surfaces[0].hidden = false;
        surfaces[1].hidden = true;
        results.hidden = true;
        experiment.hide();
        steps.hide();
        delete finalValues.dataset.h2;
        delete finalValues.dataset.i2;
        delete finalValues.dataset.hi;
        closeButton.focus();
        reading.hide();
        running = true;
        finished = false;
        access.clear();
        table.refresh();
        const runProjector = projector;
        const outcome = await core.ccall(call, 'number',
            ['number', 'number', 'string', 'number'],
            [layout.width, layout.ratio, language.separator(), runProjector ? 1 : 0],
            { async: true });
        running = false;
        finished = outcome === 0;
        access.readable();
        table.refresh();
        if (finished && projector !== runProjector) {
            await redraw(); // colours chosen during the run
        }
        if (outcome === 1) {
            closeGraph();
        } else if (outcome === 2) {
            // The scales could not be set up: nothing is drawn, nothing kept.
            await showBox('tavrolin1',
                tavrolinMessage(core.ccall('tavrolin_message', 'string', [], [])),
                qsTranslate('Page', 'OK'));
            closeButton.focus();
        } else {
            results.hidden = false;
            $('CopyPicture').hidden = !canCopyPictures();
            experiment.afterRun();
        }
        if (outcome !== 1) {
            steps.afterRun(); // also after the overflow message
        }
    }

    // Projector Colours: chosen for the visit (the page stores nothing); a
    // run keeps the colours it started with, a finished plot is drawn again.
    let projector = false;
    let finished = false;

    async function redraw() {
        await canvas.redraw(() => core.ccall('tavrolin_redraw', null,
            ['number', 'number', 'string', 'number'],
            [layout.width, layout.ratio, language.separator(), projector ? 1 : 0], { async: true }));
    }

    async function toggleProjector() {
        setProjector(!projector);
        if (finished && !running && !showGraph.hidden) {
            await redraw();
            reading.refresh(); // in the new colours
        }
    }

    function setProjector(on) {
        projector = on;
        projectorButton.setAttribute('aria-pressed', projector ? 'true' : 'false');
        document.body.classList.toggle('projector', projector);
    }
    projectorButton.addEventListener('click', toggleProjector);
    document.addEventListener('keydown', (event) => {
        if (event.key.toLowerCase() === 'h' && event.shiftKey && (event.ctrlKey || event.metaKey) &&
            !event.altKey && !errorBox.open) {
            event.preventDefault();
            if (!event.repeat) {
                toggleProjector();
            }
        }
    });

    function closeGraph() {
        listen.stop();
        experiment.hide();
        showGraph.hidden = true;
        startUp.hidden = false;
        document.body.classList.remove('graph-open');
        if (opener instanceof HTMLElement && !opener.disabled) {
            opener.focus();
        } else {
            boxes[0].focus();
        }
    }

    // A run waiting for an event (paused) sleeps until one of these comes.
    let waiters = [];
    function wake() {
        const woken = waiters;
        waiters = [];
        for (const resolve of woken) {
            resolve();
        }
    }

    function pressView() {
        const toggles = !hint.hidden;
        core._tavrolin_mouse_down();
        wake();
        if (core._tavrolin_reading_last() < 0) {
            reading.hide(); // resumed
        }
        if (toggles) {
            access.paused(core._tavrolin_paused() === 1);
            table.refresh();
        }
    }

    function pressClose() {
        if (running) {
            core._tavrolin_close_click();
            wake();
        } else {
            closeGraph();
        }
    }

    // ---- The reading cursor -----------------------------------------------

    const reading = tavrolinReading({
        core: () => core, layout: () => layout, css: (color) => canvas.css(color), access: () => access,
    });

    // A press on the plot pauses and resumes; one on the hint or the Close
    // button goes to that control instead. A finger also reads the plot.
    graphArea.addEventListener('pointerdown', (event) => {
        if (event.target === hint || closeButton.contains(event.target)) {
            return;
        }
        event.preventDefault();
        closeButton.focus();
        pressView();
        reading.pointAt(event);
    });
    closeButton.addEventListener('click', pressClose);

    document.addEventListener('keydown', (event) => {
        if (showGraph.hidden || errorBox.open) {
            return;
        }
        if (experiment.owns(event.target)) {
            // The panel's own keys; Escape leaves it, as the desktop's dialog
            // cancels, and the next Escape closes the view.
            if (event.key === 'Escape') {
                event.preventDefault();
                closeButton.focus();
            }
            return;
        }
        const plain = !event.ctrlKey && !event.altKey && !event.metaKey;
        // Letter and digit keys act only in the graph view, and not at all
        // when the user has turned them off.
        const typing = event.target instanceof HTMLInputElement &&
            !['radio', 'checkbox'].includes(event.target.type);
        const letters = plain && !event.repeat && singleKeys.checked &&
            showGraph.contains(document.activeElement) && !typing;
        if (letters && !running && (experiment.key(event) || steps.key(event))) {
            event.preventDefault();
            return;
        }
        if (letters && (views.key(event) || table.key(event) || listen.key(event))) {
            event.preventDefault();
            return;
        }
        // Enter and Space belong to the control or the table they are pressed in.
        const onControl = event.target instanceof HTMLButtonElement ||
            event.target instanceof HTMLInputElement || $('TablePanel').contains(event.target);
        if (reading.key(event)) {
            return;
        }
        if (event.key === 'Escape' ||
            ((event.key === 'Enter' || event.key === ' ') && plain && !onControl)) {
            event.preventDefault();
            pressClose();
        } else if (((letters && (event.key === 'p' || event.key === 'P')) ||
                    event.key === 'Pause') && plain) {
            event.preventDefault();
            if (!event.repeat) {
                pressView();
            }
        } else if (!running && !results.hidden && (event.ctrlKey || event.metaKey) &&
                   !event.altKey) {
            const key = event.key.toLowerCase();
            if (key === 's') {
                event.preventDefault();
                (event.shiftKey ? saveData : savePicture)();
            } else if (key === 'c' && !event.shiftKey && canCopyPictures()) {
                event.preventDefault();
                copyPicture();
            }
        }
    });

    // ---- What a run leaves ----------------------------------------------

    const shownSurface = () => (surfaces[1].hidden ? surfaces[0] : surfaces[1]);
    const pictureBlob = () => new Promise((resolve) => shownSurface().toBlob(resolve, 'image/png'));
    const fileStem = () => core.ccall('tavrolin_file_stem', 'string', [], []);

    function download(blob, name) {
        const link = document.createElement('a');
        link.href = URL.createObjectURL(blob);
        link.download = name;
        link.hidden = true;
        document.body.appendChild(link);
        link.click();
        link.remove();
        setTimeout(() => URL.revokeObjectURL(link.href), 60000);
    }

    async function savePicture() {
        download(await pictureBlob(), fileStem() + '.png');
    }

    function saveData() {
        const table = core.ccall('tavrolin_table', 'string', [], []);
        download(new Blob([table], { type: 'text/csv' }), fileStem() + '.csv');
    }

    function canCopyPictures() {
        return window.isSecureContext && typeof ClipboardItem === 'function' &&
            navigator.clipboard !== undefined && typeof navigator.clipboard.write === 'function';
    }

    async function copyPicture() {
        try {
            await navigator.clipboard.write([new ClipboardItem({ 'image/png': pictureBlob() })]);
        } catch (error) {
            await showError(qsTranslate('Page', 'The picture could not be copied: ') + error.message);
        }
    }

    $('SavePicture').addEventListener('click', savePicture);
    $('SaveData').addEventListener('click', saveData);
    $('CopyPicture').addEventListener('click', copyPicture);

    // ---- Drawing, for the core ------------------------------------------

    const canvas = tavrolinCanvas({
        surfaces, height: kDesignHeight, sans: kSans,
        drawing(on) {
            if (on) {
                graphArea.dataset.drawing = 'true';
            } else {
                delete graphArea.dataset.drawing;
            }
        },
    });

    // The axis titles' texts by the place of their pictures in the core's
    // memory: a narrow page, whose plot is scaled down, writes the one drawn
    // above the plot as well, where it stays readable.
    const axisTitles = new Map();
    function bitmap(surface, x, y, pixels, width, height, ratio, transparent, address) {
        if (axisTitles.has(address)) {
            axisCaption.textContent = axisTitles.get(address);
        }
        canvas.bitmap(surface, x, y, pixels, width, height, ratio, transparent);
    }

    // "Concentration (M)" in black on white, reading upwards, without grey
    // edges, so that the white drops out cleanly.
    function axisTitle(pixels, width, height, ratio, text, address) {
        axisTitles.set(address, text);
        const scratch = document.createElement('canvas');
        scratch.width = width;
        scratch.height = height;
        const c = scratch.getContext('2d', { willReadFrequently: true });
        c.fillStyle = '#ffffff';
        c.fillRect(0, 0, width, height);
        c.translate(0, height);
        c.rotate(-Math.PI / 2);
        c.fillStyle = '#000000';
        c.font = canvas.font(11 * ratio, false);
        c.textAlign = 'center';
        c.textBaseline = 'middle';
        c.direction = 'ltr';
        c.fillText(text, height / 2, width / 2);
        const data = c.getImageData(0, 0, width, height).data;
        for (let i = 0; i < width * height; ++i) {
            const dark = data[4 * i] + data[4 * i + 1] + data[4 * i + 2] < 3 * 160;
            pixels[i] = dark ? 0x000000 : 0xffffff;
        }
    }

    // The graph window's final-value labels, on the plot so that its picture
    // holds them, and in words for screen readers.
    function showFinalValues(hi, i2, h2, colors, fill) {
        for (const [left, value, color] of [[500, hi, colors[0]], [216, i2, colors[1]],
                                            [118, h2, colors[2]]]) {
            canvas.text(1, left, 30, value, 13, false, color, fill);
        }
        finalValues.dataset.h2 = h2;
        finalValues.dataset.i2 = i2;
        finalValues.dataset.hi = hi;
        access.ended();
    }

    const page = {
        line: canvas.line, text: canvas.text, textWidth: canvas.textWidth,
        bitmap, clear: canvas.clear, axisTitle,
        hint(value, visible) {
            hint.dataset.en = value;
            hint.textContent = qsTranslate('TShowGraph', value);
            hint.hidden = !visible;
        },
        showCopy() {
            surfaces[1].hidden = false;
            surfaces[0].hidden = true;
        },
        finalValues: showFinalValues,
        nextEvent: () => new Promise((resolve) => waiters.push(resolve)),
        overflowBox: (message) => showError(tavrolinMessage(message)),
    };

    // ---- The experiment ---------------------------------------------------

    const steps = tavrolinSteps({
        core: () => core,
        showError,
        runNext: () => runGraph('tavrolin_run_next'),
    });

    const experiment = tavrolinExperiment({
        core: () => core,
        refusalBox,
        showError,
        readsComma: () => language.readsComma(),
        language: () => language.chosen(),
        setLanguage: (code) => language.choose(code),
        runNext: () => runGraph('tavrolin_run_next'),
        boxes,
        projector: () => projector,
        setProjector,
        view: () => views.name(),
        setView: (name) => views.chooseNamed(name),
        steps,
    });

    const views = tavrolinViews({
        core: () => core,
        running: () => running,
        wake,
        finished: () => finished && !showGraph.hidden,
        redraw,
        readingChanged: () => reading.refresh(),
        viewChanged: (title) => access.viewName(title),
    });

    const access = tavrolinAccess({ core: () => core });

    // Everything the page writes itself, again in a new language: the plot
    // (a run takes it up between two steps, a finished plot is drawn again),
    // the view's names, the reading, the table and the change panel.
    async function languageChanged() {
        views.retranslate();
        experiment.retranslate();
        steps.retranslate();
        if (core === null) {
            return;
        }
        tavrolinSpeakToCore(core, language.separator());
        steps.refresh();
        access.readable();
        table.refresh();
        if (running) {
            wake();
        } else if (finished && !showGraph.hidden) {
            await redraw();
        }
        reading.refresh();
    }
    const language = tavrolinLanguage({ changed: languageChanged });
    const table = tavrolinTable({ core: () => core });
    const listen = tavrolinListen({ core: () => core, announce: (news) => access.announce(news) });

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
            .then((wasmBinary) => createTavrolin({ wasmBinary, page }));
        [core] = await Promise.all([module, loadFonts().then(() => language.fit())]);
        if (core._tavrolin_start() !== 1) {
            await showBox('tavrolin1', qsTranslate('Page', 'The 80-bit arithmetic cannot be set up here.'),
                qsTranslate('Page', 'OK'));
            return;
        }
        // A user who asked the system for more contrast, or for its own
        // colours, starts in the projector's; the button switches back, and
        // a link's own colours still win.
        if (matchMedia('(prefers-contrast: more), (forced-colors: active)').matches) {
            setProjector(true);
        }
        tavrolinSpeakToCore(core, language.separator());
        experiment.readLink();
        showGraphButton.disabled = false;
        document.documentElement.dataset.ready = 'true';
        boxes[0].focus();
    }

    // For the tests: the plot's canvas calls of the next runs.
    window.tavrolinTrace = {
        start: () => core._tavrolin_trace(1),
        text: () => core.ccall('tavrolin_trace_text', 'string', [], []),
        minutes: () => core._tavrolin_minutes(),
    };

    start();
})();
