// The pace of the graph window as a student meets it: the real window, shown
// modally several times in one process on the display at hand, each showing
// timed from the modal show to its final values. Prints one row a showing;
// bench/pace_bench.sh runs it under its own Xvfb and openbox.
#include "graph/TShowGraph.h"
#include "model/ArithmeticEnvironment.h"
#include "model/Reaction.h"
#include "startup/EntryCheck.h"
#include "toolkit/ErrorBox.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <functional>

namespace {

using tavrolin::TShowGraph;

// Seconds from the start of the clock, or -1 if it never happened.
struct Showing {
    double FirstPump = -1; // the calibration's first processing call
    double Calibrated = -1;
    double FinalValues = -1;
    int DelayCount = 0;
    int SlowCalls = 0; // calibration calls over 0.1 ms, and their time
    double SlowSeconds = 0;
    int RunCalls = 0;
    double RunPumpSeconds = 0;
    int RunSlow = 0;
    double RunSlowSeconds = 0;
};

Showing TimeOneShowing(TShowGraph& window) {
    Showing showing;
    QElapsedTimer clock;
    const auto now = [&clock] { return static_cast<double>(clock.nsecsElapsed()) * 1e-9; };
    window.SetMessagePump([&](QEventLoop::ProcessEventsFlags flags) {
        if (showing.FirstPump < 0) {
            showing.FirstPump = now();
        }
        const double before = now();
        QApplication::processEvents(flags);
        const double after = now();
        if (showing.Calibrated < 0 && after - before > 1e-4) {
            ++showing.SlowCalls;
            showing.SlowSeconds += after - before;
        }
        if (showing.Calibrated >= 0) {
            ++showing.RunCalls;
            showing.RunPumpSeconds += after - before;
            if (after - before > 2e-5) {
                ++showing.RunSlow;
                showing.RunSlowSeconds += after - before;
            }
        }
        if (showing.Calibrated < 0 && !window.Timer1->isActive()) {
            showing.Calibrated = now();
        }
    });
    // The final values appear last; Close is pressed once the modal wait runs.
    struct EndWatch : QObject {
        std::function<void()> OnShow;
        bool eventFilter(QObject* /*watched*/, QEvent* event) override {
            if (event->type() == QEvent::Show) {
                OnShow();
            }
            return false;
        }
    } watch;
    watch.OnShow = [&] {
        // Showing the window shows the labels left visible by the last run
        // too, before the run hides them.
        if (showing.Calibrated < 0) {
            return;
        }
        showing.FinalValues = now();
        QTimer::singleShot(0, window.BitBtn1, &QPushButton::click);
    };
    window.Label2->installEventFilter(&watch);
    clock.start();
    window.ShowModal();
    window.Label2->removeEventFilter(&watch);
    showing.DelayCount = window.Delay();
    return showing;
}

} // namespace

int main(int argc, char** argv) {
    if (!tavrolin::EstablishArithmeticEnvironment()) {
        return 1;
    }
    tavrolin::TavrolinApplication app(argc, argv);
    const int showings = argc > 1 ? std::atoi(argv[1]) : 5;
    TShowGraph window;
    std::printf("showing  delay_count  to_first_pump_s  calibration_s  run_s  total_s\n");
    for (int i = 1; i <= showings; ++i) {
        tavrolin::AcceptEntries({"1", "1", "0", "350"}, tavrolin::ReactionState);
        const Showing s = TimeOneShowing(window);
        std::printf("%7d  %11d  %15.3f  %13.3f  %5.2f  %7.2f\n", i, s.DelayCount, s.FirstPump,
                    s.Calibrated - s.FirstPump, s.FinalValues - s.Calibrated, s.FinalValues);
        std::printf("   slow %d %.4f run calls %d pump %.3f s slow %d %.3f s; calib per call %.3f "
                    "us, run per fast call %.3f us\n",
                    s.SlowCalls, s.SlowSeconds, s.RunCalls, s.RunPumpSeconds, s.RunSlow,
                    s.RunSlowSeconds, 0.05e6 / (s.DelayCount * 1000 + 500),
                    (s.RunPumpSeconds - s.RunSlowSeconds) * 1e6 / (s.RunCalls - s.RunSlow));
        std::fflush(stdout);
    }
    return 0;
}
