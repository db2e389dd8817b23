// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader finds in the windows: names and roles, the plot's
// description, the news of the run, and the run's values as a table.
#include "graph/AccessiblePlot.h"
#include "graph/PlotViewChoice.h"
#include "graph/RunAnnouncer.h"
#include "graph/RunTableDialog.h"
#include "graph/RunValues.h"
#include "graph/SingleKeys.h"
#include "graph/TShowGraph.h"
#include "model/Reaction.h"
#include "model/RunTable.h"
#include "startup/TStartUP.h"
#include "support/GraphParts.h"
#include "support/QtTestMain.h"
#include "support/ScriptedRun.h"
#include "support/Showing.h"
#include "toolkit/ViewActions.h"

#include <QAccessible>
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QtTest>
#include <cmath>
#include <sstream>

using tavrolin::ReactionState;
using tavrolin::TShowGraph;
using tavrolin::test::Announcer;
using tavrolin::test::BitBtn1;
using tavrolin::test::Enter;
using tavrolin::test::Keys;
using tavrolin::test::Label1;
using tavrolin::test::Label2;
using tavrolin::test::Label3;
using tavrolin::test::Label4;
using tavrolin::test::Plot;
using tavrolin::test::Showing;
using tavrolin::test::Views;

namespace {

// Asks Qt's accessibility interfaces for the roles, names and descriptions a screen reader would
// get, and compares them with the expected wording. Most tests enter starting values, hang hooks
// on a Showing and then call Run: the Step hook acts at numbered calls during the run, and
// AfterRun acts once it is over. What the hooks collect is compared afterwards. The entered state
// is global, and the choice about single keys outlives a window, so a test must leave that choice
// as the next one needs it.
QAccessible::Role RoleOf(QObject* object) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(object);
    return accessible != nullptr ? accessible->role() : QAccessible::NoRole;
}

// The interface is used without a null check, so pass only objects Qt has one for, such as
// widgets.
QString NameOf(QObject* object) {
    return QAccessible::queryAccessibleInterface(object)->text(QAccessible::Name);
}

// The CSV's decimal rows: step -> the h2, i2 and hi cells.
QList<QStringList> CsvRows() {
    // Built from the global ReactionState with no changes, so it matches a shown run only if that
    // run had none and the entries still stand.
    std::istringstream table(tavrolin::RunTableText(tavrolin::Experiment{ReactionState, {}},
                                                    tavrolin::TableValues::Decimal));
    QList<QStringList> rows;
    std::string row;
    // Drops the heading line, so that a row's index in the result is its step.
    std::getline(table, row);
    while (std::getline(table, row)) {
        rows << QString::fromStdString(row).split(u',').mid(2, 3);
    }
    return rows;
}

} // namespace

// Qt Test runs the private slots as tests in the order they are declared, except init, which it
// calls before each of them.
class AccessibilityTest : public QObject {
    Q_OBJECT

private slots:
    // The expected texts are written with decimal points, so the machine's own locale must not
    // decide the format.
    void init() { QLocale::setDefault(QLocale::c()); }

    void theParameterWindowNamesItsBoxesByTheirLabels() {
        TShowGraph graph;
        tavrolin::TStartUP window(graph);
        QCOMPARE(RoleOf(&window), QAccessible::Window);
        QCOMPARE(NameOf(&window),
                 QStringLiteral("Hydrogen - Iodine - Hydrogen Iodide Equilibrium"));
        QCOMPARE(NameOf(window.H2Conc), QStringLiteral("Hydrogen gas starting concentration (M)"));
        QCOMPARE(NameOf(window.I2Conc), QStringLiteral("Iodine gas starting concentration (M)"));
        QCOMPARE(NameOf(window.HIConc),
                 QStringLiteral("Hydrogen Iodide starting concentration (M)"));
        QCOMPARE(NameOf(window.Temp), QStringLiteral("Temperature (deg C )"));
    }

    // The window is a window named by its caption, the plot an image named
    // by its view and described by the run, the final values read with
    // their species and unit; pause, resume and the end are announced.
    void theGraphWindowTellsTheRunToAScreenReader() {
        Enter(1, 1, 0, 350);
        Showing showing;
        TShowGraph& window = showing.Window;
        QStringList news;
        QString descriptionWhilePaused;
        // The same click handler pauses and resumes: call 300 pauses, call 301 resumes. The
        // announcer is read straight after each, since Last gives only the latest news.
        showing.Pump.Step = [&](int call) {
            if (call == 300 || call == 301) {
                window.FormMouseDown();
                news << Announcer(window)->Last();
                if (call == 300) {
                    // Taken now because the description changes once the run is over: while paused
                    // it tells how long the run lasts, not yet where it ends.
                    descriptionWhilePaused = Plot(window)->accessibleDescription();
                }
            }
        };
        // A QCOMPARE that fails inside a hook returns from the hook only, so the test function
        // itself carries on.
        showing.AfterRun = [&] {
            news << Announcer(window)->Last();
            QCOMPARE(RoleOf(&window), QAccessible::Window);
            QCOMPARE(NameOf(&window), QStringLiteral("Graph of results"));
            QCOMPARE(RoleOf(Plot(window)), QAccessible::Graphic);
            QCOMPARE(NameOf(Plot(window)), QStringLiteral("Plot: Concentrations"));
            // The figures hang together: H2 and I2 each lose 0.773 and every pair gives two HI,
            // hence 1.547. Q starts at 0 because there is no HI yet.
            QCOMPARE(Plot(window)->accessibleDescription(),
                     QStringLiteral(
                         "At 350 °C: Q = 0 is below K = 46.5, so the net reaction runs forward. "
                         "H2 falls from 1 to 0.227 mol/L. I2 falls from 1 to 0.227 "
                         "mol/L. HI rises from 0 to 1.547 mol/L. It reaches "
                         "equilibrium (Q within 1 % of K) after 3 h 45 min."));
            QCOMPARE(NameOf(Label4(window)), QStringLiteral("H2 0.227 mol/L"));
            QCOMPARE(NameOf(Label3(window)), QStringLiteral("I2 0.227 mol/L"));
            QCOMPARE(NameOf(Label2(window)), QStringLiteral("HI 1.547 mol/L"));
            // The digit picks the view, and both the plot's name and the news must follow it.
            QTest::keyClick(BitBtn1(window), Qt::Key_3);
            QCOMPARE(NameOf(Plot(window)), QStringLiteral("Plot: Q and K"));
            news << Announcer(window)->Last();
            window.ViewKeys().Projector->trigger();
            news << Announcer(window)->Last();
            // Switched back without recording the news, which is why the list below has an "on"
            // for the colours but both states for the motion.
            window.ViewKeys().Projector->trigger();
            window.ViewKeys().Motion->trigger();
            news << Announcer(window)->Last();
            window.ViewKeys().Motion->trigger();
            news << Announcer(window)->Last();
        };
        showing.Run();
        QVERIFY(showing.RunEnded);
        // The next showing opens with no news of this one.
        QVERIFY(Announcer(window)->Last().isEmpty());
        QVERIFY(!Announcer(window)->isVisible());
        // Entries 0 to 2 are the pause, the resume and the end; the four after them come from the
        // view and the toggles, so they are compared first and then cut off.
        QCOMPARE(news.mid(3),
                 (QStringList{"View: Q and K.", "Projector Colours on.",
                              "Less Motion on: the molecules stand still between their reactions.",
                              "Less Motion off."}));
        news.resize(3);
        QCOMPARE(news.size(), 3);
        // Only the opening is compared, since the time of the pause depends on how far the run had
        // got by call 300.
        QVERIFY2(news[0].startsWith(QStringLiteral("Paused at ")), qPrintable(news[0]));
        QCOMPARE(news[1], QStringLiteral("Resumed"));
        QCOMPARE(news[2], QStringLiteral("The run has ended. H2 0.227 mol/L, I2 0.227 mol/L, "
                                         "HI 1.547 mol/L. K = 46.54, Q = 46.54."));
        QVERIFY(descriptionWhilePaused.startsWith(QStringLiteral("At 350 °C: The run lasts ")));
    }

    // The arrow keys take the focus to the plot, which then speaks the
    // reading; Tab reaches it too, and Space still closes the window.
    void theKeysBringTheReadingToTheFocusedPlot() {
        Enter(1, 1, 0, 350);
        Showing showing;
        TShowGraph& window = showing.Window;
        showing.AfterRun = [&] {
            // QApplication::focusWidget answers for the active window, so the focus checks below
            // mean nothing until this one is active.
            window.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&window));
            // Sent to the button, not the plot, to show that the key moves the focus as well as
            // the reading.
            QTest::keyClick(BitBtn1(window), Qt::Key_Home);
            QCOMPARE(QApplication::focusWidget(), Plot(window));
            QVERIFY(Plot(window)->accessibleName().startsWith(
                QStringLiteral("0:00 at 350 \u00B0C, H2 1.000")));
            // One press is one step, and one step is a minute of the reaction: from 0:00 to 0:01.
            QTest::keyClick(Plot(window), Qt::Key_Right);
            QCOMPARE(window.CursorStep(), 1);
            QVERIFY(
                Announcer(window)->Last().startsWith(QStringLiteral("0:01 at 350 \u00B0C, H2 ")));
            // The plot must let the focus go again, or a keyboard user would be stuck in it.
            QTest::keyClick(Plot(window), Qt::Key_Tab);
            QVERIFY(QApplication::focusWidget() != Plot(window));
        };
        showing.Run();
        QVERIFY(showing.RunEnded);
    }

    // Turned off, the letter and digit keys do nothing, in the window that
    // turned them off and in the next; Pause still pauses.
    void singleKeysCanBeTurnedOffAndStaySo() {
        Enter(1, 1, 0, 350);
        {
            // The block ends this window's life before the next is made, so what the next one
            // finds can't come from a window still open.
            Showing showing;
            TShowGraph& window = showing.Window;
            QVERIFY(Keys(window)->On());
            QString hint;
            showing.Pump.Step = [&](int call) {
                if (call == 100) {
                    // Turns the keys off, then tries one for pausing, two for the view and one for
                    // the table. The hint, read before the Pause key is pressed, still offers to
                    // pause, so P did nothing.
                    Keys(window)->Toggle->trigger();
                    for (const Qt::Key key : {Qt::Key_P, Qt::Key_2, Qt::Key_V, Qt::Key_T}) {
                        QTest::keyClick(BitBtn1(window), key);
                    }
                    hint = Label1(window)->text();
                    QTest::keyClick(BitBtn1(window), Qt::Key_Pause);
                    // The second press resumes, so that the run can reach its end.
                    QTest::keyClick(BitBtn1(window), Qt::Key_Pause);
                }
            };
            QString news;
            showing.AfterRun = [&] { news = Announcer(window)->Last(); };
            showing.Run();
            QCOMPARE(hint, QStringLiteral("Click mouse on screen to pause"));
            // Still the view the run began with, so neither 2 nor V got through.
            QCOMPARE(Views(window)->View(), tavrolin::PlotView::Concentrations);
            QCOMPARE(news.left(6), QStringLiteral("The ru"));
        }
        TShowGraph next;
        QVERIFY(!Keys(next)->On());
        // Turning the keys off takes the shortcut away from the action, rather than ignoring the
        // key when it comes.
        QVERIFY(Views(next)->Next->shortcut().isEmpty());
        // Shows that the shortcut returns, and also leaves the keys on for the next test, which
        // opens the table with T.
        Keys(next)->Toggle->trigger();
        QCOMPARE(Views(next)->Next->shortcut(), QKeySequence(Qt::Key_V));
    }

    // T shows the described plot over a table of every hour and the last
    // step, each value the CSV's.
    void theTableShowsTheHoursToFourFiguresOfTheCsv() {
        Enter(1, 1, 0, 350);
        Showing showing;
        TShowGraph& window = showing.Window;
        QStringList description;
        QList<QStringList> rows;
        QStringList headings;
        // Called for each table opened. The cast is unchecked and relies on T being the only thing
        // in this test that opens a dialog.
        showing.OtherDialog = [&](QDialog& dialog) {
            auto& table = static_cast<tavrolin::RunTableDialog&>(dialog);
            description << table.Description->text();
            QCOMPARE(RoleOf(table.Table), QAccessible::Table);
            // A screen reader says each value with its row's time.
            QAccessibleInterface* cell =
                QAccessible::queryAccessibleInterface(table.Table)->tableInterface()->cellAt(1, 0);
            const auto headers = cell->tableCellInterface()->rowHeaderCells();
            // The name is copied out before the loop below frees the interfaces; after that the
            // list is used only for its size.
            const QString header =
                headers.isEmpty() ? QString() : headers.constFirst()->text(QAccessible::Name);
            // Made for the asking and not kept by the toolkit: the asker's to free.
            for (QAccessibleInterface* made : headers) {
                QAccessible::deleteAccessibleInterface(
                    QAccessible::registerAccessibleInterface(made));
            }
            QCOMPARE(headers.size(), 1);
            QCOMPARE(header, table.Table->verticalHeaderItem(1)->text());
            // Cleared each time, so only the last table's headings remain, whereas rows and
            // description gather those of both tables.
            headings.clear();
            for (int column = 0; column < table.Table->columnCount(); ++column) {
                headings << table.Table->horizontalHeaderItem(column)->text();
            }
            for (int row = 0; row < table.Table->rowCount(); ++row) {
                // The time heads its row.
                QStringList cells{table.Table->verticalHeaderItem(row)->text()};
                for (int column = 0; column < table.Table->columnCount(); ++column) {
                    cells << table.Table->item(row, column)->text();
                }
                rows << cells;
            }
            // Closes the table so that the script can go on.
            dialog.reject();
        };
        showing.Pump.Step = [&](int call) {
            if (call == 200) {
                // If this opened a table, the count of descriptions below would be three, not two.
                QTest::keyClick(BitBtn1(window), Qt::Key_T); // running: nothing to show
                window.FormMouseDown();
                QTest::keyClick(BitBtn1(window), Qt::Key_T); // paused: the steps so far
                window.FormMouseDown();
            }
        };
        showing.AfterRun = [&] { showing.Press(QKeySequence(Qt::Key_T)); };
        showing.Run();
        QCOMPARE(description.size(), 2);
        QCOMPARE(description[1], Plot(window)->accessibleDescription());
        QCOMPARE(headings,
                 (QStringList{"H2 (mol/L)", "I2 (mol/L)", "HI (mol/L)", "Q", "K", "Q/K"}));
        const QList<QStringList> csv = CsvRows();
        // The table shown after the run was added last: hours 0 to 20 make its 21 rows, and those
        // before them belong to the paused table.
        const auto last = rows.mid(rows.size() - 21);
        QCOMPARE(last.size(), 21);
        for (int hour = 0; hour <= 20; ++hour) {
            QCOMPARE(last[hour][0], QStringLiteral("%1:00").arg(hour));
            for (int gas = 0; gas < 3; ++gas) {
                // Four figures of the CSV's ten.
                const double shown = last[hour][gas + 1].toDouble();
                // The CSV has a row for each minute, counted from step 0, so hour 4 is row 240.
                const double exact = csv[hour * 60][gas].toDouble();
                // Rounding to four figures errs by at most half a unit in the last, and relatively
                // most just above a leading 1: 0.0005 in 1.000. The comparison allows equality, so
                // HI's zero at the start passes.
                QVERIFY2(std::abs(shown - exact) <= 5e-4 * std::abs(exact),
                         qPrintable(last[hour][gas + 1] + " for " + csv[hour * 60][gas]));
            }
        }
        QCOMPARE(last[0][4], QStringLiteral("0")); // no HI yet
        // The time is cell 0 and the gases are 1 to 3, so from 4 on come Q, K and Q/K, which is 1
        // at equilibrium.
        QCOMPARE(last[20].mid(4), (QStringList{"46.54", "46.54", "1.000"}));
        // While paused the table ends at the step the run holds after.
        QVERIFY(rows.size() > 21 && rows.size() < 21 + 21);
    }
};

int main(int argc, char** argv) {
    return tavrolin::test::RunQtTest<AccessibilityTest>(argc, argv);
}

#include "AccessibilityTest.moc"
