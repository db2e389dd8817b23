// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "FramePacer.h"
#include "HtmlCanvas.h"
#include "model/Reaction.h"
#include "plot/CanvasTrace.h"
#include "plot/GraphSession.h"
#include "plot/PlotColours.h"
#include "plot/RunHost.h"
#include "plot/RunReadings.h"

#include <optional>
#include <string>

namespace tavrolin {

// How a run in the page ended.
enum class RunOutcome {
    Ended = 0,          // the plot stays until the user closes the view
    CloseRequested = 1, // Close was pressed during the run: back to the entries
    Failed = 2,         // the scales could not be set up: Message() says why
};

// The page's graph view: the browser's counterpart of the graph window. A run
// is paced by the page's frame clock and suspends (ASYNCIFY) wherever the
// window would process messages; the page's event handlers run meanwhile and
// reach the run only through Paused and CloseRequested.
class WebGraph : private RunHost {
public:
    WebGraph();

    // One run from ReactionState for a view width pixels wide at ratio device
    // pixels per plot pixel, numbers with the given decimal separator, in
    // the given colours: a new experiment.
    RunOutcome Run(int width, double ratio, const std::string& separator,
                   ColourScheme scheme = ColourScheme::Design);
    // The experiment's next run, once a change was made.
    RunOutcome RunNext(int width, double ratio, const std::string& separator,
                       ColourScheme scheme = ColourScheme::Design);
    // The experiment so far: the changes made, and whether the run that
    // ended may take another.
    [[nodiscard]] ExperimentSoFar& Experiments() { return session_.Experiments(); }
    // The runs kept for comparison: every run from now on is drawn in front
    // of them, for the visit.
    [[nodiscard]] GraphSession& Session() { return session_; }
    // The experiment drawn again at once, to its end, in other colours or at
    // another size: the finished plot without pacing or messages, on the
    // copy's surface alone (the page copies it onto the window's).
    void Redraw(int width, double ratio, const std::string& separator, ColourScheme scheme);
    [[nodiscard]] const std::string& Message() const { return message_; }

    // A press on the view (mouse, touch, P or Pause): pauses or resumes while
    // the hint shows.
    void FormMouseDown();
    // The view the plot shows: a run takes it up between two steps; a
    // finished plot is drawn again in it with Redraw.
    void SetView(PlotView view) { view_ = view; }
    [[nodiscard]] PlotView View() const { return view_; }
    // Close during a run: ends it after the current step.
    void BitBtn1Click();

    // What the reading cursor reads: the last run's rows once it has ended,
    // or up to the step a paused run holds after; none while it runs.
    [[nodiscard]] const RunReadings& Readings() const { return session_.Readings(); }
    [[nodiscard]] const PlotColours& Colours() const { return *colours_; }
    [[nodiscard]] const std::string& Separator() const { return language_.DecimalSeparator; }
    // The plot's words, which the next run or redraw draws in.
    [[nodiscard]] const PlotWords& Words() const { return language_.Words; }
    // The language the plot is drawn in: a run takes it up between two
    // steps, a finished plot with Redraw.
    [[nodiscard]] PlotLanguage& Language() { return language_; }
    // The words and separator have changed: the axis title a run shows is
    // written again in place.
    void Retitle();

    // The experiment's entered values and changes, for its table and file
    // names.
    [[nodiscard]] const Experiment& Current() const { return session_.Current(); }
    [[nodiscard]] const ExperimentEnd& End() const { return session_.End(); }

    // Records the plot's canvas calls of the next runs and what they ask of
    // the view, for comparison with the desktop's.
    void Trace(bool on);
    [[nodiscard]] const std::string& TraceText() const { return trace_; }
    [[nodiscard]] bool Held() const { return Paused; }
    // The page is used with a finger: the hints say tap, not click.
    void SetTouch(bool touch) { touch_ = touch; }
    // In the molecules view, the vessel at a step of the readings (the last
    // where step is below 0) over the finished or paused plot on both
    // surfaces: the moment the reading cursor shows.
    void ShowVesselAt(int step);
    // The reader asks for less motion (prefers-reduced-motion): taken up
    // by the next run or redraw.
    void SetLessMotion(bool less) { lessMotion_ = less; }

private:
    // RunHost
    Canvas& WindowCanvas() override;
    Canvas& CopyCanvas() override;
    [[nodiscard]] bool IsPaused() const override { return Paused; }
    [[nodiscard]] bool IsCloseRequested() const override { return CloseRequested; }
    [[nodiscard]] PlotView WantedView() const override { return view_; }
    [[nodiscard]] bool LessMotion() const override { return lessMotion_; }
    [[nodiscard]] const PlotLanguage* WantedLanguage() const override { return &language_; }
    void ProcessMessages() override;
    void WaitForMessages() override;
    void HideHint() override;
    void ShowCopy() override;
    void ShowFinalValues(const std::string& hi, const std::string& i2,
                         const std::string& h2) override;
    void ShowOverflowMessage() override;
    void Close() override;

    void SetHint(bool visible);
    // Draws the experiment so far, its last run paced.
    RunOutcome Draw(int width, double ratio, const std::string& separator, ColourScheme scheme);
    void TraceHost(const std::string& call);

    bool Paused = false;
    bool CloseRequested = false;
    bool touch_ = false;
    bool lessMotion_ = false;
    int width_ = 640; // the outer width the plot was last drawn for
    bool redrawing_ = false;
    bool overflowed_ = false;
    PlotLanguage language_;
    const PlotColours* colours_ = &kDesignColours;

    HtmlCanvas window_;
    HtmlCanvas copy_;
    std::optional<CanvasTrace> windowTrace_;
    std::optional<CanvasTrace> copyTrace_;
    bool tracing_ = false;
    std::string trace_;
    PlotView view_ = PlotView::Concentrations;
    FramePacer pacer_;
    bool hintVisible_ = true;
    GraphSession session_;
    std::string message_;
};

} // namespace tavrolin
