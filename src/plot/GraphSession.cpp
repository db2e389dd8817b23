// SPDX-License-Identifier: GPL-3.0-or-later
#include "GraphSession.h"

#include "ExperimentGraph.h"
#include "PlotDescription.h"
#include "VesselMoment.h"
#include "model/RunTable.h"

#include <algorithm>

namespace tavrolin {

void GraphSession::Start(const TReactionState& entered) {
    experiment_.Start(entered);
    readings_ = RunReadings();
}

void GraphSession::Start(const Experiment& experiment) {
    experiment_.Start(experiment);
    readings_ = RunReadings();
}

void GraphSession::Run(RunHost& host, std::int32_t delayCount, const RunLook& look,
                       TReactionState& reaction, TPlotState& plot,
                       const std::vector<KeptRun>& kept) {
    if (axisTitle_.Ratio != look.Ratio) {
        titles_.clear();
    }
    TitleAxis(look.Language.Words.ConcentrationTitle, look.Ratio);
    FrameSetting frame;
    frame.OuterWidth = look.OuterWidth;
    frame.ButtonFace = look.Colours.Background;
    frame.Colours = look.Colours;
    frame.DecimalSeparator = look.Language.DecimalSeparator;
    frame.Words = look.Language.Words;
    frame.AxisTitle = &axisTitle_;
    frame.TextWidth = lettering_.TextWidth;
    frame.TitleFor = [this](const std::string& text, int height) { return TitleFor(text, height); };
    if (&kept != &shownKept_) {
        shownKept_ = kept;
    }
    RunExperimentGraph(host, delayCount, frame, experiment_.Current(), reaction, plot, shownKept_);
}

GraphSession::Keeping GraphSession::Keep(const Experiment& run) {
    const std::string name = RunName(run);
    if (std::any_of(kept_.begin(), kept_.end(),
                    [&name](const KeptRun& kept) { return RunName(kept.Kept) == name; })) {
        return Keeping::KeptAlready;
    }
    if (kept_.size() >= static_cast<std::size_t>(kMostKeptRuns)) {
        return Keeping::Full;
    }
    kept_.push_back(KeepRun(run));
    return Keeping::Kept;
}

void GraphSession::RunEnded(const TReactionState& ended, bool overflowed) {
    ReadUpTo(LastPlottedStep(ended, overflowed));
    experiment_.RunEnded(ended, overflowed);
    log_.RunEnded(Current(), ended, EndingOf(End(), ended, experiment_.Runs(), overflowed));
}

void GraphSession::ReadUpTo(int lastStep) {
    readings_ = lastStep >= 0 ? RunReadings(experiment_.Current(), lastStep) : RunReadings();
}

std::string GraphSession::Description(const PlotWords& words, std::string_view decimalSeparator,
                                      PlotView view) const {
    std::string text = DescriptionText(DescribeRuns(Current(), End(), readings_, decimalSeparator),
                                       words.Description);
    if (const std::string kept = KeptRunsDescription(shownKept_, words, decimalSeparator);
        !kept.empty()) {
        text += ' ' + kept;
    }
    if (view == PlotView::Molecules && !readings_.Empty()) {
        const int last = readings_.LastStep();
        text += ' ' + VesselSentence(VesselAfter(End().Starts, Current().Changes, last, false),
                                     readings_.State(last).ElapsedSeconds, words.Description,
                                     decimalSeparator);
    }
    return text;
}

void GraphSession::Retitle(const std::string& title) {
    if (!axisTitle_.Pixels.empty()) {
        TitleAxis(title, axisTitle_.Ratio);
    }
}

void GraphSession::TitleAxis(const std::string& title, double ratio) {
    if (axisTitle_.Ratio != ratio || axisTitle_.Pixels.empty() || axisTitleText_ != title) {
        axisTitleText_ = title;
        axisTitle_ = lettering_.AxisTitle(title, kAxisTitleHeight, ratio);
    }
}

const Bitmap* GraphSession::TitleFor(const std::string& text, int height) {
    const auto key = std::make_pair(text, height);
    auto found = titles_.find(key);
    if (found == titles_.end()) {
        found = titles_.emplace(key, lettering_.AxisTitle(text, height, axisTitle_.Ratio)).first;
    }
    return &found->second;
}

} // namespace tavrolin
