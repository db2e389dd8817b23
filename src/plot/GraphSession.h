// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ExperimentSoFar.h"
#include "Frame.h"
#include "KeptRuns.h"
#include "PlotState.h"
#include "RunHost.h"
#include "RunLog.h"
#include "RunReadings.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace tavrolin {

// The concentrations' axis title's height in plot pixels.
inline constexpr int kAxisTitleHeight = 95;

// A front-end's lettering: how wide a text is in a font, in plot pixels,
// and a vertical axis title (11 plot pixels wide, at least height tall,
// reading from bottom to top, black on white) written at ratio device
// pixels per plot pixel.
struct PlotLettering {
    std::function<int(const std::string& text, const FontSpec& font)> TextWidth;
    std::function<Bitmap(const std::string& text, int height, double ratio)> AxisTitle;
};

// How a run is drawn: for a window of this outer width in plot pixels, at
// ratio device pixels per plot pixel, in these colours (the plot's text
// boxes take the background as their button face) and language.
struct RunLook {
    int OuterWidth = 640;
    double Ratio = 1.0;
    PlotColours Colours = kDesignColours;
    PlotLanguage Language;
};

// One graph view's session, the same in every front-end: the experiment it
// shows, each run of it drawn through a host, what the ended or paused run
// gives to read, and the axis titles written for it.
class GraphSession {
public:
    explicit GraphSession(PlotLettering lettering) : lettering_(std::move(lettering)) {}

    // A new experiment of one run from the entered values, or as it stands.
    void Start(const TReactionState& entered);
    void Start(const Experiment& experiment);
    [[nodiscard]] ExperimentSoFar& Experiments() { return experiment_; }
    [[nodiscard]] const Experiment& Current() const { return experiment_.Current(); }
    [[nodiscard]] const ExperimentEnd& End() const { return experiment_.End(); }

    // The showings that ran, for as long as the session lasts: a showing
    // begins its row with Log().Begin(), and each end of a run brings it up
    // to date.
    [[nodiscard]] RunLog& Log() { return log_; }
    [[nodiscard]] const RunLog& Log() const { return log_; }

    // The runs kept for comparison, drawn behind every run shown from now
    // on, for as long as the session lasts.
    [[nodiscard]] const std::vector<KeptRun>& Kept() const { return kept_; }
    // What the last run was drawn in front of (its redraws and pictures
    // keep it, whatever is kept since).
    [[nodiscard]] const std::vector<KeptRun>& ShownKept() const { return shownKept_; }
    // Keeps a run (the experiment as it stands, or a link's), unless the
    // comparison holds it already or kMostKeptRuns runs.
    enum class Keeping { Kept, KeptAlready, Full };
    Keeping Keep(const Experiment& run);
    void ClearKept() { kept_.clear(); }

    // Draws the experiment so far through host in front of the kept runs,
    // its last run animated and paced from delayCount; reaction and plot end
    // as the last run left them. Errors of the scales propagate before
    // anything is drawn.
    void Run(RunHost& host, std::int32_t delayCount, const RunLook& look, TReactionState& reaction,
             TPlotState& plot, const std::vector<KeptRun>& kept = {});
    // The run has ended in this state (overflowed: its plot could not go
    // on): its plotted steps can be read, and the experiment knows whether
    // it may take a change.
    void RunEnded(const TReactionState& ended, bool overflowed);

    // What the reading cursor, the table and the description read: the
    // experiment's steps up to lastStep (none for a negative one).
    [[nodiscard]] const RunReadings& Readings() const { return readings_; }
    void ReadUpTo(int lastStep);
    // The plot in words, up to the readings' last step, and the runs it was
    // drawn in front of; in the molecules view, then what the vessel holds.
    [[nodiscard]] std::string Description(const PlotWords& words,
                                          std::string_view decimalSeparator,
                                          PlotView view = PlotView::Concentrations) const;
    void DropReadings() { readings_ = RunReadings(); }

    // The concentrations' axis title in other words: a run that shows it
    // shows it written again in place, at its ratio.
    void Retitle(const std::string& title);

private:
    void TitleAxis(const std::string& title, double ratio);
    const Bitmap* TitleFor(const std::string& text, int height);

    PlotLettering lettering_;
    ExperimentSoFar experiment_;
    std::vector<KeptRun> kept_;
    std::vector<KeptRun> shownKept_;
    RunLog log_;
    RunReadings readings_;
    std::string axisTitleText_;
    Bitmap axisTitle_; // the frame points at it while a run draws
    // The other views' titles at axisTitle_'s ratio, each written once.
    std::map<std::pair<std::string, int>, Bitmap> titles_;
};

} // namespace tavrolin
