// SPDX-License-Identifier: GPL-3.0-or-later
// The functions the page calls. Strings come in as UTF-8 and go out through
// one buffer that stays valid until the next call that returns a string.

#include "PageState.h"
#include "WebGraph.h"
#include "entry/ChangeKinds.h"
#include "entry/EntryCheck.h"
#include "entry/ErrorText.h"
#include "model/ArithmeticEnvironment.h"
#include "model/ArithmeticError.h"
#include "model/Reaction.h"
#include "model/RunTable.h"
#include "plot/Animation.h"
#include "plot/AudioTrace.h"
#include "plot/HourlyTable.h"
#include "plot/PlotDescription.h"
#include "plot/PlotGeometry.h"
#include "plot/PlotState.h"

#include <algorithm>
#include <array>
#include <emscripten/emscripten.h>
#include <string>
#include <utility>

namespace tavrolin {
namespace {

// A run's outcome for the page; after Failed, tavrolin_message() holds the
// text for the application-wide box.
int Reported(RunOutcome outcome) {
    if (outcome == RunOutcome::Failed) {
        Hand(WithFullStop(ThePage().Graph.Message()));
    }
    return static_cast<int>(outcome);
}

// The page's Projector Colours toggle: 0 off, else on.
ColourScheme SchemeOf(int projector) {
    return projector != 0 ? ColourScheme::Projector : ColourScheme::Design;
}

// The last audio trace made, for the page to copy out.
std::vector<float>& Tone() {
    static std::vector<float> tone;
    return tone;
}

} // namespace
} // namespace tavrolin

using tavrolin::ThePage;

extern "C" {

// Sets up the working format's environment; false where it cannot be.
EMSCRIPTEN_KEEPALIVE int tavrolin_start() {
    return tavrolin::EstablishArithmeticEnvironment() ? 1 : 0;
}

// Show Graph: reads and checks the four texts into ReactionState, in the
// parameter window's order. Returns 0 when all are accepted; 1 to 4 for a
// refusal, naming the box that gets the focus (H2, I2, HI, temperature);
// 5 for an error for the application-wide box. tavrolin_message() then holds
// the text.
EMSCRIPTEN_KEEPALIVE int tavrolin_accept(const char* h2, const char* i2, const char* hi,
                                         const char* temp, int comma) {
    try {
        const auto refusal = tavrolin::AcceptEntries({h2, i2, hi, temp}, tavrolin::ReactionState,
                                                     tavrolin::MarksOf(comma));
        if (!refusal) {
            tavrolin::Hand({});
            return 0;
        }
        tavrolin::Hand(std::string(refusal->Message));
        return static_cast<int>(refusal->Focus) + 1;
    } catch (const tavrolin::ArithmeticError& error) {
        tavrolin::Hand(tavrolin::WithFullStop(error.what()));
        return 5;
    }
}

// The step length of the runs from the entries just accepted: 1 for steps of
// one second, anything else for the designed 60 s.
EMSCRIPTEN_KEEPALIVE void tavrolin_steps(int seconds) {
    tavrolin::ReactionState.Steps =
        seconds == 1 ? tavrolin::StepLength::One : tavrolin::StepLength::Sixty;
}

// Whether the page is used with a finger (a coarse pointer): the pause hint
// then says tap.
EMSCRIPTEN_KEEPALIVE void tavrolin_touch(int touch) {
    ThePage().Graph.SetTouch(touch != 0);
}

// The plot's words, for the page to put its language's in: how many, each
// one's English, and one set to a translation. tavrolin_speak then takes them
// up with the language's decimal separator, also in a run going on. The page
// writes each text into tavrolin_text_in's buffer first: a call with a
// string would turn asynchronous while a paused run is suspended.
EMSCRIPTEN_KEEPALIVE int tavrolin_word_count() {
    tavrolin::PlotWords english;
    return static_cast<int>(tavrolin::AllWords(english).size());
}

EMSCRIPTEN_KEEPALIVE const char* tavrolin_word(int index) {
    tavrolin::PlotWords english;
    const auto words = tavrolin::AllWords(english);
    return tavrolin::Hand(index >= 0 && index < static_cast<int>(words.size())
                              ? *words[static_cast<std::size_t>(index)]
                              : std::string());
}

EMSCRIPTEN_KEEPALIVE char* tavrolin_text_in(int size) {
    ThePage().In.assign(static_cast<std::size_t>(std::max(size, 0)), '\0');
    return ThePage().In.data();
}

EMSCRIPTEN_KEEPALIVE void tavrolin_set_word(int index) {
    const auto words = tavrolin::AllWords(ThePage().Graph.Language().Words);
    if (index >= 0 && index < static_cast<int>(words.size())) {
        *words[static_cast<std::size_t>(index)] = ThePage().In;
    }
}

EMSCRIPTEN_KEEPALIVE void tavrolin_speak() {
    ThePage().Graph.Language().DecimalSeparator = ThePage().In;
    ThePage().Graph.Retitle();
}

EMSCRIPTEN_KEEPALIVE const char* tavrolin_message() {
    return ThePage().Text.c_str();
}

// One run of the accepted values (asynchronous: it yields to the page at
// every frame). Returns a RunOutcome; after Failed, tavrolin_message() holds
// the text for the application-wide box.
EMSCRIPTEN_KEEPALIVE int tavrolin_run(int width, double ratio, const char* separator,
                                      int projector) {
    return tavrolin::Reported(
        ThePage().Graph.Run(width, ratio, separator, tavrolin::SchemeOf(projector)));
}

// Whether the run is held by a pause.
EMSCRIPTEN_KEEPALIVE int tavrolin_held() {
    return ThePage().Graph.Held() ? 1 : 0;
}

// The experiment's next run, after a change (asynchronous, as tavrolin_run).
EMSCRIPTEN_KEEPALIVE int tavrolin_run_next(int width, double ratio, const char* separator,
                                           int projector) {
    return tavrolin::Reported(
        ThePage().Graph.RunNext(width, ratio, separator, tavrolin::SchemeOf(projector)));
}

// The finished plot of the last run drawn again at once in the chosen colours.
EMSCRIPTEN_KEEPALIVE void tavrolin_redraw(int width, double ratio, const char* separator,
                                          int projector) {
    ThePage().Graph.Redraw(width, ratio, separator, tavrolin::SchemeOf(projector));
}

// The reading cursor: the last step it can read (-1 for none), the step
// nearest plot x, the x of a step, its box text (time, H2, I2, HI, Q, a line
// each) and the run's colours (0 H2, 1 I2, 2 HI, 3 background, 4 text).
EMSCRIPTEN_KEEPALIVE int tavrolin_reading_last() {
    const tavrolin::RunReadings& readings = ThePage().Graph.Readings();
    return readings.Empty() ? -1 : readings.LastStep();
}

EMSCRIPTEN_KEEPALIVE int tavrolin_reading_step(int x) {
    return ThePage().Graph.Readings().NearestStep(x, tavrolin::PlotState.PlotWidth);
}

// Where the time axis ends: the reading cursor reads over the plot up to there.
EMSCRIPTEN_KEEPALIVE int tavrolin_time_axis_end() {
    return tavrolin::kPlotLeft + tavrolin::PlotState.PlotWidth;
}

// The molecules view's vessel at the step the cursor shows, -1 for the last.
EMSCRIPTEN_KEEPALIVE void tavrolin_vessel_at(int step) {
    ThePage().Graph.ShowVesselAt(step);
}

EMSCRIPTEN_KEEPALIVE int tavrolin_reading_x(int step) {
    const tavrolin::RunReadings& readings = ThePage().Graph.Readings();
    return tavrolin::PlotX(readings.State(step).ElapsedSeconds, tavrolin::PlotState.PlotWidth,
                           readings.Runs());
}

EMSCRIPTEN_KEEPALIVE const char* tavrolin_reading(int step) {
    const tavrolin::Reading reading =
        ThePage().Graph.Readings().At(step, ThePage().Graph.Separator());
    const auto lines = reading.Lines(ThePage().Graph.View(), ThePage().Graph.Words());
    std::string text = lines.front();
    for (std::size_t i = 1; i < lines.size(); ++i) {
        text += '\n' + lines.at(i);
    }
    return tavrolin::Hand(text);
}

// The described plot of the steps the cursor can read: a sentence per gas,
// and K and Q at the end of each run.
EMSCRIPTEN_KEEPALIVE const char* tavrolin_description() {
    const tavrolin::WebGraph& graph = ThePage().Graph;
    return tavrolin::Hand(
        ThePage().Graph.Session().Description(graph.Words(), graph.Separator(), graph.View()));
}

// The table view's rows, a line each, cells split by tabs: "change" for the
// state a change left or "step", then the row's lead, H2, I2, HI, Q, K and Q/K.
EMSCRIPTEN_KEEPALIVE const char* tavrolin_hourly() {
    const tavrolin::WebGraph& graph = ThePage().Graph;
    std::string text;
    for (const tavrolin::HourlyRow& row :
         tavrolin::HourlyRows(graph.Readings(), graph.Separator(), graph.Words())) {
        text += (row.AfterChange ? "change\t" : "step\t") + row.Time;
        for (const std::string& value : row.Values) {
            text += '\t' + value;
        }
        text += '\n';
    }
    return tavrolin::Hand(text);
}

// Where the experiment's 60-second steps went wrong (below zero, or swinging
// across K to a run's end), and why; empty where they did not.
EMSCRIPTEN_KEEPALIVE const char* tavrolin_notice() {
    const tavrolin::WebGraph& graph = ThePage().Graph;
    return tavrolin::Hand(tavrolin::TooLongStepNotice(
        graph.Current(), graph.End(), graph.Separator(), graph.Words().Description));
}

// The experiment made again with 1-second steps: tavrolin_run_next then runs
// it. Returns the changes that could not be made again, comma-separated;
// empty where all could.
EMSCRIPTEN_KEEPALIVE const char* tavrolin_use_one_second_steps() {
    std::string dropped;
    for (const std::string& change : ThePage().Graph.Experiments().UseOneSecondSteps()) {
        dropped += (dropped.empty() ? "" : ", ") + change;
    }
    return tavrolin::Hand(dropped);
}

// Whether the experiment shown is made of 1-second steps.
EMSCRIPTEN_KEEPALIVE int tavrolin_one_second_steps() {
    return ThePage().Graph.Current().Entered.Steps == tavrolin::StepLength::One ? 1 : 0;
}

// The news of a run that ended whole: its final values, K and Q, and where
// its 60-second steps went wrong.
EMSCRIPTEN_KEEPALIVE const char* tavrolin_end_news() {
    const tavrolin::WebGraph& graph = ThePage().Graph;
    std::string news =
        tavrolin::EndOfRunNews(tavrolin::ReactionState, graph.Separator(), graph.Words());
    const std::string notice = tavrolin::TooLongStepNotice(
        graph.Current(), graph.End(), graph.Separator(), graph.Words().Description);
    if (!notice.empty()) {
        news += ' ' + notice + '.';
    }
    return tavrolin::Hand(news);
}

// The audio trace of a gas (0 H2, 1 I2, 2 HI) over the steps the cursor can
// read, as mono samples at this rate; tavrolin_tone_length says how many.
EMSCRIPTEN_KEEPALIVE const float* tavrolin_tone(int species, int sampleRate) {
    tavrolin::ToneSetting setting;
    setting.SampleRate = sampleRate;
    tavrolin::Tone() = tavrolin::ToneSamples(ThePage().Graph.Readings(), species, setting);
    return tavrolin::Tone().data();
}

EMSCRIPTEN_KEEPALIVE int tavrolin_tone_length() {
    return static_cast<int>(tavrolin::Tone().size());
}

// The step a key takes the cursor to from shown (-1: none shown): key 0
// Left, 1 Right, 2 Home, 3 End; shift non-zero for ten steps.
EMSCRIPTEN_KEEPALIVE int tavrolin_reading_key(int shown, int key, int shift) {
    return tavrolin::StepAfterKey(shown, ThePage().Graph.Readings().LastStep(),
                                  static_cast<tavrolin::ReadingKey>(key), shift != 0);
}

EMSCRIPTEN_KEEPALIVE int tavrolin_colour(int which) {
    const tavrolin::PlotColours& c = ThePage().Graph.Colours();
    const std::array<tavrolin::Rgb, 5> colours{c.H2, c.I2, c.HI, c.Background, c.Text};
    const tavrolin::Rgb rgb = colours.at(static_cast<std::size_t>(which));
    return (rgb.Red << 16) | (rgb.Green << 8) | rgb.Blue;
}

// The colour of the reading box's line (0 the time) in the view shown.
EMSCRIPTEN_KEEPALIVE int tavrolin_reading_ink(int line) {
    const auto ink = tavrolin::ReadingInk(ThePage().Graph.View(), ThePage().Graph.Colours());
    const tavrolin::Rgb rgb = ink.at(static_cast<std::size_t>(line));
    return (rgb.Red << 16) | (rgb.Green << 8) | rgb.Blue;
}

// The view the plot shows: 0 concentrations, 1 rates, 2 Q and K, 3 labelled
// iodine, 4 molecules. A run takes it up between two steps; a finished plot needs
// tavrolin_redraw.
EMSCRIPTEN_KEEPALIVE void tavrolin_set_view(int view) {
    ThePage().Graph.SetView(tavrolin::kPlotViews.at(static_cast<std::size_t>(view)));
}

// The reader asks for less motion, or no longer: the molecules stand still
// between their reactions from the next run or redraw on.
EMSCRIPTEN_KEEPALIVE void tavrolin_set_less_motion(int less) {
    ThePage().Graph.SetLessMotion(less != 0);
}

// The views' names in a link (#view=rates), as the companion's --view, and
// the view V shows after one.
EMSCRIPTEN_KEEPALIVE const char* tavrolin_view_name(int view) {
    return tavrolin::ViewName(tavrolin::kPlotViews.at(static_cast<std::size_t>(view))).data();
}

// The view of that name, -1 for a name that is none.
EMSCRIPTEN_KEEPALIVE int tavrolin_view_named(const char* name) {
    const auto view = tavrolin::ViewNamed(name);
    return view ? static_cast<int>(*view) : -1;
}

EMSCRIPTEN_KEEPALIVE int tavrolin_next_view(int view) {
    return static_cast<int>(
        tavrolin::NextView(tavrolin::kPlotViews.at(static_cast<std::size_t>(view))));
}

// The colour schemes' names in a link (#colours=projector), as the
// companion's --colours: 0 the design's, 1 the projector's; -1 for a name
// that is none.
EMSCRIPTEN_KEEPALIVE const char* tavrolin_scheme_name(int scheme) {
    return tavrolin::SchemeName(tavrolin::kColourSchemes.at(static_cast<std::size_t>(scheme)))
        .data();
}

EMSCRIPTEN_KEEPALIVE int tavrolin_scheme_named(const char* name) {
    const auto scheme = tavrolin::SchemeNamed(name);
    return scheme ? static_cast<int>(*scheme) : -1;
}

EMSCRIPTEN_KEEPALIVE void tavrolin_mouse_down() {
    ThePage().Graph.FormMouseDown();
}

// Minutes the run has gone, for the tests to wait on its progress.
EMSCRIPTEN_KEEPALIVE int tavrolin_minutes() {
    return tavrolin::ReactionState.ElapsedSeconds / 60;
}

// Where the plot lies in the window, in plot pixels, for the page's marks,
// reading and labels: the core's numbers, as JSON.
// The kinds of change as the change panel offers them, in the change
// dialog's words: [{"choice", "value", "range", "gas"}, ...] in ChangeKind's
// order.
EMSCRIPTEN_KEEPALIVE const char* tavrolin_change_kinds() {
    const auto quoted = [](std::string_view text) {
        std::string out = "\"";
        for (const char c : text) {
            if (c == '"' || c == '\\') {
                out += '\\';
            }
            out += c;
        }
        return out + '"';
    };
    std::string json = "[";
    for (const tavrolin::ChangeKindText& kind : tavrolin::kChangeKinds) {
        json += (json.size() > 1 ? ",{\"choice\":" : "{\"choice\":") + quoted(kind.Choice) +
                ",\"value\":" + quoted(kind.Value) + ",\"range\":" + quoted(kind.Range) +
                ",\"gas\":" + (kind.NeedsGas ? "true}" : "false}");
    }
    return tavrolin::Hand(json + "]");
}

EMSCRIPTEN_KEEPALIVE const char* tavrolin_geometry() {
    using namespace tavrolin;
    const auto number = [](int value) { return std::to_string(value); };
    return Hand("{\"left\":" + number(kPlotLeft) + ",\"rightMargin\":" + number(kPlotRightMargin) +
                ",\"top\":" + number(kPlotTop) + ",\"bottom\":" + number(kPlotBottom) +
                ",\"markTop\":" + number(kMarkTop) + ",\"markHeight\":" + number(kMarkHeight) +
                ",\"finalValuesTop\":" + number(kFinalValuesTop) + ",\"finalValueLefts\":[" +
                number(kFinalValueLefts[0]) + "," + number(kFinalValueLefts[1]) + "," +
                number(kFinalValueLefts[2]) + "],\"designHeight\":" + number(kDesignHeight) +
                ",\"narrowestWidth\":" + number(kNarrowestWidth) + "}");
}

// The news of a press that paused or resumed the run, in the core's words.
EMSCRIPTEN_KEEPALIVE const char* tavrolin_pause_news() {
    return tavrolin::Hand(tavrolin::PauseNews(
        ThePage().Graph.Held(), tavrolin::ReactionState.ElapsedSeconds, ThePage().Graph.Words()));
}

EMSCRIPTEN_KEEPALIVE void tavrolin_close_click() {
    ThePage().Graph.BitBtn1Click();
}

// The experiment's table as CSV, as tavrolin-sim writes it.
EMSCRIPTEN_KEEPALIVE const char* tavrolin_table() {
    return tavrolin::Hand(
        tavrolin::RunTableText(ThePage().Graph.Current(), tavrolin::TableValues::Decimal));
}

// The experiment's values and changes for a file name:
// "H2 1 I2 1 HI 0 at 350 C, H2+0.5".
EMSCRIPTEN_KEEPALIVE const char* tavrolin_file_stem() {
    return tavrolin::Hand(tavrolin::RunName(ThePage().Graph.Current()));
}

EMSCRIPTEN_KEEPALIVE void tavrolin_trace(int on) {
    ThePage().Graph.Trace(on != 0);
}

EMSCRIPTEN_KEEPALIVE const char* tavrolin_trace_text() {
    return ThePage().Graph.TraceText().c_str();
}

} // extern "C"
