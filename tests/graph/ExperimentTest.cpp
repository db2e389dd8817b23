// SPDX-License-Identifier: GPL-3.0-or-later
// An experiment in the graph window: once a run has ended whole, Change…
// (or C) asks for a change and runs the next twenty hours in the same
// window; what can be kept is the companion's experiment, to the pixel and
// to the byte; a refused change loses nothing.
#include "graph/ChangeDialog.h"
#include "graph/ComparisonControl.h"
#include "graph/ExperimentControl.h"
#include "graph/RunAnnouncer.h"
#include "graph/RunLogDialog.h"
#include "graph/RunResults.h"
#include "graph/RunTableDialog.h"
#include "graph/RunValues.h"
#include "graph/StepNotice.h"
#include "graph/TShowGraph.h"
#include "model/RunTable.h"
#include "plot/Animation.h"
#include "plot/PlotState.h"
#include "sim/PlotPicture.h"
#include "sim/SimCommand.h"
#include "support/GraphParts.h"
#include "support/QtTestMain.h"
#include "support/ScriptedRun.h"
#include "support/Showing.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QButtonGroup>
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <memory>

using tavrolin::ChangeDialog;
using tavrolin::ChangeKind;
using tavrolin::TShowGraph;
using tavrolin::test::Announcer;
using tavrolin::test::BitBtn1;
using tavrolin::test::Companion;
using tavrolin::test::Comparison;
using tavrolin::test::Enter;
using tavrolin::test::Experiments;
using tavrolin::test::Label1;
using tavrolin::test::Notice;
using tavrolin::test::Results;
using tavrolin::test::Values;

namespace {

// What is typed into the change dialog: the kind, the gas (0 H2, 1 I2,
// 2 HI) and the value's text.
struct Answer {
    ChangeKind Kind;
    int Gas;
    QString Value;
};

// One showing of the graph window driven as a student would: after each run,
// C for the next change while there are changes to ask for, the answers
// typed in turn (a refused one is followed by the next), then AtEnd and
// Close. Error boxes are recorded and closed with Retry.
struct Experimenting {
private:
    std::unique_ptr<TShowGraph> own_;

public:
    Experimenting() : own_(std::make_unique<TShowGraph>()), Window(*own_) {}
    // Another showing of a window shown before.
    explicit Experimenting(TShowGraph& window) : Window(window) {}

    TShowGraph& Window;
    tavrolin::test::Script Pump;
    QList<Answer> Answers;
    int Changes = 0;
    QStringList Boxes;
    QStringList Questions;              // before Close, answered Close
    QList<QStringList> QuestionButtons; // each question's default and escape button
    QList<Qt::Key> KeepOpenKeys;        // the keys that answer the first questions
    QList<bool> ButtonAfterRun;         // whether Change… showed after each run
    QStringList NoticeAfterRun;         // what the below-zero notice said, empty where hidden
    int RunsAgain = 0;                  // F presses at a notice, before any change
    QList<bool> LabelOffered;           // whether each change dialog offered a label
    std::function<void()> AtEnd = [] {};
    std::function<void(QDialog&)> OtherDialog = [](QDialog& dialog) { dialog.reject(); };

    void Run() {
        tavrolin::test::Install(Window, Pump);
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, &Window, [this] { Poll(); });
        poll.start(0);
        act_.setSingleShot(true);
        QObject::connect(&act_, &QTimer::timeout, &Window, [this] { Act(); });
        accept_.setSingleShot(true);
        QObject::connect(&accept_, &QTimer::timeout, &Window, [this] {
            if (answered_ != nullptr) {
                answered_->accept();
            }
        });
        Window.ShowModal();
    }

private:
    void Poll() {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr || !modal->isVisible()) {
            return;
        }
        if (auto* box = qobject_cast<QMessageBox*>(modal);
            box != nullptr && box->objectName() == QStringLiteral("CloseQuestion")) {
            Questions << box->text();
            QuestionButtons << QStringList{box->defaultButton()->objectName(),
                                           box->escapeButton()->objectName()};
            if (KeepOpenKeys.isEmpty()) {
                box->findChild<QAbstractButton*>(QStringLiteral("Close"))->click();
            } else {
                QTest::keyClick(box, KeepOpenKeys.takeFirst());
            }
        } else if (box != nullptr) {
            Boxes << box->text();
            box->defaultButton()->click();
        } else if (auto* dialog = dynamic_cast<ChangeDialog*>(modal)) {
            if (accept_.isActive()) {
                return; // the last answer is still to be taken
            }
            if (seen_ != dialog) {
                seen_ = dialog;
                LabelOffered
                    << dialog->Kind->button(static_cast<int>(ChangeKind::LabelIodine))->isEnabled();
            }
            if (Answers.isEmpty()) {
                dialog->reject();
                return;
            }
            const Answer answer = Answers.takeFirst();
            dialog->Kind->button(static_cast<int>(answer.Kind))->click();
            dialog->Species->button(answer.Gas)->click();
            dialog->Value->setText(answer.Value);
            // Posted: a refusal's box runs a loop of its own, in which this
            // poll must go on.
            answered_ = dialog;
            accept_.start(0);
        } else if (auto* other = qobject_cast<QDialog*>(modal)) {
            OtherDialog(*other);
        } else if (modal == &Window && Results(Window)->Offered() && !acting_) {
            acting_ = true;
            ButtonAfterRun << Experiments(Window)->Button->isVisible();
            NoticeAfterRun << (Notice(Window)->isVisible() ? Notice(Window)->accessibleName()
                                                           : QString());
            act_.start(0);
        }
    }

    // After a run: C for the next change, or the end.
    void Act() {
        if (RunsAgain > 0 && Notice(Window)->isVisible()) {
            --RunsAgain;
            tavrolin::test::PressKey(Window, Qt::Key_F, Qt::NoModifier, false);
            acting_ = false;
        } else if (Changes > 0 && Experiments(Window)->Button->isVisible()) {
            --Changes;
            tavrolin::test::PressKey(Window, Qt::Key_C, Qt::NoModifier, false);
            acting_ = false;
        } else {
            AtEnd();
            BitBtn1(Window)->click();
        }
    }

    QTimer act_;
    QTimer accept_;
    QPointer<ChangeDialog> answered_;
    QPointer<ChangeDialog> seen_;
    bool acting_ = false;
};

QImage CompanionPicture(const QStringList& changes, const std::vector<std::string>& values,
                        int width, qreal ratio, const std::vector<std::string>& options = {}) {
    const QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("companion.png"));
    std::vector<std::string> words = {"--png",   file.toStdString(),
                                      "--width", std::to_string(width),
                                      "--scale", QString::number(ratio).toStdString()};
    for (const QString& change : changes) {
        words.insert(words.end(), {"--change", change.toStdString()});
    }
    words.insert(words.end(), options.begin(), options.end());
    words.emplace_back("--");
    words.insert(words.end(), values.begin(), values.end());
    Companion(words);
    return QImage(file);
}

} // namespace

class ExperimentTest : public QObject {
    Q_OBJECT

private slots:
    // A stray key or the close box loses no experiment: each asks, and Keep
    // Open is the answer of Enter and Esc; a single run closes at once.
    void closingAnExperimentAsksAndKeepOpenIsTheDefault() {
        Enter(1, 1, 0, 350);
        Experimenting showing;
        showing.Changes = 1;
        showing.Answers = {{ChangeKind::Add, 0, QStringLiteral("0.5")}};
        showing.KeepOpenKeys = {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Escape, Qt::Key_Return};
        QList<bool> stillOpen;
        showing.AtEnd = [&] {
            for (const Qt::Key key : {Qt::Key_Escape, Qt::Key_Return}) {
                tavrolin::test::PressKey(showing.Window, key, Qt::NoModifier, false);
                stillOpen << Results(showing.Window)->Offered();
            }
            QTest::keyClick(BitBtn1(showing.Window), Qt::Key_Space); // pressed and let go
            stillOpen << Results(showing.Window)->Offered();
            showing.Window.close(); // the close box
            stillOpen << Results(showing.Window)->Offered();
        };
        showing.Run();
        QCOMPARE(stillOpen, (QList<bool>{true, true, true, true}));
        const QString question = QStringLiteral("Close and discard this experiment of 2 runs?");
        QCOMPARE(showing.Questions, (QStringList(5, question)));
        for (const QStringList& buttons : showing.QuestionButtons) {
            QCOMPARE(buttons, (QStringList{"KeepOpen", "KeepOpen"}));
        }
        QVERIFY(!showing.Window.isVisible());

        Enter(1, 1, 0, 350);
        Experimenting single;
        single.AtEnd = [&] {
            tavrolin::test::PressKey(single.Window, Qt::Key_Escape, Qt::NoModifier, false);
        };
        single.Run();
        QVERIFY(single.Questions.isEmpty());
    }

    // Ctrl+Z after a change gives back the run before it, drawn at once as
    // it ended: its picture, its plot and its table as they were.
    void undoGivesBackTheExperimentBeforeItsLastChange() {
        struct Kept {
            QImage Picture;
            QImage Surface; // the window as it shows
            QList<QStringList> Table;
            QString Description;
            QString H2;
            std::int64_t Elapsed = 0;
        };
        const auto keep = [](Experimenting& showing, Kept& kept) {
            showing.OtherDialog = [&kept](QDialog& dialog) {
                auto& table = static_cast<tavrolin::RunTableDialog&>(dialog);
                kept.Description = table.Description->text();
                for (int row = 0; row < table.Table->rowCount(); ++row) {
                    QStringList cells{table.Table->verticalHeaderItem(row)->text()};
                    for (int column = 0; column < table.Table->columnCount(); ++column) {
                        cells << table.Table->item(row, column)->text();
                    }
                    kept.Table << cells;
                }
                dialog.reject();
            };
            kept.Picture = Results(showing.Window)->Picture();
            kept.Surface = showing.Window.grab().toImage();
            kept.H2 = tavrolin::test::Label4(showing.Window)->text();
            kept.Elapsed = tavrolin::ReactionState.ElapsedSeconds;
            Values(showing.Window)->Show->trigger();
        };

        Enter(1, 1, 0, 350);
        Kept before;
        Experimenting single;
        single.AtEnd = [&] { keep(single, before); };
        single.Run();

        Enter(1, 1, 0, 350);
        Kept undone;
        QString news;
        QList<bool> undoShown;
        Experimenting showing;
        showing.Changes = 1;
        showing.Answers = {{ChangeKind::Add, 0, QStringLiteral("0.5")}};
        int undoRight = 0;
        showing.AtEnd = [&] {
            undoRight = Experiments(showing.Window)->UndoButton->geometry().right() * 100 /
                        showing.Window.ZoomPercent();
            undoShown << Experiments(showing.Window)->UndoButton->isVisible();
            showing.Window.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&showing.Window));
            QTest::keyClick(BitBtn1(showing.Window), Qt::Key_Z, Qt::ControlModifier);
            undoShown << Experiments(showing.Window)->UndoButton->isVisible()
                      << Experiments(showing.Window)->Button->isVisible();
            news = Announcer(showing.Window)->Last();
            keep(showing, undone);
        };
        showing.Run();
        QCOMPARE(showing.ButtonAfterRun, (QList<bool>{true, true}));
        QCOMPARE(undoShown, (QList<bool>{true, false, true}));
        // Clear of the time axis's title, which the plot writes at 287.
        QVERIFY2(undoRight < 287, qPrintable(QString::number(undoRight)));
        QVERIFY(news.startsWith(QStringLiteral("The change H2+0.5 is undone. The run has ended.")));
        // One run again: Close asked nothing.
        QVERIFY(showing.Questions.isEmpty());
        QCOMPARE(undone.Picture, before.Picture);
        QCOMPARE(undone.Surface, before.Surface);
        QCOMPARE(undone.Table, before.Table);
        QCOMPARE(undone.Description, before.Description);
        QCOMPARE(undone.H2, before.H2);
        QCOMPARE(undone.Elapsed, before.Elapsed);
        QVERIFY(!before.Table.isEmpty());
    }

    // Lesson 1: three starts on one plot. K keeps a run; the next showings
    // draw the kept runs behind, as the companion's --compare draws them;
    // Clear Comparison forgets them.
    void keptRunsAreDrawnBehindTheNextAsTheCompanionDrawsThem() {
        TShowGraph window;
        QStringList news;
        const auto keep = [&] {
            window.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&window));
            QTest::keyClick(BitBtn1(window), Qt::Key_K);
            news << Announcer(window)->Last();
        };
        Enter(1, 1, 0, 350);
        Experimenting first(window);
        first.AtEnd = [&] {
            keep();
            keep(); // the same run again
        };
        first.Run();
        Enter(0, 0, 2, 350);
        Experimenting second(window);
        second.AtEnd = [&] { keep(); };
        second.Run();
        Enter(0.5L, 0.5L, 1, 350);
        Experimenting third(window);
        QImage picture;
        QString description;
        third.AtEnd = [&] {
            picture = Results(window)->Picture();
            description = tavrolin::test::Plot(window)->accessibleDescription();
            Comparison(window)->Clear->trigger();
            news << Announcer(window)->Last();
        };
        third.Run();
        QCOMPARE(news,
                 (QStringList{"1 1 0 at 350 °C is kept for comparison (1 of 4); the next runs are "
                              "drawn in front of it.",
                              "1 1 0 at 350 °C is kept already.",
                              "0 0 2 at 350 °C is kept for comparison (2 of 4); the next runs are "
                              "drawn in front of it.",
                              "The comparison is cleared."}));
        picture.setDevicePixelRatio(1);
        QCOMPARE(picture,
                 CompanionPicture({}, {"0.5", "0.5", "1", "350"}, window.frameGeometry().width(),
                                  window.devicePixelRatio(),
                                  {"--compare", "1/1/0/350", "--compare", "0/0/2/350"}));
        // A screen reader hears where the kept runs ended: here all alike.
        QVERIFY2(description.endsWith(
                     "Drawn behind for comparison: 1 1 0 at 350 °C, ending with H2 0.227, I2 "
                     "0.227, HI 1.547 mol/L; 0 0 2 at 350 °C, ending with H2 0.227, I2 0.227, HI "
                     "1.547 mol/L."),
                 qPrintable(description));

        Enter(0.5L, 0.5L, 1, 350);
        Experimenting cleared(window);
        cleared.AtEnd = [&] { picture = Results(window)->Picture(); };
        cleared.Run();
        picture.setDevicePixelRatio(1);
        QCOMPARE(picture,
                 CompanionPicture({}, {"0.5", "0.5", "1", "350"}, window.frameGeometry().width(),
                                  window.devicePixelRatio()));
    }

    // R shows a row for every showing that ran, an experiment closed with
    // its question answered Close among them, each ended as it did.
    void runsShowsEveryShowingThatRan() {
        TShowGraph window;
        Enter(1, 1, 0, 350);
        Experimenting single(window);
        single.Run();
        Enter(0, 0, 2, 350);
        Experimenting experiment(window);
        experiment.Changes = 1;
        experiment.Answers = {{ChangeKind::Add, 0, QStringLiteral("0.5")}};
        experiment.Run();
        QCOMPARE(experiment.Questions.size(), 1);
        Enter(1, 1, 0, 450);
        Experimenting overflowed(window);
        QList<QStringList> rows;
        QStringList headings;
        QString rowHeader;
        bool saves = false;
        overflowed.OtherDialog = [&](QDialog& dialog) {
            auto* log = dynamic_cast<tavrolin::RunLogDialog*>(&dialog);
            QVERIFY(log != nullptr);
            QCOMPARE(QAccessible::queryAccessibleInterface(log->Table)->role(), QAccessible::Table);
            for (int column = 0; column < log->Table->columnCount(); ++column) {
                headings << log->Table->horizontalHeaderItem(column)->text();
            }
            rowHeader = log->Table->verticalHeaderItem(1)->text();
            for (int row = 0; row < log->Table->rowCount(); ++row) {
                QStringList cells;
                for (const int column : {1, 3, 4, 5, 7, 9}) {
                    cells << log->Table->item(row, column)->text();
                }
                rows << cells;
            }
            saves = log->Save->isEnabled();
            dialog.reject();
        };
        overflowed.AtEnd = [&] {
            window.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&window));
            QTest::keyClick(BitBtn1(window), Qt::Key_R);
        };
        overflowed.Run();
        QCOMPARE(headings, (QStringList{"When", "Start", "Steps", "Changes", "H2 (mol/L)",
                                        "I2 (mol/L)", "HI (mol/L)", "K", "Q", "Ended"}));
        QCOMPARE(rowHeader, QStringLiteral("2"));
        QCOMPARE(rows,
                 (QList<QStringList>{
                     {"1 1 0 at 350 °C", "", "0.2267", "0.2267", "46.54", "whole"},
                     {"0 0 2 at 350 °C", "+0.5 H2", "0.6111", "0.1111", "46.54", "whole"},
                     // Where the plot's point left its range, before the step failed.
                     {"1 1 0 at 450 °C", "", "-3.053 × 10⁸", "-3.053 × 10⁸", "26.78", "overflow"},
                 }));
        QVERIFY(saves);
    }

    void experimentOfThreeRunsIsTheCompanions() {
        Enter(1, 1, 0, 350);
        Experimenting showing;
        showing.Changes = 2;
        showing.Answers = {{ChangeKind::Add, 0, QStringLiteral("0.50")},
                           {ChangeKind::Temperature, 0, QStringLiteral("400")}};
        QImage picture;
        QString name;
        showing.AtEnd = [&] {
            picture = Results(showing.Window)->Picture();
            name = Results(showing.Window)->SuggestedName(QStringLiteral("csv"));
        };
        showing.Run();
        QCOMPARE(showing.ButtonAfterRun, (QList<bool>{true, true, true}));
        QVERIFY(showing.Boxes.isEmpty());
        QCOMPARE(name, QStringLiteral("H2 1 I2 1 HI 0 at 350 C, H2+0.5, T=400.csv"));
        picture.setDevicePixelRatio(1);
        QCOMPARE(picture,
                 CompanionPicture({QStringLiteral("H2+0.5"), QStringLiteral("T=400")},
                                  {"1", "1", "0", "350"}, showing.Window.frameGeometry().width(),
                                  showing.Window.devicePixelRatio()));
        // The window's last run is the experiment's: time ran on for 60 hours.
        QCOMPARE(tavrolin::ReactionState.ElapsedSeconds, 3 * 72000);
        QCOMPARE(showing.Window.CursorStep(), -1);
    }

    void refusedChangesKeepTheDialogAndLoseNothing() {
        Enter(1, 1, 0, 350);
        Experimenting showing;
        showing.Changes = 1;
        showing.Answers = {{ChangeKind::Add, 0, QStringLiteral("5")},
                           {ChangeKind::Remove, 1, QStringLiteral("0.5")},
                           {ChangeKind::Temperature, 0, QStringLiteral("0,5")},
                           {ChangeKind::Volume, 0, QStringLiteral("0.1")},
                           {ChangeKind::Volume, 0, QStringLiteral("0.5")}};
        showing.Run();
        QCOMPARE(
            showing.Boxes,
            (QStringList{
                QStringLiteral("The amount of Hydrogen to add must be between 0 and 4"),
                QStringLiteral("Iodine concentration after the change must be between 0 and 4"),
                QStringLiteral("Temperature must be between 250 and 450 degrees C."),
                QStringLiteral("The volume factor must be between 0.25 and 4")}));
        QVERIFY(showing.Answers.isEmpty());
        QCOMPARE(tavrolin::ReactionState.ElapsedSeconds, 2 * 72000);
    }

    void savedDataIsTheCompanionsExperimentTable() {
        Enter(0.5L, 0.5L, 0, 300);
        Experimenting showing;
        showing.Changes = 1;
        showing.Answers = {{ChangeKind::Volume, 0, QStringLiteral("0.5")}};
        showing.Run();
        const std::string table = tavrolin::RunTableText(Experiments(showing.Window)->Current(),
                                                         tavrolin::TableValues::Decimal);
        QCOMPARE(QByteArray::fromStdString(table),
                 Companion({"--change", "V=0.5", "--", "0.5", "0.5", "0", "300"}));
    }

    // Iodine is labelled once: the next dialog shows the kind, not offered;
    // the table saved has the labels, as the companion writes them.
    void iodineIsLabelledOnceAndSavedWithItsLabels() {
        Enter(1, 1, 0, 350);
        Experimenting showing;
        showing.Changes = 2;
        showing.Answers = {{ChangeKind::LabelIodine, 0, QStringLiteral("0.5")},
                           {ChangeKind::Temperature, 0, QStringLiteral("400")}};
        showing.Run();
        QCOMPARE(showing.LabelOffered, (QList<bool>{true, false}));
        const std::string table = tavrolin::RunTableText(Experiments(showing.Window)->Current(),
                                                         tavrolin::TableValues::Decimal);
        QCOMPARE(
            QByteArray::fromStdString(table),
            Companion({"--change", "I*=0.5", "--change", "T=400", "--", "1", "1", "0", "350"}));
    }

    void noChangeAfterAnOverflowOrTheEighthChange() {
        Enter(1, 1, 0, 450);
        Experimenting overflowed;
        overflowed.Changes = 1;
        bool tableOffered = false;
        overflowed.AtEnd = [&] { tableOffered = Values(overflowed.Window)->Show->isEnabled(); };
        overflowed.Run();
        QCOMPARE(overflowed.ButtonAfterRun, QList<bool>{false});
        // After the overflow message: where and why, and the steps that ran
        // are there to read and keep.
        QCOMPARE(overflowed.Boxes.size(), 1);
        QCOMPARE(overflowed.NoticeAfterRun,
                 QStringList{
                     QStringLiteral("Below zero at 0:01: a 60-second step is too long at 450 °C")});
        QVERIFY(tableOffered);

        // After the eighth change Change… stays, disabled, and says why; C
        // says it too.
        Enter(1, 1, 0, 350);
        Experimenting full;
        full.Changes = 9;
        for (int i = 0; i < 9; ++i) {
            full.Answers << Answer{ChangeKind::Temperature, 0, QStringLiteral("350")};
        }
        QStringList told;
        full.AtEnd = [&] {
            const QPushButton* button = Experiments(full.Window)->Button;
            told << (button->isEnabled() ? QStringLiteral("enabled") : QStringLiteral("disabled"))
                 << button->toolTip() << button->accessibleDescription()
                 << Announcer(full.Window)->Last();
        };
        full.Run();
        // Nine runs; after the last, C is pressed and the button seen again.
        QCOMPARE(full.ButtonAfterRun, QList<bool>(10, true));
        QCOMPARE(full.Answers.size(), 1);
        QCOMPARE(tavrolin::ReactionState.ElapsedSeconds, 9 * 72000);
        const QString reason = QStringLiteral("An experiment holds at most 8 changes.");
        QCOMPARE(told, (QStringList{"disabled", reason, reason, reason}));
    }

    void pauseAndCloseWorkInALaterRun() {
        Enter(1, 1, 0, 350);
        Experimenting showing;
        showing.Changes = 1;
        showing.Answers = {{ChangeKind::Volume, 0, QStringLiteral("2")}};
        QString hint;
        QString news;
        int readable = -1;
        // A hundred steps into the second run: a press pauses it, the paused
        // run reads on from the first run's steps, and Close ends it.
        showing.Pump.Step = [&](int) {
            if (hint.isEmpty() && tavrolin::ReactionState.ElapsedSeconds == 72000 + 6000) {
                showing.Window.FormMouseDown();
                hint = Label1(showing.Window)->text();
                news = Announcer(showing.Window)->Last();
                const int x = tavrolin::PlotX(600 * 60, tavrolin::PlotState.PlotWidth, 2);
                QMouseEvent move(QEvent::MouseMove, QPointF(x, 200), QPointF(x, 200), Qt::NoButton,
                                 Qt::NoButton, Qt::NoModifier);
                QApplication::sendEvent(&showing.Window, &move);
                readable = showing.Window.CursorStep();
                BitBtn1(showing.Window)->click();
            }
        };
        showing.Run();
        QCOMPARE(hint, QStringLiteral("Click mouse on screen to resume"));
        QCOMPARE(news, QStringLiteral("Paused at 21:40"));
        QCOMPARE(readable, 600); // the first run, read while the second is paused
        QCOMPARE(tavrolin::ReactionState.ElapsedSeconds, 72000 + 6000);
        QCOMPARE(showing.ButtonAfterRun, QList<bool>{true});
        QVERIFY(!showing.Window.isVisible());
    }

    // 1 1 0 at 350 C raised to 450 C goes below zero in the second minute
    // after the change: the window says so, and F runs the same experiment again with
    // 1-second steps, which stay positive; what is kept is the companion's.
    void belowZeroOffersTheSameExperimentWithOneSecondSteps() {
        Enter(1, 1, 0, 350);
        Experimenting showing;
        showing.Changes = 1;
        showing.RunsAgain = 1;
        showing.Answers = {{ChangeKind::Temperature, 0, QStringLiteral("450")}};
        QString name;
        QImage picture;
        showing.AtEnd = [&] {
            name = Results(showing.Window)->SuggestedName(QStringLiteral("csv"));
            picture = Results(showing.Window)->Picture();
        };
        showing.Run();
        QCOMPARE(showing.NoticeAfterRun,
                 (QStringList{QString(),
                              QStringLiteral("Below zero at 20:02: a 60-second step is too long "
                                             "at 450 °C"),
                              QString()}));
        QCOMPARE(name, QStringLiteral("H2 1 I2 1 HI 0 at 350 C, T=450, 1-second steps.csv"));
        const tavrolin::Experiment& made = Experiments(showing.Window)->Current();
        QCOMPARE(made.Entered.Steps, tavrolin::StepLength::One);
        QCOMPARE(
            QByteArray::fromStdString(tavrolin::RunTableText(made, tavrolin::TableValues::Decimal)),
            Companion({"--steps", "1", "--change", "T=450", "--", "1", "1", "0", "350"}));
        QVERIFY(
            !QByteArray::fromStdString(tavrolin::RunTableText(made, tavrolin::TableValues::Decimal))
                 .contains("negative"));
        picture.setDevicePixelRatio(1);
        QCOMPARE(picture, CompanionPicture({QStringLiteral("T=450")}, {"1", "1", "0", "350"},
                                           showing.Window.frameGeometry().width(),
                                           showing.Window.devicePixelRatio(), {"--steps", "1"}));
    }

    void aNewShowingStartsANewExperiment() {
        Enter(1, 1, 0, 350);
        Experimenting first;
        first.Changes = 1;
        first.Answers = {{ChangeKind::Add, 2, QStringLiteral("1")}};
        first.Run();
        Enter(1, 1, 0, 350);
        Experimenting second;
        second.Run();
        QCOMPARE(Experiments(second.Window)->Current().Changes.size(), std::size_t{0});
    }

    // The program shows one graph window again for each run from the
    // entries: its second showing is the new values' run alone, with
    // nothing left of the first's experiment, notice or readings.
    void aSecondShowingOfTheSameWindowStartsAfresh() {
        Enter(1, 1, 0, 350);
        Experimenting first;
        first.Changes = 1;
        first.Answers = {{ChangeKind::Temperature, 0, QStringLiteral("450")}};
        first.Run();
        QCOMPARE(first.NoticeAfterRun.size(), 2);
        QVERIFY(!first.NoticeAfterRun.back().isEmpty());

        Enter(0.5L, 0.5L, 0, 300);
        Experimenting second(first.Window);
        QImage picture;
        QString name;
        second.AtEnd = [&] {
            picture = Results(second.Window)->Picture();
            name = Results(second.Window)->SuggestedName(QStringLiteral("csv"));
        };
        second.Run();
        QCOMPARE(second.ButtonAfterRun, QList<bool>{true});
        QCOMPARE(second.NoticeAfterRun, QStringList{QString()});
        QCOMPARE(Experiments(second.Window)->Current().Changes.size(), std::size_t{0});
        QCOMPARE(tavrolin::ReactionState.ElapsedSeconds, 72000);
        QCOMPARE(name, QStringLiteral("H2 0.5 I2 0.5 HI 0 at 300 C.csv"));
        picture.setDevicePixelRatio(1);
        QCOMPARE(picture, CompanionPicture({}, {"0.5", "0.5", "0", "300"},
                                           second.Window.frameGeometry().width(),
                                           second.Window.devicePixelRatio()));
    }
};

int main(int argc, char** argv) {
    return tavrolin::test::RunQtTest<ExperimentTest>(argc, argv);
}

#include "ExperimentTest.moc"
