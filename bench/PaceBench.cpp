// SPDX-License-Identifier: GPL-3.0-or-later
// The pace of the graph window as a student meets it: the real window, shown
// modally several times in one process on the display at hand (the first
// showing after start included), each run from 1/1/0 at 350 C, on a quiet
// machine or under load: two busy loops at nice 5, one per core of a
// classroom computer, running throughout each showing ("throughout") or
// stopped 0.15 s after it starts ("dropped": the pace counted under load,
// the run without). Prints one row a showing; bench/pace_bench.sh runs it
// under its own Xvfb and openbox.
// Usage: pace_bench [SHOWINGS] [quiet|throughout|dropped]
//   delay_count   the calibrated DelayCount
//   slow_calls    calibration calls that took over 0.1 ms: none means the
//                 count was taken on an idle window
//   settle_s      from the modal show to the calibration's first call
//   run_s         from the end of the calibration to the final values
//   total_s       from the modal show to the final values
#include "entry/EntryCheck.h"
#include "graph/TShowGraph.h"
#include "model/ArithmeticEnvironment.h"
#include "model/Reaction.h"
#include "toolkit/ErrorBox.h"

#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>

namespace {

using tavrolin::TShowGraph;

constexpr double kSlowCall = 1e-4;

// Seconds since the modal show; -1 until it happened.
struct Showing {
    double FirstCall = -1;
    double Calibrated = -1;
    double FinalValues = -1;
    int SlowCalls = 0;
    int DelayCount = 0;
};

// Sees the final values appear and presses Close once the modal wait runs.
class EndWatch : public QObject {
public:
    std::function<void()> OnShow;

protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        if (event->type() == QEvent::Show) {
            OnShow();
        }
        return false;
    }
};

// Two busy loops at nice 5, as an update, a virus scan and a browser would
// load the machine.
class Load {
public:
    Load() = default;
    Load(const Load&) = delete;
    Load& operator=(const Load&) = delete;
    ~Load() { Stop(); }

    void Start() {
        for (QProcess& loop : loops_) {
            loop.start(QStringLiteral("nice"),
                       {QStringLiteral("-n"), QStringLiteral("5"), QStringLiteral("sh"),
                        QStringLiteral("-c"), QStringLiteral("while :; do :; done")});
            loop.waitForStarted();
        }
    }
    void Stop() {
        for (QProcess& loop : loops_) {
            if (loop.state() != QProcess::NotRunning) {
                loop.kill();
                loop.waitForFinished();
            }
        }
    }

private:
    std::array<QProcess, 2> loops_;
};

Showing TimeOneShowing(TShowGraph& window, Load* dropAfterStart) {
    Showing showing;
    QElapsedTimer clock;
    const auto now = [&clock] { return static_cast<double>(clock.nsecsElapsed()) * 1e-9; };
    window.SetMessagePump([&](QEventLoop::ProcessEventsFlags flags) {
        const double before = now();
        if (showing.FirstCall < 0) {
            showing.FirstCall = before;
        }
        QApplication::processEvents(flags);
        if (showing.Calibrated < 0) {
            const double after = now();
            showing.SlowCalls += after - before > kSlowCall ? 1 : 0;
            if (!window.findChild<QTimer*>(QStringLiteral("Timer1"))->isActive()) {
                showing.Calibrated = after;
            }
        }
    });
    EndWatch watch;
    watch.OnShow = [&] {
        // Showing the window also shows the labels that the last run left
        // visible, before this run hides them.
        if (showing.Calibrated < 0) {
            return;
        }
        showing.FinalValues = now();
        QMetaObject::invokeMethod(window.findChild<QPushButton*>(QStringLiteral("BitBtn1")),
                                  &QPushButton::click, Qt::QueuedConnection);
    };
    window.findChild<QLabel*>(QStringLiteral("Label2"))->installEventFilter(&watch);
    QTimer drop;
    drop.setSingleShot(true);
    if (dropAfterStart != nullptr) {
        QObject::connect(&drop, &QTimer::timeout, [dropAfterStart] { dropAfterStart->Stop(); });
        drop.start(150);
    }
    clock.start();
    window.ShowModal();
    window.findChild<QLabel*>(QStringLiteral("Label2"))->removeEventFilter(&watch);
    showing.DelayCount = window.Delay();
    return showing;
}

} // namespace

int main(int argc, char** argv) {
    if (!tavrolin::EstablishArithmeticEnvironment()) {
        return 1;
    }
    // The design's zoom and colours, whatever the user keeps.
    const QTemporaryDir settings;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(settings.path()));
    tavrolin::TavrolinApplication app(argc, argv);
    const int showings = argc > 1 ? std::atoi(argv[1]) : 6;
    const std::string load = argc > 2 ? argv[2] : "quiet";
    if (load != "quiet" && load != "throughout" && load != "dropped") {
        std::fprintf(stderr, "pace_bench: the load is quiet, throughout or dropped\n");
        return 2;
    }
    TShowGraph window;
    Load loops;
    std::printf("load %s\nshowing  delay_count  slow_calls  settle_s  run_s  total_s\n",
                load.c_str());
    for (int i = 1; i <= showings; ++i) {
        tavrolin::AcceptEntries({"1", "1", "0", "350"}, tavrolin::ReactionState);
        if (load != "quiet") {
            loops.Start();
            QThread::msleep(200); // the loops have the cores before the showing
        }
        const Showing s = TimeOneShowing(window, load == "dropped" ? &loops : nullptr);
        loops.Stop();
        std::printf("%7d  %11d  %10d  %8.3f  %5.2f  %7.2f\n", i, s.DelayCount, s.SlowCalls,
                    s.FirstCall, s.FinalValues - s.Calibrated, s.FinalValues);
        std::fflush(stdout);
    }
    return 0;
}
