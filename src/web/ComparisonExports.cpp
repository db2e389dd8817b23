// SPDX-License-Identifier: GPL-3.0-or-later
// The page's runs kept for comparison and its log of runs.
#include "PageState.h"
#include "entry/Comparison.h"
#include "model/ArithmeticError.h"
#include "plot/KeptRuns.h"
#include "plot/RunLog.h"

#include <emscripten/emscripten.h>
#include <string>

using tavrolin::ThePage;

extern "C" {

// Keeps the experiment shown for comparison: 0 kept, 1 kept already, 2 the
// comparison is full, 3 nothing to keep (its scales could not be set up).
// tavrolin_message() then holds its label.
EMSCRIPTEN_KEEPALIVE int tavrolin_keep() {
    tavrolin::WebGraph& graph = ThePage().Graph;
    tavrolin::GraphSession& session = graph.Session();
    tavrolin::Hand(tavrolin::KeptRunLabel(session.Current(), graph.Words(), graph.Separator()));
    try {
        // In the order of Keeping: kept, kept already, full.
        return static_cast<int>(session.Keep(session.Current()));
    } catch (const tavrolin::ArithmeticError&) {
        return 3;
    }
}

// A run to compare as a link writes it ("0/0/2/350"): 0 kept, 1 refused
// (tavrolin_message() says why), 2 the comparison is full or holds it.
EMSCRIPTEN_KEEPALIVE int tavrolin_compare(const char* text) {
    const tavrolin::ComparisonReading reading = tavrolin::ReadComparison(text);
    if (!reading.Run) {
        tavrolin::Hand(reading.Message);
        return 1;
    }
    return ThePage().Graph.Session().Keep(*reading.Run) == tavrolin::GraphSession::Keeping::Kept
               ? 0
               : 2;
}

EMSCRIPTEN_KEEPALIVE int tavrolin_kept_count() {
    return static_cast<int>(ThePage().Graph.Session().Kept().size());
}

// The kept runs as a link writes them, one a line.
EMSCRIPTEN_KEEPALIVE const char* tavrolin_kept_texts() {
    std::string text;
    for (const tavrolin::KeptRun& run : ThePage().Graph.Session().Kept()) {
        text += tavrolin::ComparisonText(run.Kept) + '\n';
    }
    return tavrolin::Hand(text);
}

EMSCRIPTEN_KEEPALIVE void tavrolin_clear_kept() {
    ThePage().Graph.Session().ClearKept();
}

EMSCRIPTEN_KEEPALIVE int tavrolin_most_kept() {
    return tavrolin::kMostKeptRuns;
}

// The log of runs as its table shows it: the headings, then a row for each
// showing that ran, its cells between tabs, a row a line.
EMSCRIPTEN_KEEPALIVE const char* tavrolin_log_rows() {
    const tavrolin::WebGraph& graph = ThePage().Graph;
    const auto line = [](const auto& cells) {
        std::string text;
        for (const std::string& cell : cells) {
            text += (text.empty() ? "" : "\t") + cell;
        }
        return text + '\n';
    };
    std::string text = line(tavrolin::RunLogHeadings(graph.Words()));
    for (const auto& row : tavrolin::RunLogRows(ThePage().Graph.Session().Log().Rows(),
                                                graph.Separator(), graph.Words())) {
        text += line(row);
    }
    return tavrolin::Hand(text);
}

// The log of runs as a CSV file.
EMSCRIPTEN_KEEPALIVE const char* tavrolin_log_csv() {
    return tavrolin::Hand(tavrolin::RunLogText(ThePage().Graph.Session().Log().Rows()));
}

} // extern "C"
