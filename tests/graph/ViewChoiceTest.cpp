// SPDX-License-Identifier: GPL-3.0-or-later
// The graph window's views: keys 1, 2, 3 and V and the View menu choose the
// view during a run and after it; the run goes on in it at the same pace,
// the finished plot and its picture are the companion's view, and the
// reading box reads the view's values.
#include "graph/PlotViewChoice.h"
#include "graph/ReadingView.h"
#include "graph/RunResults.h"
#include "graph/TShowGraph.h"
#include "model/Reaction.h"
#include "support/GraphParts.h"
#include "support/QtTestMain.h"
#include "support/ScriptedRun.h"
#include "support/Showing.h"

#include <QAction>
#include <QMenu>
#include <QtTest>

using tavrolin::PlotView;
using tavrolin::TShowGraph;
using tavrolin::test::BitBtn1;
using tavrolin::test::CompanionPicture;
using tavrolin::test::Cursor;
using tavrolin::test::Enter;
using tavrolin::test::Results;
using tavrolin::test::Showing;
using tavrolin::test::Views;

namespace {

const std::vector<std::string> kValues{"1", "1", "0", "350"};

class ViewChoiceTest : public QObject {
    Q_OBJECT

private slots:
    void init() { Enter(1, 1, 0, 350); }

    void aKeyDuringTheRunGoesOnInTheViewAtTheSamePace_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("view");
        QTest::addColumn<int>("at");
        QTest::newRow("2 after the first steps") << int(Qt::Key_2) << int(PlotView::Rates) << 40;
        QTest::newRow("3 in the middle") << int(Qt::Key_3) << int(PlotView::Quotient) << 700;
        QTest::newRow("V near the end") << int(Qt::Key_V) << int(PlotView::Rates) << 1150;
    }

    void aKeyDuringTheRunGoesOnInTheViewAtTheSamePace() {
        QFETCH(int, key);
        QFETCH(int, view);
        QFETCH(int, at);
        const auto chosen = static_cast<PlotView>(view);

        Showing switched;
        switched.Pump.Step = [&](int call) {
            if (call == at) {
                QTest::keyClick(BitBtn1(switched.Window), static_cast<Qt::Key>(key));
            }
        };
        QImage switchedCopy;
        switched.AfterRun = [&] { switchedCopy = switched.Window.CopySurface(); };
        switched.Run();
        QCOMPARE(Views(switched.Window)->View(), chosen);
        QCOMPARE(tavrolin::ReactionState.ElapsedSeconds, 72000);

        Enter(1, 1, 0, 350);
        Showing straight;
        Views(straight.Window)->Choose(chosen);
        QImage straightCopy;
        straight.AfterRun = [&] { straightCopy = straight.Window.CopySurface(); };
        straight.Run();
        QCOMPARE(switched.Pump.Calls, straight.Pump.Calls);
        QVERIFY(!switchedCopy.isNull());
        QCOMPARE(switchedCopy, straightCopy);
    }

    void afterTheRunTheFinishedPlotAndItsPictureTakeTheView() {
        Showing showing;
        QList<PlotView> seen;
        QList<QStringList> boxes;
        showing.AfterRun = [&] {
            TShowGraph& window = showing.Window;
            const qreal ratio = window.devicePixelRatio();
            for (const auto& [key, name] :
                 {std::pair{Qt::Key_2, "rates"}, std::pair{Qt::Key_3, "q"},
                  std::pair{Qt::Key_4, "label"}, std::pair{Qt::Key_5, "molecules"},
                  std::pair{Qt::Key_V, "concentrations"}}) {
                showing.Press(QKeySequence(key));
                seen << Views(window)->View();
                QCOMPARE(Results(window)->Picture(),
                         CompanionPicture(kValues, showing.OuterWidth(), ratio, "design", name));
                // The shown copy is that picture, but for the final values'
                // labels above the plot and the window's edge on its right.
                const QImage picture = Results(window)->Picture();
                const QRect plot(0, qCeil(60 * ratio), picture.width() - qCeil(10 * ratio),
                                 picture.height() - qCeil(60 * ratio));
                QCOMPARE(window.CopySurface().copy(plot), picture.copy(plot));
                showing.Press(QKeySequence(Qt::Key_End));
                boxes << Cursor(window)->Text().split(u'\n');
            }
        };
        showing.Run();
        QCOMPARE(seen, (QList<PlotView>{PlotView::Rates, PlotView::Quotient, PlotView::Label,
                                        PlotView::Molecules, PlotView::Concentrations}));
        QCOMPARE(boxes.size(), 5);
        QCOMPARE(boxes[0], (QStringList{QStringLiteral("20:00 at 350 \u00B0C"),
                                        QStringLiteral("forward 76.6 \u00B5mol/(L\u00B7s)"),
                                        QStringLiteral("reverse 76.6 \u00B5mol/(L\u00B7s)"),
                                        QStringLiteral("forward/reverse 1.00")}));
        QCOMPARE(boxes[1],
                 (QStringList{QStringLiteral("20:00 at 350 \u00B0C"), QStringLiteral("Q = 46.5"),
                              QStringLiteral("K = 46.5"), QStringLiteral("Q/K = 1.00")}));
        QCOMPARE(boxes[2], (QStringList{QStringLiteral("20:00 at 350 \u00B0C"),
                                        QStringLiteral("no iodine labelled yet")}));
        // The molecules view reads its strip of concentrations.
        QCOMPARE(boxes[3].at(1), QStringLiteral("H2 0.227"));
        QCOMPARE(boxes[4].at(1), QStringLiteral("H2 0.227"));
    }

    // The reading cursor takes the molecules view's vessel to the moment it
    // reads, on the shown copy, and back to the end with the last step.
    void theCursorChoosesTheMomentTheVesselShows() {
        Showing showing;
        Views(showing.Window)->Choose(PlotView::Molecules);
        QImage ended;
        QImage atStart;
        QImage atEnd;
        showing.AfterRun = [&] {
            TShowGraph& window = showing.Window;
            ended = window.CopySurface();
            showing.Press(QKeySequence(Qt::Key_Home));
            atStart = window.CopySurface();
            showing.Press(QKeySequence(Qt::Key_End));
            atEnd = window.CopySurface();
        };
        showing.Run();
        QVERIFY(!ended.isNull());
        QVERIFY(atStart != ended);
        QCOMPARE(atEnd, ended);
        // The strip on the left is the same at both moments: only the vessel changed.
        const QRect strip(0, 0, ended.width() / 3, ended.height());
        QCOMPARE(atStart.copy(strip), ended.copy(strip));
    }

    void theViewMenuShowsTheChoiceAndItsKeys() {
        TShowGraph window;
        QMenu* menu = Views(window)->Menu;
        QStringList entries;
        for (const QAction* action : menu->actions()) {
            if (!action->isSeparator()) {
                entries << action->text() + u'\t' + action->shortcut().toString();
            }
        }
        QCOMPARE(entries,
                 (QStringList{QStringLiteral("Concentrations\t1"), QStringLiteral("Rates\t2"),
                              QStringLiteral("Q and K\t3"), QStringLiteral("Labelled Iodine\t4"),
                              QStringLiteral("Molecules\t5"), QStringLiteral("Next View\tV")}));
        QVERIFY(Views(window)->ActionFor(PlotView::Concentrations)->isChecked());
        Views(window)->ActionFor(PlotView::Molecules)->trigger();
        QCOMPARE(Views(window)->View(), PlotView::Molecules);
        QVERIFY(!Views(window)->ActionFor(PlotView::Concentrations)->isChecked());
        Views(window)->Next->trigger();
        QCOMPARE(Views(window)->View(), PlotView::Concentrations);
    }
};

} // namespace

int main(int argc, char** argv) {
    return tavrolin::test::RunQtTest<ViewChoiceTest>(argc, argv);
}

#include "ViewChoiceTest.moc"
