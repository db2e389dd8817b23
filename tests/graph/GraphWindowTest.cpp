// SPDX-License-Identifier: GPL-3.0-or-later
// The graph window's run control, driven through a scripted message pump: the
// test decides in which processing call a tick, a click or a key arrives.
#include "graph/TShowGraph.h"
#include "model/Reaction.h"
#include "plot/RunClock.h"
#include "support/GraphParts.h"
#include "support/ModalWatcher.h"
#include "support/QtTestMain.h"
#include "support/ScriptedRun.h"
#include "toolkit/PainterCanvas.h"

#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QWindow>
#include <QtTest>
#include <functional>
#include <vector>

using tavrolin::ReactionState;
using tavrolin::TShowGraph;
using tavrolin::test::AfterTheRun;
using tavrolin::test::BitBtn1;
using tavrolin::test::Enter;
using tavrolin::test::Image2;
using tavrolin::test::Install;
using tavrolin::test::Label1;
using tavrolin::test::Label2;
using tavrolin::test::Label3;
using tavrolin::test::Label4;
using tavrolin::test::PressKey;
using tavrolin::test::Script;

namespace {

// Counts the paint events a widget receives.
class PaintCounter : public QObject {
public:
    int Count = 0;

protected:
    // Returning false lets the event go on to the watched widget, which then paints as usual.
    // Returning true would swallow the paint and leave the window undrawn.
    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        Count += event->type() == QEvent::Paint ? 1 : 0;
        return false;
    }
};

// Simulated seconds, not real ones. Each step of the run adds 60, so the tests read this as a step
// count: 180 means that step 3 was the last one drawn, and 72000 is a complete run of 1200 steps.
int Elapsed() {
    return ReactionState.ElapsedSeconds;
}

// A clock that only the run's sleeps move: every step's calls take no time,
// so each step sleeps once, until its place on the schedule.
class SleepOnlyClock : public tavrolin::RunClock {
public:
    // One entry per wait, in the order the run asked for them. A step that did not sleep would
    // leave the list short, so its size is checked as well as its values.
    std::vector<std::int64_t> Deadlines;

    [[nodiscard]] std::int64_t Now() const override { return now_; }
    // No real time passes: the deadline is recorded and at once becomes the present. The next
    // Now() therefore returns exactly the time the run asked to sleep until, which makes every
    // later deadline predictable to the last digit.
    void WaitForMessagesUntil(std::int64_t deadline) override {
        Deadlines.push_back(deadline);
        now_ = deadline;
    }

private:
    // In nanoseconds, since a step of 2.5 ms is 2'500'000 here. The clock starts at one second
    // rather than at zero, so step 1 is due at 1'002'500'000 and a schedule that ignored the
    // starting time would give different deadlines.
    std::int64_t now_ = 1'000'000'000;
};

} // namespace

// Each test puts a script or a pump of its own between the window and its events, then calls
// ShowModal(), which returns once the window has closed. Script.Step receives the number of the
// processing call, counted from 1, so an action placed in a given call always meets the run at the
// same step. The result is 2 when the run was cut short or the close box was used, and 1 when the
// Close button ended a finished run.
class GraphWindowTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this before each test and again before each data row, so no test sees the
    // amounts or temperature of the one before. Tests that need other values call Enter() again
    // before they make the window.
    void init() { Enter(1, 1, 0, 350); }

    // The delay is the number of whole thousands of calls made up to the tick, rounded down. The
    // rows sit on both sides of a boundary: 1999 calls give 1, and one call more gives 2.
    void calibrationCountsThousandsOfCalls_data() {
        QTest::addColumn<int>("tickAt");
        QTest::addColumn<int>("delayCount");
        QTest::newRow("fewer than 1000 calls") << 999 << 0;
        QTest::newRow("tick in the 1999th call") << 1999 << 1;
        QTest::newRow("tick in the 2000th call") << 2000 << 2;
    }

    void calibrationCountsThousandsOfCalls() {
        QFETCH(int, tickAt);
        QFETCH(int, delayCount);
        TShowGraph window;
        Script script;
        script.TickAt = tickAt;
        script.Step = [&](int call) {
            // Calls up to tickAt belong to the calibration, and the next one follows the drawing
            // of the frame. A click there arrives before step 1, yet that step is still drawn,
            // which is why 60 seconds have elapsed at the end.
            if (call == tickAt + 1) {
                BitBtn1(window)->click(); // end the run after its first step
            }
        };
        Install(window, script);
        QCOMPARE(window.ShowModal(), 2);
        // A tick in call 1999 gives a delay of 1 and 1999 + 1 + 51 + 1 = 2052 calls in all. A tick
        // in call 2000 gives a delay of 2 and 2000 + 1 + 101 + 1 = 2103.
        QCOMPARE(window.Delay(), delayCount);
        // The frame, one step paced with DelayCount x 50 + 1 calls, the end.
        QCOMPARE(script.Calls, tickAt + 1 + (delayCount * 50 + 1) + 1);
        QCOMPARE(Elapsed(), 60);
    }

    void aMouseClickOnCloseEndsTheRun() {
        TShowGraph window;
        Script script; // DelayCount 0: one call per step, step k paced in call k + 2
        script.Step = [&](int call) {
            // Call 3 paces step 1, so the run must end at 60 seconds. If the press and release
            // were lost, the fallback in call 8 would end it during step 6, at 360 seconds, and
            // the test would fail instead of running on to the last step.
            if (call == 3) {
                QTest::mouseClick(BitBtn1(window), Qt::LeftButton);
            } else if (call == 8) {
                BitBtn1(window)->click(); // the click was lost: end the run anyway
            }
        };
        Install(window, script);
        QCOMPARE(window.ShowModal(), 2);
        QCOMPARE(Elapsed(), 60);
    }

    void mouseDownOnTheWindowPausesAndResumes() {
        TShowGraph window;
        Script script; // DelayCount 0: one call per step, step k paced in call k + 2
        int elapsedWhilePaused = -1;
        QString hintWhilePaused;
        script.Step = [&](int call) {
            switch (call) {
            case 4: // during the pacing of step 2
                QTest::mousePress(&window, Qt::LeftButton, {}, QPoint(600, 300));
                break;
            // A press on the label must not resume the run. It comes in the middle of the hold, so
            // a resume here would draw further steps before call 10 reads the elapsed time.
            case 8:
                QTest::mousePress(Label1(window), Qt::LeftButton);
                break;
            case 9:
                // Pressing the button and letting go outside it makes no click, so the window must
                // neither close nor take the press as a resume.
                QTest::mousePress(BitBtn1(window), Qt::LeftButton);
                QTest::mouseRelease(BitBtn1(window), Qt::LeftButton, {}, QPoint(-20, -20));
                break;
            case 10:
                // Both values are read before the press that resumes, so they show the hold as
                // calls 8 and 9 left it. The right button is used here because either button
                // toggles the pause.
                elapsedWhilePaused = Elapsed();
                hintWhilePaused = Label1(window)->text();
                QTest::mousePress(&window, Qt::RightButton, {}, QPoint(700, 600));
                break;
            case 14:
                BitBtn1(window)->click();
                break;
            default:
                break;
            }
        };
        Install(window, script);
        QCOMPARE(window.ShowModal(), 2);
        QCOMPARE(elapsedWhilePaused, 180); // step 3 was drawn before the hold
        QCOMPARE(script.Waits, 6);         // the hold, calls 5 to 10, sleeps on each call
        QCOMPARE(hintWhilePaused, QStringLiteral("Click mouse on screen to resume"));
        QCOMPARE(Label1(window)->text(), QStringLiteral("Click mouse on screen to pause"));
        // Without a pause, call 14 would pace step 12. The hold spends calls 5 to 10 on step 3,
        // five more than the single call a step normally takes, so call 14 paces step 7, and 7 x
        // 60 is 420.
        QCOMPARE(Elapsed(), 420);
    }

    void calibrationStartsOnceTheWindowIsShownAndPainted() {
        TShowGraph window;
        PaintCounter paints;
        // The plot's surface paints the window, under its controls.
        window.findChild<QWidget*>(QStringLiteral("PlotSurface"))->installEventFilter(&paints);
        Script script;
        bool exposed = false;
        int paintsBefore = -1;
        QSize sizeAtFirstCall;
        script.Step = [&](int call) {
            if (call == 1) {
                // The native window handle exists only once the window has been created, so it is
                // checked before isExposed() is asked. The first processing call is the start of
                // the calibration, and whatever is not shown or painted by then would be painted
                // inside the measured time.
                exposed = window.windowHandle() != nullptr && window.windowHandle()->isExposed();
                paintsBefore = paints.Count;
                sizeAtFirstCall = window.frameGeometry().size();
            } else if (call == 3) {
                BitBtn1(window)->click();
            }
        };
        Install(window, script);
        QCOMPARE(window.ShowModal(), 2);
        QVERIFY(exposed);
        QVERIFY(paintsBefore > 0);
        QCOMPARE(sizeAtFirstCall, window.screen()->availableGeometry().size()); // maximised
    }

    void pauseKeysToggleLikeAPress_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<bool>("autoRepeat");
        QTest::addColumn<bool>("toggles");
        QTest::newRow("P") << int(Qt::Key_P) << Qt::KeyboardModifiers() << false << true;
        QTest::newRow("Shift+P") << int(Qt::Key_P) << Qt::KeyboardModifiers(Qt::ShiftModifier)
                                 << false << true;
        QTest::newRow("Pause") << int(Qt::Key_Pause) << Qt::KeyboardModifiers() << false << true;
        // A key that must not toggle is sent in calls 4 and 10 like the others. The run then never
        // waits, and the click in call 14 finds it at step 12, which is 720 seconds.
        QTest::newRow("Ctrl+P, left for shortcuts")
            << int(Qt::Key_P) << Qt::KeyboardModifiers(Qt::ControlModifier) << false << false;
        QTest::newRow("P held down, repeating")
            << int(Qt::Key_P) << Qt::KeyboardModifiers() << true << false;
    }

    void pauseKeysToggleLikeAPress() {
        QFETCH(int, key);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(bool, autoRepeat);
        QFETCH(bool, toggles);
        TShowGraph window;
        Script script; // as mouseDownOnTheWindowPausesAndResumes, by keyboard
        bool pausedAfterPress = false;
        QString hintAfterPress;
        script.Step = [&](int call) {
            if (call == 4) {
                PressKey(window, key, modifiers, autoRepeat);
            } else if (call == 10) {
                pausedAfterPress = window.IsPaused();
                hintAfterPress = Label1(window)->text();
                // The same key resumes the run. For a key that does toggle, this second press is
                // what makes IsPaused() false at the end and lets the run go on to step 7.
                PressKey(window, key, modifiers, autoRepeat);
            } else if (call == 14) {
                BitBtn1(window)->click();
            }
        };
        Install(window, script);
        QCOMPARE(window.ShowModal(), 2);
        QCOMPARE(pausedAfterPress, toggles);
        QCOMPARE(hintAfterPress, toggles ? QStringLiteral("Click mouse on screen to resume")
                                         : QStringLiteral("Click mouse on screen to pause"));
        QCOMPARE(script.Waits, toggles ? 6 : 0);
        QCOMPARE(Elapsed(), toggles ? 420 : 720);
        QVERIFY(!window.IsPaused());
    }

    void afterTheRunNeitherKeyNorPressPauses() {
        TShowGraph window;
        Script script;
        Install(window, script);
        // Starts as true so that the check below fails if the callback never runs.
        bool paused = true;
        AfterTheRun(window, script, [&] {
            PressKey(window, Qt::Key_P, {}, false);
            PressKey(window, Qt::Key_Pause, {}, false);
            QTest::mousePress(&window, Qt::LeftButton, {}, QPoint(600, 300));
            paused = window.IsPaused();
            BitBtn1(window)->click();
        });
        QCOMPARE(window.ShowModal(), 1);
        QVERIFY(!paused);
        QCOMPARE(Label1(window)->text(), QStringLiteral("Click mouse on screen to pause"));
    }

    // The window hands the run its clock: a step that ends early sleeps
    // until its place, 2.5 ms a step from the first.
    void aRunSleepsToItsPlaceOnTheSchedule() {
        TShowGraph window;
        Script script;
        Install(window, script);
        SleepOnlyClock clock;
        window.SetRunClock(&clock);
        AfterTheRun(window, script, [&] { BitBtn1(window)->click(); });
        window.ShowModal();
        QCOMPARE(Elapsed(), 72000);
        // One sleep for each of the 1200 steps. The size is checked before the loop, because the
        // loop runs only over the entries that exist and would pass on an empty list.
        QCOMPARE(clock.Deadlines.size(), std::size_t{1200});
        for (std::size_t step = 1; step <= clock.Deadlines.size(); ++step) {
            // Step 1 is due at 1'002'500'000 and step 1200 at 4'000'000'000, three seconds after
            // the start. The last values do not fit into 32 bits, so the product is formed in 64.
            // Each deadline is counted from the start of the run, so a small error in one step
            // cannot add up over the rest.
            QCOMPARE(clock.Deadlines[step - 1],
                     1'000'000'000 + static_cast<std::int64_t>(step) * 2'500'000);
        }
    }

    // The real message processing: held by a press before the run starts,
    // the run sleeps until the Close that comes a tenth of a second later.
    void aHeldRunSleepsInsteadOfSpinning() {
        TShowGraph window;
        int calls = 0;
        int callsInTheHold = 0;
        bool holding = false;
        // Started only when the hold begins, so that the length of the calibration, which depends
        // on the machine, does not use up the tenth of a second.
        QTimer close;
        close.setSingleShot(true);
        connect(&close, &QTimer::timeout, BitBtn1(window), &QPushButton::click);
        window.SetMessagePump([&](QEventLoop::ProcessEventsFlags flags) {
            if (++calls == 1) {
                QTest::mousePress(&window, Qt::LeftButton, {}, QPoint(600, 300));
            }
            // The press in call 1 pauses the window while the calibration is still running, so
            // IsPaused() alone does not mark the hold. Only when the first step has been drawn as
            // well, at 60 seconds, is the run really waiting.
            if (!holding && window.IsPaused() && Elapsed() == 60) {
                holding = true;
                close.start(100);
            }
            callsInTheHold += holding ? 1 : 0;
            // The flags are handed on unchanged because they carry the run's wish to wait for
            // events. Dropping them would turn the hold into a busy loop.
            QApplication::processEvents(flags);
        });
        QCOMPARE(window.ShowModal(), 2);
        QCOMPARE(Elapsed(), 60); // the first step, then the hold
        QVERIFY(holding);
        // Spinning would make thousands of calls in that tenth of a second;
        // sleeping makes one per event that arrives, and the end one more.
        QVERIFY2(callsInTheHold < 20, qPrintable(QString::number(callsInTheHold)));
    }

    // Run alone at QT_SCALE_FACTOR 2 as well (graph_window_ratio_2).
    void surfacesFollowTheScreensPixelRatio() {
        TShowGraph window;
        Script script;
        Install(window, script);
        QImage shown;
        AfterTheRun(window, script, [&] {
            // The picture is taken before the click, while the window is still visible with the
            // finished plot.
            shown = window.grab().toImage();
            BitBtn1(window)->click();
        });
        window.ShowModal();
        const qreal ratio = window.devicePixelRatio();
        // The surfaces are measured in device pixels and the window in its own. At a ratio of 2
        // the axis at window position (80, 300) is therefore looked up at (160, 600).
        const QSize deviceSize = tavrolin::DeviceSize(window.size(), ratio);
        for (const QImage* surface : {&window.WindowSurface(), &window.CopySurface()}) {
            QCOMPARE(surface->devicePixelRatio(), ratio);
            QCOMPARE(surface->size(), deviceSize);
            // The concentration axis, 2 window pixels wide at x = 80.
            QCOMPARE(surface->pixelColor(qRound(80 * ratio), qRound(300 * ratio)),
                     QColor(Qt::black));
        }
        QCOMPARE(shown.size(), deviceSize); // the copy as the window shows it
        QCOMPARE(shown.pixelColor(qRound(80 * ratio), qRound(300 * ratio)), QColor(Qt::black));
    }

    void closeWhilePausedEndsTheHoldAtOnce() {
        TShowGraph window;
        Script script;
        script.Step = [&](int call) {
            // The click pauses the run during step 2, step 3 is still drawn, and the hold begins.
            // Call 20 falls inside that hold, so Close has to end it without another step, at 180
            // seconds.
            if (call == 4) {
                QTest::mouseClick(&window, Qt::LeftButton);
            } else if (call == 20) {
                BitBtn1(window)->click();
            }
        };
        Install(window, script);
        QCOMPARE(window.ShowModal(), 2);
        QCOMPARE(Elapsed(), 180);
        QVERIFY(window.IsPaused()); // until the next activation clears it
        // The run ended as Close found it, with its final values; the window is hidden by now.
        QVERIFY(!Label2(window)->isHidden());
    }

    void closeDuringTheCalibrationDrawsOneStepThenCloses() {
        TShowGraph window;
        Script script;
        // With the tick so late, call 5 is certain to fall into the calibration, before the frame
        // or any step has been drawn.
        script.TickAt = 3000;
        script.Step = [&](int call) {
            if (call == 5) {
                BitBtn1(window)->click();
            }
        };
        Install(window, script);
        QCOMPARE(window.ShowModal(), 2);
        QCOMPARE(Elapsed(), 60);
        // The window is already hidden here, so isVisible() would be false for all its children.
        // isVisibleTo() asks whether the label would show if the window did.
        QVERIFY(Label2(window)->isVisibleTo(&window));
        QVERIFY(Image2(window)->isVisibleTo(&window));
        QVERIFY(!window.isVisible());
    }

    void enterAndEscapeActLikeClose_data() {
        QTest::addColumn<int>("key");
        QTest::newRow("Escape") << int(Qt::Key_Escape);
        QTest::newRow("Return") << int(Qt::Key_Return);
        QTest::newRow("Enter") << int(Qt::Key_Enter);
    }

    void enterAndEscapeActLikeClose() {
        QFETCH(int, key);
        TShowGraph window;
        Script script;
        script.Step = [&](int call) {
            if (call == 20) {
                QTest::keyClick(BitBtn1(window), static_cast<Qt::Key>(key));
            }
        };
        Install(window, script);
        QCOMPARE(window.ShowModal(), 2);
        // Call 20 paces step 18, since the first two calls are the calibration and the frame. The
        // key must end the run in that same step.
        QCOMPARE(Elapsed(), 18 * 60);
        QVERIFY(window.IsCloseRequested());
    }

    void closeBoxDuringTheRunActsLikeClose() {
        TShowGraph window;
        Script script;
        script.Step = [&](int call) {
            if (call == 20) {
                window.close();
            }
        };
        Install(window, script);
        QCOMPARE(window.ShowModal(), 2);
        QCOMPARE(Elapsed(), 18 * 60);
    }

    void closingAfterTheRun_data() {
        QTest::addColumn<bool>("byButton");
        QTest::addColumn<int>("result");
        QTest::newRow("Close button") << true << 1;
        QTest::newRow("close box") << false << 2;
    }

    void closingAfterTheRun() {
        QFETCH(bool, byButton);
        QFETCH(int, result);
        TShowGraph window;
        Script script;
        Install(window, script);
        bool checked = false;
        AfterTheRun(window, script, [&] {
            // Shows that the callback ran. A QVERIFY or QCOMPARE that fails inside the lambda
            // returns only from the lambda, so the test function itself goes on.
            checked = true;
            QVERIFY(Image2(window)->isVisible());
            QVERIFY(!Label1(window)->isVisible());
            QCOMPARE(Label2(window)->text(), QStringLiteral("[1.547]"));
            QCOMPARE(Label4(window)->text(), QStringLiteral("[0.227]"));
            // click() returns nothing and close() returns a bool. The cast to void gives both
            // branches of the conditional the same type.
            byButton ? BitBtn1(window)->click() : void(window.close());
        });
        QCOMPARE(window.ShowModal(), result);
        QVERIFY(checked);
        QCOMPARE(Elapsed(), 72000);
        // The calibration, the frame, 1200 steps of one call each, and the end: 1203 calls.
        QCOMPARE(script.Calls, 1 + 1 + 1200 + 1);
        QVERIFY(!window.isVisible());
        // The tick that Close armed finds the window hidden: nothing happens.
        QTest::qWait(120);
        QVERIFY(!window.isVisible());
    }

    void aSecondShowingStartsAfresh() {
        TShowGraph window;
        Script script;
        Install(window, script);
        AfterTheRun(window, script, [&] { BitBtn1(window)->click(); });
        QCOMPARE(window.ShowModal(), 1);

        Script second;
        bool checked = false;
        second.Step = [&](int call) {
            // Checked in the first processing call, before anything of the new run is drawn, so
            // whatever the first showing left visible or set would be seen here.
            if (call == 1) {
                checked = true;
                QVERIFY(!Image2(window)->isVisible());
                QVERIFY(!Label2(window)->isVisible());
                QVERIFY(!Label3(window)->isVisible());
                QVERIFY(!Label4(window)->isVisible());
                QVERIFY(Label1(window)->isVisible());
                QCOMPARE(Label1(window)->text(), QStringLiteral("Click mouse on screen to pause"));
                QVERIFY(!window.IsPaused());
                QVERIFY(!window.IsCloseRequested());
            } else if (call == 3) {
                BitBtn1(window)->click();
            }
        };
        Install(window, second);
        QCOMPARE(window.ShowModal(), 2);
        QVERIFY(checked);
    }

    void theDrawingIsKeptAndTheCopyCoversTheWindow() {
        TShowGraph window;
        window.showMaximized(); // let the maximised size arrive before the run
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // The window system delivers the new size in its own time, so the macro processes events
        // and tries again until the width has grown. Starting the run earlier could test the
        // surfaces at the size from before.
        QTRY_VERIFY(window.width() > 640);
        Script script;
        Install(window, script);
        AfterTheRun(window, script, [&] { BitBtn1(window)->click(); });
        window.ShowModal();
        const QImage& surface = window.WindowSurface();
        QCOMPARE(surface.pixelColor(80, 300), QColor(Qt::black)); // the concentration axis
        QCOMPARE(window.CopySurface().size(), window.size());
        QCOMPARE(window.CopySurface().pixelColor(80, 300), QColor(Qt::black));
    }

    void scaleErrorIsShownAndTheWindowStaysEmpty() {
        // Replaces the amounts from init() with ones so small that working out the scale ends in a
        // division by zero.
        Enter(1e-18L, 1e-18L, 0, 250);
        TShowGraph window;
        Script script;
        Install(window, script);
        tavrolin::test::ModalWatcher watcher;
        watcher.Ready = [&](QWidget*) { return script.Calls > 0; }; // not while it is first painted
        QCOMPARE(window.ShowModal(), 1);
        QCOMPARE(watcher.Seen.size(), 2);
        QCOMPARE(watcher.Seen[0].Title, QStringLiteral("tavrolin1"));
        QCOMPARE(watcher.Seen[0].Text, QStringLiteral("Floating point division by zero."));
        QCOMPARE(watcher.Seen[1].Title, QStringLiteral("Graph of results"));
        // The concentration axis would be black at this point. The plain grey shows that nothing
        // was drawn after the error.
        QCOMPARE(window.WindowSurface().pixelColor(80, 300), QColor(192, 192, 192));
    }

    void plottingOverflowShowsItsMessageOnceAndKeepsThePlot() {
        Enter(1, 1, 0, 450);
        TShowGraph window;
        Script script;
        Install(window, script);
        tavrolin::test::ModalWatcher watcher;
        watcher.Ready = [&](QWidget*) { return script.Calls > 0; };
        bool labelsHidden = false;
        watcher.Close = [&](QWidget* modal) {
            // The watcher calls this for the message box and later for the graph window. The box
            // is dismissed by its own button, and anything else is taken to be the window, which
            // is closed after the failed run.
            if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                // Read while the message is still open, to show that the final values appear only
                // after it has been answered.
                labelsHidden = !Label2(window)->isVisible() && !Image2(window)->isVisible() &&
                               Label1(window)->isVisible();
                box->buttons().first()->click();
            } else {
                BitBtn1(window)->click();
            }
        };
        window.ShowModal();
        QCOMPARE(watcher.Seen.size(), 2);
        QCOMPARE(watcher.Seen[0].Title, QStringLiteral("Error"));
        QCOMPARE(watcher.Seen[0].Text,
                 QStringLiteral("The concentration and temperature data you have entered cannot "
                                "be plotted as it causes a mathematical overflow error."));
        QCOMPARE(watcher.Seen[0].Buttons, QStringList{QStringLiteral("OK")});
        QVERIFY(labelsHidden);
        // Unlike the scale error, the overflow comes after the axes are drawn, and what was
        // plotted before it must stay.
        QCOMPARE(window.WindowSurface().pixelColor(80, 300), QColor(Qt::black));
    }
};

int main(int argc, char** argv) {
    return tavrolin::test::RunQtTest<GraphWindowTest>(argc, argv);
}

#include "GraphWindowTest.moc"
