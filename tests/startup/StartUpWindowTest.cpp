// SPDX-License-Identifier: GPL-3.0-or-later
#include "graph/TShowGraph.h"
#include "model/Reaction.h"
#include "startup/TStartUP.h"
#include "support/ByteText.h"
#include "support/ModalWatcher.h"
#include "support/QtTestMain.h"
#include "toolkit/UserSettings.h"

#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QtTest>

using tavrolin::ReactionState;
using tavrolin::TShowGraph;
using tavrolin::TStartUP;
using tavrolin::test::ModalWatcher;

class StartUpWindowTest : public QObject {
    Q_OBJECT

private:
    void TypeAll(TStartUP& window, const QStringList& texts) {
        window.H2Conc->setText(texts[0]);
        window.I2Conc->setText(texts[1]);
        window.HIConc->setText(texts[2]);
        window.Temp->setText(texts[3]);
    }

    std::unique_ptr<TShowGraph> graph_;
    std::unique_ptr<TStartUP> window_;

private slots:
    void init() {
        graph_ = std::make_unique<TShowGraph>();
        window_ = std::make_unique<TStartUP>(*graph_);
        window_->show();
        QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    }

    void cleanup() {
        window_.reset();
        graph_.reset();
    }

    void firstActivationPutsTheCaretInHydrogen() {
        QCOMPARE(QApplication::focusWidget(), window_->H2Conc);
        QCOMPARE(window_->windowTitle(),
                 QStringLiteral("Hydrogen - Iodine - Hydrogen Iodide Equilibrium"));
        QCOMPARE(window_->size(), QSize(440, 219));
    }

    // The zoom keys grow the whole window in proportion; Ctrl+0 puts every
    // control back as it was. The graph window follows the same choice.
    void zoomKeysGrowTheWindowInProportion() {
        const QList<QWidget*> controls = window_->findChildren<QWidget*>();
        QList<QRect> geometries;
        QList<QFont> fonts;
        for (const QWidget* control : controls) {
            geometries << control->geometry();
            fonts << control->font();
        }
        QTest::keyClick(window_->H2Conc, Qt::Key_Equal, Qt::ControlModifier);
        QCOMPARE(window_->ZoomPercent(), 125);
        QCOMPARE(window_->size(), QSize(550, 274));
        QCOMPARE(window_->H2Conc->geometry(), QRect(383, 10, 151, 26));
        QCOMPARE(window_->H2ConcLabel->font().pixelSize(), 14);
        QCOMPARE(window_->BitBtn1->iconSize(), QSize(23, 23));
        QCOMPARE(window_->H2ConcLabel->geometry().right() < window_->H2Conc->x(), true);
        // The default screen is 800 pixels wide: more would leave the graph
        // window fewer than 640 plot pixels.
        QTest::keyClick(window_->H2Conc, Qt::Key_Plus, Qt::ControlModifier);
        QCOMPARE(window_->ZoomPercent(), 125);
        QCOMPARE(graph_->View().Zoom().Percent, 150);
        QTest::keyClick(window_->H2Conc, Qt::Key_Minus, Qt::ControlModifier);
        QTest::keyClick(window_->H2Conc, Qt::Key_Minus, Qt::ControlModifier);
        QCOMPARE(window_->ZoomPercent(), 100);
        QTest::keyClick(window_->H2Conc, Qt::Key_9, Qt::ControlModifier);
        QVERIFY(graph_->View().Zoom().Fit);
        QTest::keyClick(window_->H2Conc, Qt::Key_0, Qt::ControlModifier);
        QCOMPARE(window_->size(), QSize(440, 219));
        for (qsizetype i = 0; i < controls.size(); ++i) {
            QCOMPARE(controls[i]->geometry(), geometries[i]);
            QCOMPARE(controls[i]->font(), fonts[i]);
        }
        // The colours are the graph window's; this window keeps its own.
        const QPalette before = window_->palette();
        QTest::keyClick(window_->H2Conc, Qt::Key_H, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(graph_->View().Scheme(), tavrolin::ColourScheme::Projector);
        QCOMPARE(window_->palette(), before);
        QCOMPARE(window_->H2Conc->text(), QString()); // no key reached the box
    }

    void enterInAnEditBox_data() {
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QString>("title");   // empty: no box
        QTest::addColumn<QString>("message"); // for a box
        QTest::addColumn<QString>("focus");   // objectName of the focus afterwards
        QTest::addColumn<bool>("graphShown");

        const QString h2 = "Hydrogen concentration must be between 1 and 0.0";
        const QString i2 = "Iodine concentration must be between 1 and 0.0";
        const QString hi = "Hydrogen Iodide concentration must be between 2 and 0.0";
        const QString presence = "If you have no Hydrogen Iodide then you must have both "
                                 "Hydrogen and Iodine present";
        const QString temp = "Temperature must be between 250 and 450 degrees C.";
        const QString overflow = "Floating point overflow.";
        auto row = [](const char* name, const QStringList& texts, const QString& title,
                      const QString& message, const QString& focus, bool graph) {
            QTest::newRow(name) << texts << title << message << focus << graph;
        };
        row("all empty", {"", "", "", ""}, "Error", h2, "H2Conc", false);
        row("trailing space", {"0.5 ", "0.5", "0", "300"}, "Error", h2, "H2Conc", false);
        row("iodine above one", {"1", "1.5", "0", "300"}, "Error", i2, "I2Conc", false);
        row("HI lone sign", {"1", "1", "+", "300"}, "Error", hi, "HIConc", false);
        row("no iodine focuses hydrogen", {"0.5", "0", "0", "300"}, "Error", presence, "H2Conc",
            false);
        row("too small is zero", {"1e-40", "0.5", "0", "300"}, "Error", presence, "H2Conc", false);
        row("presence before temperature", {"0", "0", "0", "abc"}, "Error", presence, "H2Conc",
            false);
        row("unreadable hydrogen first", {"x", "9", "9", "9"}, "Error", h2, "H2Conc", false);
        row("temperature too hot", {"1", "1", "0", "451"}, "Error", temp, "Temp", false);
        row("inclusive bounds", {"1", "1", "2", "250"}, "", "", "Temp", true);
        row("HI alone", {"0", "0", "0.1", "450"}, "", "", "Temp", true);
        row("hydrogen overflow", {"1e40", "1", "0", "300"}, "tavrolin1", overflow, "Temp", false);
        row("negative overflow", {"-1e40", "1", "0", "300"}, "tavrolin1", overflow, "Temp", false);
        row("temperature overflow", {"1", "1", "0", "1e40"}, "tavrolin1", overflow, "Temp", false);
    }

    void enterInAnEditBox() {
        QFETCH(QStringList, texts);
        QFETCH(QString, title);
        QFETCH(QString, message);
        QFETCH(QString, focus);
        QFETCH(bool, graphShown);

        TypeAll(*window_, texts);
        window_->Temp->setFocus();
        ModalWatcher watcher;
        QTest::keyClick(window_->Temp, Qt::Key_Return);

        QCOMPARE(watcher.Seen.size(), 1);
        const auto& seen = watcher.Seen.first();
        if (graphShown) {
            QCOMPARE(seen.Title, QStringLiteral("Graph of results"));
        } else {
            QCOMPARE(seen.Title, title);
            QCOMPARE(seen.Text, message);
            QCOMPARE(seen.FocusBefore, focus); // moved before the box came up
            const QString button = title == "Error" ? "&Retry" : "OK";
            QCOMPARE(seen.Buttons, QStringList{button});
        }
        QTRY_VERIFY(window_->isActiveWindow());
        QCOMPARE(QApplication::focusWidget()->objectName(), focus);
        QCOMPARE(QStringList({window_->H2Conc->text(), window_->I2Conc->text(),
                              window_->HIConc->text(), window_->Temp->text()}),
                 texts);
    }

    void acceptedInputsAreStoredInKelvin() {
        TypeAll(*window_, {"1", "0.5", "2", "450"});
        ModalWatcher watcher;
        QTest::mouseClick(window_->BitBtn1, Qt::LeftButton);
        QCOMPARE(watcher.Seen.size(), 1);
        QCOMPARE(tavrolin::test::Hex(ReactionState.TempKelvin),
                 tavrolin::test::Hex(tavrolin::test::Stored(723.0L)));
        QCOMPARE(tavrolin::test::Hex(ReactionState.I2Initial),
                 tavrolin::test::Hex(tavrolin::test::Stored(0.5L)));
    }

    void clickedRefusalSelectsTheWholeText() {
        TypeAll(*window_, {"1", "1", "0", "abc"});
        ModalWatcher watcher;
        QTest::mouseClick(window_->BitBtn1, Qt::LeftButton);
        QCOMPARE(watcher.Seen.size(), 1);
        QTRY_COMPARE(QApplication::focusWidget(), window_->Temp);
        QCOMPARE(window_->Temp->selectedText(), QStringLiteral("abc"));
    }

    void enterRefusalKeepsCaretAndSelection() {
        TypeAll(*window_, {"abc", "1", "0", "300"});
        window_->H2Conc->setFocus();
        window_->H2Conc->deselect();
        window_->H2Conc->setCursorPosition(1);
        ModalWatcher watcher;
        QTest::keyClick(window_->H2Conc, Qt::Key_Return);
        QCOMPARE(watcher.Seen.size(), 1);
        QTRY_COMPARE(QApplication::focusWidget(), window_->H2Conc);
        QVERIFY(!window_->H2Conc->hasSelectedText());
        QCOMPARE(window_->H2Conc->cursorPosition(), 1);
    }

    void overflowByClickLeavesTheFocusOnTheButton() {
        TypeAll(*window_, {"1e40", "1", "0", "300"});
        window_->BitBtn1->setFocus();
        ModalWatcher watcher;
        QTest::keyClick(window_->BitBtn1, Qt::Key_Space);
        QCOMPARE(watcher.Seen.size(), 1);
        QCOMPARE(watcher.Seen.first().Title, QStringLiteral("tavrolin1"));
        QTRY_COMPARE(QApplication::focusWidget(), window_->BitBtn1);
    }

    void showGraphAgainStartsFromTheSameTexts() {
        TypeAll(*window_, {"0.5", "0.5", "0", "350"});
        ModalWatcher watcher;
        QTest::mouseClick(window_->BitBtn1, Qt::LeftButton);
        const auto first = ReactionState;
        QTest::mouseClick(window_->BitBtn1, Qt::LeftButton);
        QCOMPARE(watcher.Seen.size(), 2);
        QCOMPARE(watcher.Seen[1].Title, QStringLiteral("Graph of results"));
        QVERIFY(ReactionState.H2Initial == first.H2Initial);
        QVERIFY(ReactionState.TempKelvin == first.TempKelvin);
        QVERIFY(!graph_->isVisible());
    }

    void escapeDoesNothingAndCloseCloses() {
        QTest::keyClick(window_->H2Conc, Qt::Key_Escape);
        QVERIFY(window_->isVisible());
        QTest::mouseClick(window_->BitBtn2, Qt::LeftButton);
        QVERIFY(!window_->isVisible());
    }

    void enterOnTheFocusedCloseButtonPressesIt() {
        window_->BitBtn2->setFocus();
        QTest::keyClick(window_->BitBtn2, Qt::Key_Return);
        QVERIFY(!window_->isVisible());
    }

    void tabOrderCyclesThroughButtonsAndBoxes() {
        window_->BitBtn1->setFocus();
        const QList<QWidget*> expected = {window_->BitBtn2, window_->H2Conc, window_->I2Conc,
                                          window_->HIConc,  window_->Temp,   window_->BitBtn1};
        for (QWidget* next : expected) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), next);
        }
    }

    // The entries of the menu that the keys open, closed again; none when no
    // menu opens.
    static QStringList MenuOpenedBy(const std::function<void()>& keys) {
        QStringList entries;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&entries, &poll] {
            for (QWidget* widget : QApplication::topLevelWidgets()) {
                auto* menu = qobject_cast<QMenu*>(widget);
                if (menu == nullptr || !menu->isVisible()) {
                    continue;
                }
                for (const QAction* action : menu->actions()) {
                    if (!action->isSeparator()) {
                        entries << action->text();
                    }
                }
                menu->close();
                poll.stop();
            }
        });
        poll.start(10);
        keys(); // returns once the menu, which blocks, has been closed
        return entries;
    }

    // Shift+F10 and the Menu key open the window's menu from a box; its Steps
    // choice is kept and taken by the next Show Graph.
    void theStepsAreChosenInTheMenuAndKept() {
        QCOMPARE(tavrolin::KeptStepLength(), tavrolin::StepLength::Sixty);
        window_->H2Conc->setFocus();
        for (const QKeyCombination keys : {QKeyCombination(Qt::ShiftModifier, Qt::Key_F10),
                                           QKeyCombination(Qt::NoModifier, Qt::Key_Menu)}) {
            const QStringList entries = MenuOpenedBy([this, keys] {
                QTest::keyClick(window_->H2Conc, keys.key(), keys.keyboardModifiers());
            });
            QVERIFY2(entries.contains(QStringLiteral("&Steps")), qPrintable(entries.join(u'|')));
        }
        auto* steps = window_->findChild<QMenu*>(QStringLiteral("StepLengthMenu"));
        QVERIFY(steps != nullptr);
        const QList<QAction*> choices = steps->actions();
        QCOMPARE(choices.size(), 2);
        QCOMPARE(choices.at(0)->text(), QStringLiteral("60-second steps (as designed)"));
        QVERIFY(choices.at(0)->isChecked());
        choices.at(1)->trigger();
        QCOMPARE(tavrolin::KeptStepLength(), tavrolin::StepLength::One);

        TypeAll(*window_, {"1", "1", "0", "440"});
        ModalWatcher watcher;
        QTest::mouseClick(window_->BitBtn1, Qt::LeftButton);
        QCOMPARE(watcher.Seen.size(), 1);
        QCOMPARE(ReactionState.Steps, tavrolin::StepLength::One);
        tavrolin::KeepStepLength(tavrolin::StepLength::Sixty);
    }

    void tabIntoABoxSelectsItsText() {
        window_->I2Conc->setText(QStringLiteral("0.25"));
        window_->H2Conc->setFocus();
        QTest::keyClick(window_->H2Conc, Qt::Key_Tab);
        QCOMPARE(window_->I2Conc->selectedText(), QStringLiteral("0.25"));
    }
};

int main(int argc, char** argv) {
    return tavrolin::test::RunQtTest<StartUpWindowTest>(argc, argv);
}

#include "StartUpWindowTest.moc"
