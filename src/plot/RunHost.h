// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Canvas.h"
#include "PlotView.h"
#include "PlotWords.h"

#include <string>

namespace tavrolin {

class RunClock;

// What a run needs of the graph window. The window's own event handlers run
// only inside ProcessMessages, and reach the run only through the two flags.
class RunHost {
public:
    virtual ~RunHost() = default;

    virtual Canvas& WindowCanvas() = 0; // shows the animation as it is drawn
    virtual Canvas& CopyCanvas() = 0;   // the persistent copy, shown at the end
    [[nodiscard]] virtual bool IsPaused() const = 0;
    [[nodiscard]] virtual bool IsCloseRequested() const = 0;
    // The view the user has chosen: a run starts in it and, between two
    // steps, takes up another chosen meanwhile.
    [[nodiscard]] virtual PlotView WantedView() const { return PlotView::Concentrations; }
    // The language the plot is to be drawn in, where the user can choose
    // another during a run: taken up between two steps as a view is. None:
    // the run keeps the words and separator it started with.
    [[nodiscard]] virtual const PlotLanguage* WantedLanguage() const { return nullptr; }
    // Whether the user asks for less motion: the molecules view's molecules
    // then stand still, and only the reactions change them.
    [[nodiscard]] virtual bool LessMotion() const { return false; }
    // The clock that keeps a run on its three-second schedule; none where
    // the processing calls alone pace it.
    [[nodiscard]] virtual RunClock* Clock() { return nullptr; }
    // Handles all pending window events, then returns.
    virtual void ProcessMessages() = 0;
    // Like ProcessMessages, but first sleeps until at least one event is
    // pending, so a held run costs no processor time.
    virtual void WaitForMessages() = 0;

    virtual void HideHint() = 0;
    virtual void ShowCopy() = 0;
    // Sets the three final-value captions, then shows the HI, I2 and H2
    // labels in that order.
    virtual void ShowFinalValues(const std::string& hi, const std::string& i2,
                                 const std::string& h2) = 0;
    // The modal "Error" box with the plotting overflow message and one OK.
    virtual void ShowOverflowMessage() = 0;
    virtual void Close() = 0;
};

} // namespace tavrolin
