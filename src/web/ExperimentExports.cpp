// SPDX-License-Identifier: GPL-3.0-or-later
// The page's experiment: its changes, what it offers next and Undo.
#include "PageState.h"
#include "entry/ChangeEntry.h"
#include "entry/ChangeKinds.h"
#include "model/Experiment.h"

#include <emscripten/emscripten.h>
#include <string>

namespace tavrolin {
namespace {

// A change read from the page, made unless refused: 0 when made, 1 when
// refused with tavrolin_message() saying why.
int MakeChange(const tavrolin::ChangeReading& reading) {
    if (!reading.Change) {
        Hand(reading.Message);
        return 1;
    }
    const auto refusal = ThePage().Graph.Experiments().Add(*reading.Change);
    if (!refusal) {
        Hand({});
        return 0;
    }
    Hand(ChangeRefusalMessage(refusal->Problem, refusal->Error));
    return 1;
}

} // namespace
} // namespace tavrolin

using tavrolin::ThePage;

extern "C" {

// Whether the run that ended may take a change.
EMSCRIPTEN_KEEPALIVE int tavrolin_can_change() {
    return ThePage().Graph.Experiments().CanChange() ? 1 : 0;
}

// Whether the run that ended may take a change of this kind (ChangeKind's
// order): iodine is labelled once, and only where there is I2.
EMSCRIPTEN_KEEPALIVE int tavrolin_offers(int kind) {
    return kind >= 0 && kind < static_cast<int>(tavrolin::kChangeKinds.size()) &&
                   ThePage().Graph.Experiments().Offers(static_cast<tavrolin::ChangeKind>(kind))
               ? 1
               : 0;
}

// Whether the run that ended whole takes no change only as the experiment
// holds tavrolin_most_changes() of them.
EMSCRIPTEN_KEEPALIVE int tavrolin_experiment_full() {
    return ThePage().Graph.Experiments().Full() ? 1 : 0;
}

// The runs of the experiment shown: made, under way or to come next.
EMSCRIPTEN_KEEPALIVE int tavrolin_runs() {
    return ThePage().Graph.Experiments().Runs();
}

// Whether the last change can be taken back: the run after it has ended.
EMSCRIPTEN_KEEPALIVE int tavrolin_can_undo() {
    return ThePage().Graph.Experiments().CanUndo() ? 1 : 0;
}

// Takes back the last change; tavrolin_redraw then draws the experiment as it
// ended before it. Returns the change's text, empty where there was none.
EMSCRIPTEN_KEEPALIVE const char* tavrolin_undo() {
    const auto undone = ThePage().Graph.Experiments().Undo();
    return tavrolin::Hand(undone ? tavrolin::ChangeText(*undone) : std::string());
}

EMSCRIPTEN_KEEPALIVE int tavrolin_most_changes() {
    return tavrolin::kMostChanges;
}

// A change from the change panel: kind 0 add, 1 remove, 2 temperature, 3
// volume, 4 iodine labelled; gas 0 H2, 1 I2, 2 HI; the value as typed. 0 when made, 1 when
// refused (tavrolin_message() says why). comma: 1 where the language writes a
// decimal comma.
EMSCRIPTEN_KEEPALIVE int tavrolin_change(int kind, int gas, const char* value, int comma) {
    if (kind < 0 || kind >= static_cast<int>(tavrolin::kChangeKinds.size()) || gas < 0 || gas > 2) {
        return tavrolin::MakeChange({std::nullopt, std::string(tavrolin::kChangeFormMessage)});
    }
    return tavrolin::MakeChange(tavrolin::ReadChange(static_cast<tavrolin::ChangeKind>(kind),
                                                     static_cast<tavrolin::Gas>(gas), value,
                                                     tavrolin::MarksOf(comma)));
}

// A change as a link writes it ("H2+0.5", "T=400"), made unless refused.
EMSCRIPTEN_KEEPALIVE int tavrolin_change_text(const char* text) {
    return tavrolin::MakeChange(tavrolin::ParseChange(text));
}

// Whether a text is a change as links write it: 0, with tavrolin_message()
// holding its canonical form, or 1, with tavrolin_message() saying why not.
EMSCRIPTEN_KEEPALIVE int tavrolin_change_form(const char* text) {
    const tavrolin::ChangeReading reading = tavrolin::ParseChange(text);
    tavrolin::Hand(reading.Change ? tavrolin::ChangeText(*reading.Change) : reading.Message);
    return reading.Change ? 0 : 1;
}

// The changes made so far, canonical, one a line.
EMSCRIPTEN_KEEPALIVE const char* tavrolin_changes() {
    std::string text;
    for (const tavrolin::ReactionChange& change : ThePage().Graph.Current().Changes) {
        text += tavrolin::ChangeText(change) + '\n';
    }
    return tavrolin::Hand(text);
}

} // extern "C"
