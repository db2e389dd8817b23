// SPDX-License-Identifier: GPL-3.0-or-later
// The audio trace: Listen (key L) plays the chosen gas's curve as a tone
// whose pitch follows its concentration, about five seconds for twenty
// hours, with a click at each hour mark. The radio buttons beside it choose
// the gas, the arrow keys among them as for any radio group; a new choice
// while a curve plays plays the new one. The tone is made by the core and
// played with Web Audio; nothing is loaded.
//
// app: core() (the module), announce(text).
function tavrolinListen(app) {
    'use strict';

    const $ = (id) => document.getElementById(id);
    const button = $('ListenButton');
    const gases = [...document.querySelectorAll('input[name="ListenGas"]')];
    const kNames = ['H2', 'I2', 'HI'];
    let audio = null;   // made at the first press: browsers allow sound after one
    let playing = null; // the source now sounding

    const chosen = () => Number(gases.find((gas) => gas.checked).value);

    function stop() {
        if (playing !== null) {
            playing.onended = null;
            playing.stop();
            playing = null;
        }
    }

    function play() {
        const core = app.core();
        stop();
        if (!tavrolinReadable(core)) {
            app.announce(qsTranslate('Page',
                'The curves can be heard once the run is paused or has ended.'));
            return;
        }
        audio ??= new AudioContext();
        const species = chosen();
        // Plain calls: while a paused run is suspended, ccall would be asynchronous.
        const start = core._tavrolin_tone(species, audio.sampleRate) / 4;
        const length = core._tavrolin_tone_length();
        const buffer = audio.createBuffer(1, Math.max(length, 1), audio.sampleRate);
        buffer.copyToChannel(core.HEAPF32.subarray(start, start + length), 0);
        const source = audio.createBufferSource();
        source.buffer = buffer;
        source.connect(audio.destination);
        source.onended = () => { playing = null; };
        playing = source;
        window.tavrolinListened = { species, seconds: buffer.duration };
        audio.resume();
        source.start();
        app.announce(qsTranslate('Page', 'Listening to {gas}: higher for more, a click each hour.')
            .replace('{gas}', kNames[species]));
    }

    button.addEventListener('click', play);
    for (const gas of gases) {
        gas.addEventListener('change', () => {
            if (playing !== null) {
                play();
            }
        });
    }

    return {
        stop,
        // Plays the chosen gas's curve; the focus goes to the gases, so the
        // arrow keys choose the next one at once.
        start() {
            play();
            gases[chosen()].focus();
        },
    };
}
