// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "plot/RunHost.h"
#include "support/RecordingCanvas.h"

#include <string>

namespace tavrolin::test {

// A window never paused or closed, whose user chooses switchTo after pump
// call switchAt (never with 0).
class ViewHost : public RunHost {
public:
    // With the defaults the wanted view stays first for the whole run, so a test names switchTo
    // and switchAt only when it wants a change.
    ViewHost(PlotView first, PlotView switchTo = PlotView::Concentrations, int switchAt = 0)
        : view_(first), switchTo_(switchTo), switchAt_(switchAt) {}

    // Two separate recorders, so a test can tell what was drawn to the window from what was drawn
    // to the copy.
    RecordingCanvas Window;
    RecordingCanvas Copy;
    int Pumps = 0;
    // Set by ShowOverflowMessage and not reset here, so it covers the host's whole life.
    bool Overflowed = false;

    Canvas& WindowCanvas() override { return Window; }
    Canvas& CopyCanvas() override { return Copy; }
    [[nodiscard]] bool IsPaused() const override { return false; }
    [[nodiscard]] bool IsCloseRequested() const override { return false; }
    [[nodiscard]] PlotView WantedView() const override { return view_; }
    void ProcessMessages() override {
        // Pumps is raised before the comparison, so the first call is number 1. With switchAt 3,
        // calls 1 and 2 keep the first view and WantedView gives switchTo from the third on.
        if (++Pumps == switchAt_) {
            view_ = switchTo_;
        }
    }
    void WaitForMessages() override {}
    void HideHint() override {}
    void ShowCopy() override {}
    void ShowFinalValues(const std::string& /*hi*/, const std::string& /*i2*/,
                         const std::string& /*h2*/) override {}
    void ShowOverflowMessage() override { Overflowed = true; }
    void Close() override {}

private:
    PlotView view_;
    PlotView switchTo_;
    int switchAt_;
};

} // namespace tavrolin::test
