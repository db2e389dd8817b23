// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "graph/TShowGraph.h"
#include "model/Reaction.h"
#include "support/Entered.h"
#include "support/GraphParts.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <functional>

// Runs of the graph window through a scripted message pump: the test decides
// in which processing call a tick, a click or a key arrives.
namespace tavrolin::test {

inline void Enter(long double h2, long double i2, long double hi, int celsius) {
    ReactionState = Entered(h2, i2, hi, celsius);
}

// Counts processing calls and runs the script on each. The calibration's
// tick arrives in call TickAt; nothing else is processed unless the script
// does it, so runs are deterministic.
struct Script {
    int Calls = 0; // waits included
    int Waits = 0; // calls that would sleep until an event came
    int TickAt = 1;
    std::function<void(int call)> Step = [](int) {};
};

// The run is paced by the scripted calls alone: no clock, so no call depends
// on the time.
inline void Install(TShowGraph& window, Script& script) {
    window.SetRunClock(nullptr);
    window.SetMessagePump([&window, &script](QEventLoop::ProcessEventsFlags flags) {
        ++script.Calls;
        if (flags.testFlag(QEventLoop::WaitForMoreEvents)) {
            ++script.Waits;
        }
        if (script.Calls == script.TickAt) {
            window.Timer1Timer();
        }
        script.Step(script.Calls);
    });
}

// Runs action in the modal wait that follows the run: the run's last
// processing call, after the hint is hidden, posts it.
inline void AfterTheRun(TShowGraph& window, Script& script, std::function<void()> action) {
    script.Step = [&window, action = std::move(action), posted = false](int) mutable {
        if (!posted && !Label1(window)->isVisible()) {
            posted = true;
            QMetaObject::invokeMethod(&window, action, Qt::QueuedConnection);
        }
    };
}

// A key press sent where the keyboard sends it: to the focused Close button,
// from which what it does not take goes on to the window.
inline void PressKey(TShowGraph& window, int key, Qt::KeyboardModifiers modifiers,
                     bool autoRepeat) {
    QKeyEvent press(QEvent::KeyPress, key, modifiers, QString(), autoRepeat);
    QApplication::sendEvent(BitBtn1(window), &press);
}

} // namespace tavrolin::test
