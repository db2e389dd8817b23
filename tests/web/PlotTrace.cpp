// SPDX-License-Identifier: GPL-3.0-or-later
// Writes what the plot asks of its canvases and its window in one run, for
// the values and window width given, or in the last run of an experiment
// with these changes, in a view, in front of runs kept for comparison: the
// desktop's side of the comparison with the page's trace.
// Usage: plot_trace [--view concentrations|rates|q] [--compare RUN]... WIDTH H2 I2 HI TEMP
//                   [CHANGE...]

#include "entry/ChangeEntry.h"
#include "entry/Comparison.h"
#include "entry/EntryCheck.h"
#include "model/ArithmeticEnvironment.h"
#include "model/Reaction.h"
#include "plot/Animation.h"
#include "plot/CanvasTrace.h"
#include "plot/ExperimentGraph.h"
#include "plot/PlotState.h"
#include "support/RecordingCanvas.h"

#include <exception>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

namespace tavrolin {
namespace {

// The graph window as the plot sees it, writing down every call; never
// paused, never closed.
class TraceHost : public RunHost {
public:
    TraceHost(std::string& trace, PlotView view)
        : trace_(trace), view_(view), window_(windowSurface_, "window", trace),
          copy_(copySurface_, "copy", trace) {}

    Canvas& WindowCanvas() override { return window_; }
    Canvas& CopyCanvas() override { return copy_; }
    [[nodiscard]] bool IsPaused() const override { return false; }
    [[nodiscard]] bool IsCloseRequested() const override { return false; }
    [[nodiscard]] PlotView WantedView() const override { return view_; }
    void ProcessMessages() override {}
    void WaitForMessages() override {}
    void HideHint() override { Write("hide-hint"); }
    void ShowCopy() override { Write("show-copy"); }
    void ShowFinalValues(const std::string& hi, const std::string& i2,
                         const std::string& h2) override {
        Write("final " + hi + ' ' + i2 + ' ' + h2);
    }
    void ShowOverflowMessage() override { Write("overflow"); }
    void Close() override { Write("close"); }

private:
    void Write(const std::string& call) {
        trace_ += "host ";
        trace_ += call;
        trace_ += '\n';
    }

    std::string& trace_;
    PlotView view_;
    test::RecordingCanvas windowSurface_;
    test::RecordingCanvas copySurface_;
    CanvasTrace window_;
    CanvasTrace copy_;
};

} // namespace
} // namespace tavrolin

int main(int argc, char* argv[]) {
    using namespace tavrolin;
    PlotView view = PlotView::Concentrations;
    std::vector<std::string_view> compare;
    while (argc > 2 &&
           (std::string_view(argv[1]) == "--view" || std::string_view(argv[1]) == "--compare")) {
        if (std::string_view(argv[1]) == "--compare") {
            compare.emplace_back(argv[2]);
        } else if (const auto named = ViewNamed(argv[2])) {
            view = *named;
        } else {
            std::cerr << "plot_trace: no view " << argv[2] << '\n';
            return 2;
        }
        argc -= 2;
        argv += 2;
    }
    if (argc < 6 || !EstablishArithmeticEnvironment()) {
        std::cerr << "usage: plot_trace [--view V] [--compare RUN]... WIDTH H2 I2 HI TEMP "
                     "[CHANGE...]\n";
        return 2;
    }
    try {
        if (const auto refusal =
                AcceptEntries({argv[2], argv[3], argv[4], argv[5]}, ReactionState)) {
            std::cerr << refusal->Message << '\n';
            return 1;
        }
        Experiment experiment{ReactionState, {}};
        for (int i = 6; i < argc; ++i) {
            const ChangeReading reading = ParseChange(argv[i]);
            if (!reading.Change) {
                std::cerr << reading.Message << '\n';
                return 1;
            }
            experiment.Changes.push_back(*reading.Change);
        }
        std::vector<KeptRun> kept;
        for (const std::string_view text : compare) {
            const ComparisonReading reading = ReadComparison(text);
            if (!reading.Run) {
                std::cerr << reading.Message << '\n';
                return 1;
            }
            kept.push_back(KeepRun(*reading.Run));
        }
        std::string trace;
        TraceHost host(trace, view);
        // Its pixels are not traced; its place and size are.
        constexpr std::size_t kTitlePixels = std::size_t{11} * 95;
        const Bitmap axisTitle{11, 95, std::vector<std::uint32_t>(kTitlePixels, 0xFFFFFF), 1.0};
        FrameSetting frame;
        frame.OuterWidth = std::stoi(argv[1]);
        frame.ButtonFace = kSilver; // and the point as the decimal separator
        frame.AxisTitle = &axisTitle;
        Bitmap viewTitle;
        frame.TitleFor = [&viewTitle](const std::string& /*text*/, int height) {
            viewTitle = {11, height,
                         std::vector<std::uint32_t>(
                             std::size_t{11} * static_cast<std::size_t>(height), 0xFFFFFF),
                         1.0};
            return &viewTitle;
        };
        RunExperimentGraph(host, 0, frame, experiment, ReactionState, PlotState, kept);
        std::cout << trace;
    } catch (const std::exception& error) { // the model's arithmetic, or a width not a number
        std::cerr << error.what() << '\n';
        return 1;
    }
    return 0;
}
