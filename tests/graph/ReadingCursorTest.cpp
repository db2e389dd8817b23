// SPDX-License-Identifier: GPL-3.0-or-later
// The reading cursor over the graph window: the run's own values where the
// mouse or the keys put it, never drawn onto the plot.
#include "graph/AccessiblePlot.h"
#include "graph/ReadingView.h"
#include "graph/TShowGraph.h"
#include "plot/Animation.h"
#include "plot/PlotState.h"
#include "plot/RunReadings.h"
#include "support/GraphParts.h"
#include "support/QtTestMain.h"
#include "support/ScriptedRun.h"
#include "support/Showing.h"

#include <QtTest>

using tavrolin::PlotState;
using tavrolin::PlotX;
using tavrolin::ReactionState;
using tavrolin::TShowGraph;
using tavrolin::test::BitBtn1;
using tavrolin::test::Results;
using tavrolin::test::Cursor;
using tavrolin::test::Enter;
using tavrolin::test::Image2;
using tavrolin::test::Plot;
using tavrolin::test::Showing;

namespace {

// The mouse moved to a window position, over whatever covers it there.
void MoveTo(TShowGraph& window, QPoint position) {
    QWidget* target = Image2(window)->isVisible() ? Image2(window) : &window;
    const QPoint local = target->mapFrom(&window, position);
    QMouseEvent move(QEvent::MouseMove, local, target->mapToGlobal(local), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(target, &move);
}

// The window position of a step's line, halfway down the plot.
QPoint AtStep(int step) {
    return {PlotX(step * 60, PlotState.PlotWidth), 220};
}

void Press(TShowGraph& window, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(BitBtn1(window), key, modifiers);
}

QString Expected(int step, int lastStep) {
    const tavrolin::Reading reading = tavrolin::RunReadings(ReactionState, lastStep).At(step, ".");
    return QString::fromStdString(reading.Time + " at " + reading.Temperature + "\nH2 " +
                                  reading.H2 + "\nI2 " + reading.I2 + "\nHI " + reading.HI +
                                  "\nQ = " + reading.Q);
}

} // namespace

class ReadingCursorTest : public QObject {
    Q_OBJECT

private slots:
    void init() { QLocale::setDefault(QLocale::c()); }

    void theMouseReadsTheRunsValuesAtTheNearestStep() {
        Enter(1, 1, 0, 350);
        Showing showing;
        TShowGraph& window = showing.Window;
        QStringList seen;
        showing.AfterRun = [&] {
            for (const int step : {0, 1, 120, 1200}) {
                if (step == 1) {
                    // On this 700-pixel plot steps 1 and 2 share a pixel:
                    // the keys reach each step.
                    Press(window, Qt::Key_Right);
                } else {
                    MoveTo(window, AtStep(step));
                }
                QCOMPARE(window.CursorStep(), step);
                QVERIFY(Cursor(window)->isVisible());
                QCOMPARE(Cursor(window)->Text(), Expected(step, 1200));
                // The focused plot's name is the reading, for a screen reader.
                QCOMPARE(Plot(window)->accessibleName(),
                         Cursor(window)->Text().replace(u'\n', QStringLiteral(", ")));
            }
            MoveTo(window, {300, 20}); // above the plot
            QCOMPARE(window.CursorStep(), -1);
            QVERIFY(!Cursor(window)->isVisible());
            // Without a reading the plot is named by its view again.
            QCOMPARE(Plot(window)->accessibleName(), QStringLiteral("Plot: Concentrations"));
            QVERIFY(Plot(window)->accessibleDescription().startsWith(
                QStringLiteral("At 350 °C: Q = 0 is below K = 46.5")));
        };
        showing.Run();
        QVERIFY(showing.RunEnded);
    }

    // The cursor is a layer of its own: the plot's surfaces never change,
    // and hiding it leaves the window's picture as it was.
    void hidingTheCursorRestoresThePicture() {
        Enter(0.3, 0.2, 0.1, 250);
        Showing showing;
        TShowGraph& window = showing.Window;
        showing.AfterRun = [&] {
            const QImage copy = window.CopySurface();
            const QImage before = window.grab().toImage();
            MoveTo(window, AtStep(600));
            QVERIFY(window.grab().toImage() != before);
            QCOMPARE(window.CopySurface(), copy);
            MoveTo(window, {40, 200}); // left of the axis
            QCOMPARE(window.grab().toImage(), before);
            QCOMPARE(window.CopySurface(), copy);
        };
        showing.Run();
        QVERIFY(showing.RunEnded);
    }

    // The box the pointer brings up is dismissed by Esc without moving the
    // pointer; the window closes only with the next Esc.
    void escDismissesTheReadingBeforeItCloses() {
        Enter(1, 1, 0, 350);
        Showing showing;
        TShowGraph& window = showing.Window;
        QList<int> steps;
        showing.AfterRun = [&] {
            MoveTo(window, AtStep(600));
            steps << window.CursorStep();
            Press(window, Qt::Key_Escape);
            steps << window.CursorStep();
            // Still open: the results are still offered to the next press.
            steps << (Results(window)->Offered() ? 1 : 0);
        };
        showing.Run();
        QCOMPARE(steps, (QList<int>{600, -1, 1}));
    }

    void keysMoveTheCursorStepByStep() {
        Enter(1, 1, 0, 350);
        Showing showing;
        TShowGraph& window = showing.Window;
        QList<int> steps;
        showing.AfterRun = [&] {
            Press(window, Qt::Key_Left); // from the last step
            steps << window.CursorStep();
            Press(window, Qt::Key_Left);
            steps << window.CursorStep();
            Press(window, Qt::Key_Left, Qt::ShiftModifier);
            steps << window.CursorStep();
            Press(window, Qt::Key_Right, Qt::ShiftModifier);
            Press(window, Qt::Key_Right, Qt::ShiftModifier);
            steps << window.CursorStep();
            Press(window, Qt::Key_Home);
            steps << window.CursorStep();
            Press(window, Qt::Key_Left);
            steps << window.CursorStep();
            Press(window, Qt::Key_Right);
            steps << window.CursorStep();
            Press(window, Qt::Key_End);
            steps << window.CursorStep();
            QCOMPARE(Cursor(window)->Text(), Expected(1200, 1200));
        };
        showing.Run();
        QCOMPARE(steps, (QList<int>{1200, 1199, 1189, 1200, 0, 0, 1, 1200}));
    }

    // While paused the cursor reads up to the step the run holds after;
    // resuming hides it. The keys show it without the mouse.
    void aPausedRunIsReadUpToItsStep() {
        Enter(1, 1, 0, 350);
        Showing showing;
        TShowGraph& window = showing.Window;
        int heldAt = -1;
        QList<int> steps;
        showing.Pump.Step = [&](int call) {
            if (call == 300) {
                window.FormMouseDown(); // pause
                heldAt = ReactionState.ElapsedSeconds / 60;
                Press(window, Qt::Key_End);
                steps << window.CursorStep();
                Press(window, Qt::Key_Home);
                steps << window.CursorStep();
                MoveTo(window, AtStep(1200)); // beyond the plotted steps
                steps << window.CursorStep();
                MoveTo(window, AtStep(10));
                steps << window.CursorStep();
                QCOMPARE(Cursor(window)->Text(), Expected(10, heldAt));
                Press(window, Qt::Key_Right);
                steps << window.CursorStep();
                window.FormMouseDown(); // resume
                steps << window.CursorStep();
            }
        };
        showing.Run();
        QVERIFY(heldAt > 10);
        QCOMPARE(steps, (QList<int>{heldAt, 0, heldAt, 10, 11, -1}));
    }

    // After the overflow message the cursor stops at the last plotted step.
    void afterAnOverflowTheCursorStopsAtTheLastPlottedStep() {
        Enter(0, 0, 2, 450);
        Showing showing;
        TShowGraph& window = showing.Window;
        int failedAt = -1;
        QList<int> steps;
        showing.AfterRun = [&] {
            failedAt = ReactionState.ElapsedSeconds / 60;
            MoveTo(window, AtStep(1200));
            steps << window.CursorStep();
            Press(window, Qt::Key_End);
            steps << window.CursorStep();
            QCOMPARE(Cursor(window)->Text(), Expected(failedAt - 1, failedAt - 1));
        };
        showing.Run();
        QCOMPARE(showing.Watcher.Seen.size(), 2); // the window and the overflow box
        QVERIFY(failedAt > 1);
        QCOMPARE(steps, (QList<int>{failedAt - 1, failedAt - 1}));
    }
};

int main(int argc, char** argv) {
    return tavrolin::test::RunQtTest<ReadingCursorTest>(argc, argv);
}

#include "ReadingCursorTest.moc"
