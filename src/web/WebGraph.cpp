// SPDX-License-Identifier: GPL-3.0-or-later
#include "WebGraph.h"

#include "PageBridge.h"
#include "model/ArithmeticError.h"
#include "plot/Animation.h"
#include "plot/PauseHintText.h"
#include "plot/PlotState.h"
#include "plot/VesselMoment.h"

#include <algorithm>
#include <cmath>

namespace tavrolin {
namespace {

constexpr int kAxisTitleWidth = 11;

// Taller than the design where a translation's words need it.
Bitmap MakeAxisTitle(const std::string& text, int height, double ratio) {
    height = std::max(height, tavrolin_text_width(text.c_str(), 11, 0) + 4);
    Bitmap title;
    title.Width = static_cast<int>(std::ceil(kAxisTitleWidth * ratio));
    title.Height = static_cast<int>(std::ceil(height * ratio));
    title.Ratio = ratio;
    title.Pixels.resize(static_cast<std::size_t>(title.Width) *
                        static_cast<std::size_t>(title.Height));
    tavrolin_axis_title(title.Pixels.data(), title.Width, title.Height, ratio, text.c_str());
    return title;
}

// The page's lettering: the browser's fonts, measured and drawn by the page.
PlotLettering PageLettering() {
    return {[](const std::string& text, const FontSpec& font) {
                return tavrolin_text_width(text.c_str(), FontPixels(font.Points),
                                           font.Bold ? 1 : 0);
            },
            MakeAxisTitle};
}

} // namespace

WebGraph::WebGraph()
    : window_(HtmlCanvas::Surface::Window, FontSpec{"MS Sans Serif", 10, false, kBlack}, kSilver),
      copy_(HtmlCanvas::Surface::Copy, FontSpec{"MS Sans Serif", 8, false, kBlack}, kSilver),
      session_(PageLettering()) {}

RunOutcome WebGraph::Run(int width, double ratio, const std::string& separator,
                         ColourScheme scheme) {
    session_.Start(ReactionState);
    session_.Log().Begin();
    return Draw(width, ratio, separator, scheme);
}

RunOutcome WebGraph::RunNext(int width, double ratio, const std::string& separator,
                             ColourScheme scheme) {
    return Draw(width, ratio, separator, scheme);
}

RunOutcome WebGraph::Draw(int width, double ratio, const std::string& separator,
                          ColourScheme scheme) {
    CloseRequested = false;
    Paused = false;
    overflowed_ = false;
    session_.DropReadings();
    language_.DecimalSeparator = separator;
    message_.clear();
    colours_ = &ColoursOf(scheme);
    // The surfaces start in the scheme's background and text colours, as
    // the graph window's do.
    StartInColours(window_, *colours_);
    StartInColours(copy_, *colours_);
    // What shows before the frame is the view's background.
    window_.Clear();
    // Every run starts with the pause hint, so pause works on every run.
    SetHint(true);
    if (tracing_) {
        windowTrace_.emplace(window_, "window", trace_);
        copyTrace_.emplace(copy_, "copy", trace_);
    } else {
        windowTrace_.reset();
        copyTrace_.reset();
    }

    const RunLook look{width, ratio, *colours_, language_};
    width_ = width;
    pacer_.Restart(tavrolin_now());
    try {
        // The page has no calibration: its frame clock paces, so one
        // processing call follows each step.
        // A redraw keeps what the run was drawn in front of.
        session_.Run(*this, 0, look, ReactionState, PlotState,
                     redrawing_ ? session_.ShownKept() : session_.Kept());
    } catch (const ArithmeticError& error) {
        message_ = error.what();
        return RunOutcome::Failed;
    }
    if (redrawing_) {
        session_.ReadUpTo(LastPlottedStep(ReactionState, overflowed_));
    } else {
        session_.RunEnded(ReactionState, overflowed_);
    }
    // A run that saw Close ends by closing the view (AnimateReaction's last act).
    return CloseRequested ? RunOutcome::CloseRequested : RunOutcome::Ended;
}

void WebGraph::ShowVesselAt(int step) {
    if (view_ != PlotView::Molecules) {
        return;
    }
    FrameSetting frame;
    frame.OuterWidth = width_;
    frame.Colours = *colours_;
    frame.Words = language_.Words;
    frame.DecimalSeparator = language_.DecimalSeparator;
    ShowVesselMoment(WindowCanvas(), CopyCanvas(), session_, step, lessMotion_, frame);
    tavrolin_flush();
}

void WebGraph::Retitle() {
    session_.Retitle(language_.Words.ConcentrationTitle);
}

void WebGraph::Redraw(int width, double ratio, const std::string& separator, ColourScheme scheme) {
    redrawing_ = true;
    const bool tracing = tracing_;
    tracing_ = false;
    // The window's marks are the copy's; the page copies them across.
    window_.Mute(true);
    Draw(width, ratio, separator, scheme);
    window_.Mute(false);
    tracing_ = tracing;
    redrawing_ = false;
}

void WebGraph::FormMouseDown() {
    if (!hintVisible_) {
        return;
    }
    Paused = !Paused;
    tavrolin_hint(PauseHintText(Paused, touch_), 1);
    // A paused run can be read up to the step it holds after.
    session_.ReadUpTo(Paused && ReactionState.ElapsedSeconds > 0 ? ReactionState.ElapsedSeconds / 60
                                                                 : -1);
}

void WebGraph::BitBtn1Click() {
    CloseRequested = true;
}

void WebGraph::TraceHost(const std::string& call) {
    if (tracing_) {
        trace_ += "host ";
        trace_ += call;
        trace_ += '\n';
    }
}

void WebGraph::Trace(bool on) {
    tracing_ = on;
    trace_.clear();
}

Canvas& WebGraph::WindowCanvas() {
    return windowTrace_ ? static_cast<Canvas&>(*windowTrace_) : window_;
}

Canvas& WebGraph::CopyCanvas() {
    return copyTrace_ ? static_cast<Canvas&>(*copyTrace_) : copy_;
}

void WebGraph::ProcessMessages() {
    if (redrawing_) {
        return;
    }
    // On a screen of more frames a second than steps, some frames pass
    // without a step.
    if (pacer_.Tick()) {
        do {
            pacer_.NextFrame(tavrolin_next_frame());
        } while (pacer_.Ahead());
    }
}

void WebGraph::WaitForMessages() {
    tavrolin_wait_event();
    // A resumed run starts its clock afresh rather than making up the pause.
    pacer_.Restart(tavrolin_now());
}

void WebGraph::HideHint() {
    TraceHost("hide-hint");
    SetHint(false);
}

void WebGraph::SetHint(bool visible) {
    hintVisible_ = visible;
    tavrolin_hint(PauseHintText(false, touch_), visible ? 1 : 0);
}

void WebGraph::ShowCopy() {
    TraceHost("show-copy");
    tavrolin_show_copy();
}

void WebGraph::ShowFinalValues(const std::string& hi, const std::string& i2,
                               const std::string& h2) {
    TraceHost("final " + hi + ' ' + i2 + ' ' + h2);
    const auto rgb = [](Rgb color) { return (color.Red << 16) | (color.Green << 8) | color.Blue; };
    tavrolin_final_values(hi.c_str(), i2.c_str(), h2.c_str(), rgb(colours_->HI), rgb(colours_->I2),
                          rgb(colours_->H2), rgb(colours_->Background));
}

void WebGraph::ShowOverflowMessage() {
    TraceHost("overflow");
    overflowed_ = true;
    if (!redrawing_) { // told once, when the run met it
        tavrolin_overflow_box(std::string(kPlotOverflowMessage).c_str());
    }
}

void WebGraph::Close() {
    TraceHost("close");
}

} // namespace tavrolin
