// SPDX-License-Identifier: GPL-3.0-or-later
// The page's languages: the windows' catalogues, built into the page, and
// the language spoken now. qsTranslate(context, English) gives a text in it
// (the English where the catalogue has none); QT_TRANSLATE_NOOP marks a text
// for the catalogue tool where it is looked up later.
const tavrolinCatalogues = (() => {
    'use strict';
    // { code: { context: { English: translation } } }
    const all = /*@CATALOGUES@*/{};
    let spoken = null;
    return {
        codes: () => ['en', ...Object.keys(all)],
        use: (code) => { spoken = all[code] || null; },
        translate: (context, text) => spoken?.[context]?.[text] || text,
    };
})();

function qsTranslate(context, text) {
    'use strict';
    return tavrolinCatalogues.translate(context, text);
}

function QT_TRANSLATE_NOOP(context, text) {
    'use strict';
    return text;
}

// A title that names the keys that do the same: "Close (Enter, Esc, Space)",
// each key's name as the keyboard's caps say it in the language spoken now
// ("Maj" for Shift in French); letters and digits stay as they are.
function tavrolinWithKeys(title, keys) {
    'use strict';
    return `${title} (${keys.replace(/[A-Za-z]{2,}/g, (name) => qsTranslate('KeyNames', name))})`;
}

// Which language the page speaks: the one chosen in the selector above the
// page or by the link (#lang=de), else the browser's (navigator.languages),
// kept for the visit only. On a change every marked element takes its text
// in the new language: data-tr its text, data-tr-title its title and
// data-tr-label its aria-label, each named by its context, and data-keys
// names the keys after the title, or after the text of an element without
// one; then the page is told (app.changed()) to put in what it writes itself.
function tavrolinLanguage(app) {
    'use strict';

    const choice = document.getElementById('LanguageChoice');
    const codes = tavrolinCatalogues.codes();
    const tagOf = (code) => code.replace('_', '-');
    let chosen = '';
    let spoken = 'en';

    // The nearest shipped language: the same, else one of the same language.
    function nearest(preferred) {
        for (const tag of preferred) {
            const exact = codes.find((code) => tagOf(code).toLowerCase() === tag.toLowerCase());
            const language = tag.split('-')[0].toLowerCase();
            const same = codes.find((code) => code.split('_')[0] === language);
            if (exact || same) {
                return exact || same;
            }
        }
        return 'en';
    }

    function nameOf(code) {
        const tag = tagOf(code);
        const name = new Intl.DisplayNames([tag], { type: 'language' }).of(tag);
        return name.charAt(0).toLocaleUpperCase(tag) + name.slice(1);
    }

    // The English of an element's text or attribute, as the page was written.
    function english(element, key, read) {
        if (!(key in element.dataset)) {
            element.dataset[key] = read();
        }
        return element.dataset[key];
    }

    function fill() {
        for (const element of document.querySelectorAll('[data-tr]')) {
            const node = [...element.childNodes].find(
                (child) => child.nodeType === Node.TEXT_NODE && child.data.trim() !== '');
            if (node) {
                const text = english(element, 'en', () => node.data.trim().replace(/\s+/g, ' '));
                const translated = qsTranslate(element.dataset.tr, text);
                node.data = 'keys' in element.dataset && !('trTitle' in element.dataset)
                    ? tavrolinWithKeys(translated, element.dataset.keys) : translated;
            }
        }
        for (const [attribute, mark, key] of [['title', 'trTitle', 'enTitle'],
                                              ['aria-label', 'trLabel', 'enLabel']]) {
            for (const element of document.querySelectorAll(`[data-${
                mark === 'trTitle' ? 'tr-title' : 'tr-label'}]`)) {
                const text = english(element, key, () => element.getAttribute(attribute));
                const translated = qsTranslate(element.dataset[mark], text);
                element.setAttribute(attribute, mark === 'trTitle' && 'keys' in element.dataset
                    ? tavrolinWithKeys(translated, element.dataset.keys) : translated);
            }
        }
        choice.options[0].text = qsTranslate('LanguageMenu', 'System Language');
    }

    // The parameter view's design grown where the words need it, as the
    // desktop's window grows: the boxes right of the longest label, the view
    // as wide as its lines and its button. Measured in the elements' own
    // fonts, also while the view is hidden. English fits the design.
    const measure = document.createElement('canvas').getContext('2d');
    function widthOf(element) {
        const style = getComputedStyle(element);
        measure.font = `${style.fontWeight} ${style.fontSize} ${style.fontFamily}`;
        return Math.ceil(measure.measureText(element.textContent.trim()).width);
    }

    function fit() {
        const $ = (id) => document.getElementById(id);
        const labels = Math.max(...[...document.querySelectorAll('#Panel1 label')].map(widthOf));
        const boxStart = Math.max(306, 14 + labels + 8);
        const width = Math.max(440, boxStart + 121 + 13, widthOf($('Label2')) + 16,
                               widthOf($('Label3')) + 16, widthOf($('BitBtn1')) + 18 + 4 + 32);
        const root = document.documentElement.style;
        root.setProperty('--design-width', `${width}px`);
        root.setProperty('--box-start', `${boxStart}px`);
    }

    function speak(code) {
        spoken = code;
        tavrolinCatalogues.use(code);
        const root = document.documentElement;
        root.lang = tagOf(code);
        //: "RTL" for a language written right to left, "LTR" for any other.
        root.dir = qsTranslate('QGuiApplication', 'QT_LAYOUT_DIRECTION') === 'RTL' ? 'rtl' : 'ltr';
        fill();
        fit();
        app.changed();
    }

    // Chooses a shipped language, or the browser's with ''; false for a code
    // that is not shipped.
    function choose(code) {
        if (code !== '' && !codes.includes(code)) {
            return false;
        }
        chosen = code;
        choice.value = code;
        speak(code || nearest(navigator.languages || [navigator.language]));
        return true;
    }

    choice.add(new Option('', ''));
    for (const code of codes) {
        const option = new Option(nameOf(code), code);
        option.lang = tagOf(code);
        choice.add(option);
    }
    choice.addEventListener('change', () => choose(choice.value));

    return {
        choose,
        // The fonts have come: the words measure anew.
        fit,
        // The code spoken now ("de"), and the one chosen ('' for the browser's).
        spoken: () => spoken,
        chosen: () => chosen,
        // The decimal separator numbers are shown with: the chosen language's
        // where it is the point or the comma, the point where it is neither;
        // without a choice the browser's, as the desktop takes the system's.
        separator() {
            const part = new Intl.NumberFormat(chosen ? tagOf(chosen) : undefined)
                .formatToParts(1.5).find((p) => p.type === 'decimal').value;
            return chosen && part !== ',' ? '.' : part;
        },
        // Whether the boxes read a decimal comma too.
        readsComma: () => new Intl.NumberFormat(tagOf(spoken)).formatToParts(1.5)
            .find((p) => p.type === 'decimal').value === ',',
    };
}

// A desktop text as the page shows it: without its access key ("&Retry",
// "重试(&R)", "ال&خطوات": a letter of any script) and a label's closing colon.
function tavrolinPlain(text) {
    'use strict';
    return text.replace(/\s*\(&[\p{L}\p{N}]\)/u, '').replace(/&([\p{L}\p{N}])/u, '$1')
        .replace(/\s*[:：]$/, '');
}

// The access key a desktop text marks with "&", lower case; '' for none.
function tavrolinAccessKey(text) {
    'use strict';
    const marked = /&([\p{L}\p{N}])/u.exec(text);
    return marked ? marked[1].toLowerCase() : '';
}

// A message of the core's (a refusal, an arithmetic error with the error
// box's full stop, the overflow message) in the language spoken now.
function tavrolinMessage(text) {
    'use strict';
    for (const context of ['Entry', 'Animation', 'Arithmetic']) {
        const translated = qsTranslate(context, text);
        if (translated !== text) {
            return translated;
        }
    }
    if (text.endsWith('.')) {
        const error = text.slice(0, -1);
        const translated = qsTranslate('Arithmetic', error);
        if (translated !== error) {
            // The error box's rule: a full stop after a letter or a digit.
            return translated.charCodeAt(translated.length - 1) > 46 ? translated + '.' : translated;
        }
    }
    return text;
}

// The core's last message (a refused entry or change, a failed run) in the
// language spoken now. Not during a run: ccall would turn asynchronous.
function tavrolinCoreMessage(core) {
    'use strict';
    return tavrolinMessage(core.ccall('tavrolin_message', 'string', [], []));
}

// The plot's words and separator in the core, in the language spoken now;
// a run going on takes them up between two steps.
function tavrolinSpeakToCore(core, separator) {
    'use strict';
    const put = (text) => {
        const bytes = new TextEncoder().encode(text);
        core.HEAPU8.set(bytes, core._tavrolin_text_in(bytes.length));
    };
    const count = core._tavrolin_word_count();
    for (let i = 0; i < count; ++i) {
        put(qsTranslate('PlotWords', core.UTF8ToString(core._tavrolin_word(i))));
        core._tavrolin_set_word(i);
    }
    put(separator);
    core._tavrolin_speak();
}
