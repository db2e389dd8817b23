// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace tavrolin {

// Paces a run in the browser by its frame clock, in milliseconds. Each
// message-processing call of the run (one per step) is a tick, due a fixed
// time after the one before. The run goes on while its next tick is due by
// the time of the current frame and waits for the next frame once it is
// ahead, so a run of 1200 steps lasts 3 s at any refresh rate, give or take
// a frame, and the page paints between frames. A paused run waits for
// events, not frames, and costs nothing.
class FramePacer {
public:
    static constexpr double kTickMilliseconds = 2.5;
    // Behind the clock by more than this (a hidden page, a slow machine), a
    // run goes on from where it is rather than rushing through the lost time.
    static constexpr double kLongestCatchUp = 100.0;

    // Starts the clock: at the start of a run and on resuming a paused one.
    void Restart(double now);
    // Counts one tick; true when the caller should wait for frames before
    // it goes on.
    [[nodiscard]] bool Tick();
    // The time of the frame the caller waited for.
    void NextFrame(double frameTime);
    // The next tick is not due yet by the current frame: wait for another.
    [[nodiscard]] bool Ahead() const { return due_ > frame_; }

private:
    double due_ = 0.0;   // when the next tick is due
    double frame_ = 0.0; // the time of the current frame
};

} // namespace tavrolin
