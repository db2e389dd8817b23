// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "plot/PlotColours.h"
#include "plot/RunHost.h"
#include "toolkit/PainterCanvas.h"

#include <QImage>
#include <string>
#include <vector>

namespace tavrolin {

// The graph window without a window: both canvases are images, messages are
// never processed, nothing pauses or closes. Picture() is what the window
// shows once the run has ended, at ratio device pixels per plot pixel.
class ImageRunHost : public RunHost {
public:
    ImageRunHost(int width, int height, double ratio = 1.0,
                 const PlotColours& colours = kDesignColours,
                 PlotView view = PlotView::Concentrations);

    Canvas& WindowCanvas() override { return window_; }
    Canvas& CopyCanvas() override { return copy_; }
    [[nodiscard]] bool IsPaused() const override { return false; }
    [[nodiscard]] bool IsCloseRequested() const override { return false; }
    [[nodiscard]] PlotView WantedView() const override { return view_; }
    [[nodiscard]] bool LessMotion() const override { return lessMotion_; }
    void SetLessMotion(bool less) { lessMotion_ = less; }
    void ProcessMessages() override {}
    void WaitForMessages() override {}
    void HideHint() override {}
    void ShowCopy() override { copyShown_ = true; }
    void ShowFinalValues(const std::string& hi, const std::string& i2,
                         const std::string& h2) override;
    void ShowOverflowMessage() override { overflow_ = true; }
    void Close() override {}

    [[nodiscard]] bool Overflowed() const { return overflow_; }
    [[nodiscard]] QImage Picture() const;

private:
    struct FinalValue {
        int Left;
        std::string Text;
        Rgb Color;
    };

    PlotColours colours_;
    PlotView view_;
    PainterCanvas window_;
    PainterCanvas copy_;
    bool copyShown_ = false;
    bool overflow_ = false;
    bool lessMotion_ = false;
    std::vector<FinalValue> finalValues_;
};

} // namespace tavrolin
