// SPDX-License-Identifier: GPL-3.0-or-later
// The windows in another language: chosen from the menu and kept, every text
// put in again at once, a run that goes on in it at its own pace, and the
// decimal comma read where the language writes one.
#include "toolkit/Language.h"

#include "graph/AccessiblePlot.h"
#include "graph/TShowGraph.h"
#include "startup/TStartUP.h"
#include "support/GraphParts.h"
#include "support/LanguageChange.h"
#include "support/ModalWatcher.h"
#include "support/QtTestMain.h"
#include "support/Showing.h"
#include "toolkit/LanguageMenu.h"
#include "toolkit/UserSettings.h"
#include "toolkit/ViewActions.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

using tavrolin::TShowGraph;
using tavrolin::TStartUP;
using tavrolin::UseLanguage;
using tavrolin::test::BitBtn1;
using tavrolin::test::DeliverLanguageChange;
using tavrolin::test::Enter;
using tavrolin::test::Experiments;
using tavrolin::test::Label1;
using tavrolin::test::Label2;
using tavrolin::test::Label4;
using tavrolin::test::Languages;
using tavrolin::test::ModalWatcher;
using tavrolin::test::Plot;
using tavrolin::test::Showing;

namespace {

// Switches the application's language while windows are alive and checks that texts, layout,
// number entry and a running plot follow. Tests change language through Speak, which sets it with
// UseLanguage and then has the change delivered, so that widgets can be read on the very next
// line; the menu test triggers the menu's own action instead. The language is shared by the whole
// process, so init puts English back before each test. The run tests also share ReactionState,
// which Enter fills before a Showing plays the run and calls the test's hooks during and after it.
void Speak(const QString& code) {
    UseLanguage(code);
    DeliverLanguageChange();
}

// Qt Test runs the private slots as tests, except init, which it calls itself, and slots ending in
// _data, which supply the rows for the test of the same name.
class LanguageTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this before each test and again before each data row, so a language left
    // behind by one, such as the German of the last test, does not reach the next.
    void init() { Speak(QStringLiteral("en")); }

    void theSystemsLanguageIsTheNearestShipped_data() {
        // A column's name and type must match the QFETCH that reads it. The plain string literals
        // streamed into the rows are stored as QString, so they fit the QString columns.
        QTest::addColumn<QStringList>("preferred");
        QTest::addColumn<QString>("spoken");
        QTest::newRow("a region of a shipped language") << QStringList{"de-AT"} << "de";
        QTest::newRow("Portugal's Portuguese") << QStringList{"pt-PT"} << "pt_BR";
        QTest::newRow("Chinese by script") << QStringList{"zh-Hans-CN"} << "zh_CN";
        QTest::newRow("the first shipped of several") << QStringList{"sv-SE", "fr-CA"} << "fr";
        QTest::newRow("none shipped") << QStringList{"ja-JP"} << "en";
        // Order decides: en-GB is already served by English, so the shipped German after it is not
        // taken. In the row with sv-SE the first entry has no match, and the search moves on to
        // fr-CA.
        QTest::newRow("English before a shipped one") << QStringList{"en-GB", "de"} << "en";
    }

    void theSystemsLanguageIsTheNearestShipped() {
        QFETCH(QStringList, preferred);
        QFETCH(QString, spoken);
        QCOMPARE(tavrolin::SystemLanguage(preferred), spoken);
    }

    void everyCatalogueIsBuiltInAndNamedInItsOwnLanguage() {
        QStringList names;
        for (const tavrolin::Language& language : tavrolin::Languages()) {
            names << language.Code + u'=' + language.Name;
        }
        QVERIFY(names.contains(QStringLiteral("en=English")));
        QVERIFY(names.contains(QStringLiteral("de=Deutsch")));
        QVERIFY(names.contains(QStringLiteral("pt_BR=Português (Brasil)")));
        // Adding or dropping a language must change this number; the checks above would not notice
        // either.
        QCOMPARE(names.size(), 10);
    }

    // Close, Change… and Undo stand in a row in every language, clear of
    // the time axis's title, which the plot writes at 287.
    void theButtonRowFitsBeforeTheTimeTitleInEveryLanguage() {
        TShowGraph graph;
        for (const tavrolin::Language& language : tavrolin::Languages()) {
            Speak(language.Code);
            // Turns actual pixels back into design pixels, in which the 287 of the time title is
            // given. At a zoom of 150 percent, a left edge at 30 becomes 30 x 100 / 150 = 20. The
            // geometry is read at the call, so it must follow Speak, which may give the buttons
            // new widths.
            const auto designed = [&graph](const QWidget* button) {
                const QRect place = button->geometry();
                return std::pair{place.left() * 100 / graph.ZoomPercent(),
                                 place.right() * 100 / graph.ZoomPercent()};
            };
            const auto close = designed(BitBtn1(graph));
            const auto change = designed(Experiments(graph)->Button);
            const auto undo = designed(Experiments(graph)->UndoButton);
            // right() is the last pixel a button occupies, so a strict < means that neighbours do
            // not share even one column.
            QVERIFY2(close.second < change.first && change.second < undo.first && undo.second < 287,
                     qPrintable(language.Code + u' ' + QString::number(undo.second)));
        }
    }

    // The pause hint stands right of Close where it ends before the time
    // axis's title (English), else at the top right, past the equation
    // (German's longer words): in no language over the title or Close.
    void thePauseHintCoversNeitherTheTimeTitleNorClose() {
        TShowGraph graph;
        // A fixed size gives the hint's right edge a known limit, the 1280 tested below.
        graph.resize(1280, 600);
        graph.show();
        for (const tavrolin::Language& language : tavrolin::Languages()) {
            Speak(language.Code);
            const QRect hint = Label1(graph)->geometry();
            // The two permitted places: in the button row at y = 436, ending before the title, or
            // at the top at y = 12, starting at 560 or later and still inside the window.
            const bool row = hint.top() == 436 && hint.right() < 287;
            const bool aside = hint.top() == 12 && hint.left() >= 560 && hint.right() < 1280;
            QVERIFY2((row || aside) && !hint.intersects(BitBtn1(graph)->geometry()),
                     qPrintable(language.Code + u' ' + QString::number(hint.left()) + u' ' +
                                QString::number(hint.right())));
            // English and German pin one place each. Without them the loop would also pass if the
            // hint went to the same place in every language.
            if (language.Code == u"en") {
                QVERIFY(row);
            }
            if (language.Code == u"de") {
                QVERIFY(aside);
            }
        }
    }

    void bothWindowsSpeakTheChosenLanguageAtOnce() {
        // Both windows are built while English is in use and changed afterwards, so the checks
        // prove that living widgets get new texts, not merely that new windows start out
        // translated. The graph comes first because the start window is constructed with it.
        TShowGraph graph;
        TStartUP window(graph);
        window.show();
        Speak(QStringLiteral("de"));
        QCOMPARE(window.windowTitle(),
                 QStringLiteral("Gleichgewicht Wasserstoff – Iod – Iodwasserstoff"));
        QCOMPARE(window.BitBtn1->text(), QStringLiteral("Diagramm zeigen"));
        QCOMPARE(window.H2Conc->accessibleName(),
                 QStringLiteral("Anfangskonzentration Wasserstoff (M)"));
        // A label sizes itself to its new text.
        QCOMPARE(window.H2ConcLabel->width(), window.H2ConcLabel->sizeHint().width());
        QCOMPARE(graph.windowTitle(), QStringLiteral("Diagramm der Ergebnisse"));
        QCOMPARE(BitBtn1(graph)->text(), QStringLiteral("Schließen"));
        QCOMPARE(Label1(graph)->text(),
                 QStringLiteral("Zum Anhalten mit der Maus auf den Bildschirm klicken"));
        QCOMPARE(graph.ViewKeys().ZoomIn->text(), QStringLiteral("Vergrößern"));
        QCOMPARE(Languages(graph)->title(), QStringLiteral("Sprache"));
        QCOMPARE(tavrolin::ShownDecimalSeparator(), std::string(","));

        Speak(QStringLiteral("ar"));
        // The direction belongs to the whole application, not to a window, so the return to
        // English below must also turn it back to left to right.
        QCOMPARE(QGuiApplication::layoutDirection(), Qt::RightToLeft);
        QCOMPARE(window.BitBtn2->text(), QStringLiteral("إغلاق"));
        // Arabic schools' separator is neither the point nor the comma: the
        // point stands in for it.
        QCOMPARE(tavrolin::ShownDecimalSeparator(), std::string("."));

        Speak(QStringLiteral("en"));
        QCOMPARE(QGuiApplication::layoutDirection(), Qt::LeftToRight);
        QCOMPARE(window.BitBtn1->text(), QStringLiteral("Show Graph"));
        QCOMPARE(graph.windowTitle(), QStringLiteral("Graph of results"));
    }

    void theMenusChoiceIsKeptAndSpoken() {
        TShowGraph graph;
        // These pointers are used again after the language has changed, so the menu must keep its
        // action objects through a change rather than build new ones.
        const QList<QAction*> actions = Languages(graph)->actions();
        // Looks the entry up by the code stored in its data, which does not depend on the language
        // the menu is shown in.
        const auto german = std::find_if(actions.begin(), actions.end(), [](QAction* action) {
            return action->data().toString() == QStringLiteral("de");
        });
        // Must come before the iterator is dereferenced; QVERIFY leaves the test when it fails.
        QVERIFY(german != actions.end());
        (*german)->trigger();
        // The menu's action bypasses Speak, so the change has to be delivered here before the
        // button's text is read.
        DeliverLanguageChange();
        QCOMPARE(tavrolin::KeptLanguage(), QStringLiteral("de"));
        QCOMPARE(tavrolin::LanguageInUse(), QStringLiteral("de"));
        QCOMPARE(BitBtn1(graph)->text(), QStringLiteral("Schließen"));
        // The first entry follows the system again.
        actions.first()->trigger();
        QCOMPARE(tavrolin::KeptLanguage(), QString());
        QCOMPARE(tavrolin::ChosenLanguage(), QString());
    }

    void keyNamesInTitlesAreTheKeyboardsOwn_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("shown");
        QTest::newRow("English") << "en"
                                 << "Ctrl+Shift+S"
                                 << "Title (Ctrl+Shift+S)";
        QTest::newRow("German modifiers") << "de"
                                          << "Ctrl+Shift+S"
                                          << "Title (Strg+Umschalt+S)";
        // Each name in a comma-separated list is translated by itself, whereas in a combination
        // such as Ctrl+Shift+S the modifiers change and the letter stays.
        QTest::newRow("French list") << "fr"
                                     << "Enter, Esc, Space"
                                     << "Title (Entrée, Échap, Espace)";
        QTest::newRow("a letter stays") << "fr"
                                        << "C"
                                        << "Title (C)";
    }

    void keyNamesInTitlesAreTheKeyboardsOwn() {
        QFETCH(QString, language);
        QFETCH(QString, keys);
        QFETCH(QString, shown);
        Speak(language);
        // The title is passed in ready to show and comes back unchanged; only the keys in the
        // brackets follow the language.
        QCOMPARE(tavrolin::WithKeys(QStringLiteral("Title"), keys), shown);
    }

    void theCommaIsReadOnlyWhereTheLanguageWritesIt_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("hydrogen");
        QTest::addColumn<QString>("refusal"); // empty: the graph opens
        QTest::newRow("German, a comma") << "de"
                                         << "0,5"
                                         << "";
        QTest::newRow("German, a point") << "de"
                                         << "0.5"
                                         << "";
        // The value tells the two readings apart: as a decimal it is 1, the upper limit, which is
        // accepted, while as a grouped thousand it would be out of range and refused.
        QTest::newRow("German, no grouping: 1,000 is one") << "de"
                                                           << "1,000"
                                                           << "";
        QTest::newRow("German, two separators")
            << "de"
            << "0,5.1"
            << "Die Wasserstoffkonzentration muss zwischen 1 und 0,0 liegen (0,5 oder 0.5)";
        QTest::newRow("English, a comma") << "en"
                                          << "0,5"
                                          << "Hydrogen concentration must be between 1 and 0.0";
        // Chinese writes a decimal point, so the comma is refused as in English, with the message
        // in Chinese.
        QTest::newRow("Chinese, a comma") << "zh_CN"
                                          << "0,5"
                                          << "氢气浓度必须在 0.0 到 1 之间";
    }

    void theCommaIsReadOnlyWhereTheLanguageWritesIt() {
        QFETCH(QString, language);
        QFETCH(QString, hydrogen);
        QFETCH(QString, refusal);
        TShowGraph graph;
        TStartUP window(graph);
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        Speak(language);
        window.H2Conc->setText(hydrogen);
        // Iodine is written with the separator that suits the language, 0,5 in German and 0.5
        // otherwise, so that a refusal can only be due to the hydrogen entry.
        window.I2Conc->setText(QStringLiteral("0,5").replace(u',', language == "de" ? u',' : u'.'));
        window.HIConc->setText(QStringLiteral("0"));
        window.Temp->setText(QStringLiteral("350"));
        // Must exist before the click, because the click is what opens the modal window that it
        // records.
        ModalWatcher watcher;
        QTest::mouseClick(window.BitBtn1, Qt::LeftButton);
        // Either outcome shows exactly one modal window, the graph or the refusal. Checking the
        // count first also keeps first() from being called on an empty list.
        QCOMPARE(watcher.Seen.size(), 1);
        if (refusal.isEmpty()) {
            QCOMPARE(watcher.Seen.first().Title, graph.windowTitle());
        } else {
            QCOMPARE(watcher.Seen.first().Text, refusal);
        }
    }

    // Switched in the middle of the run: the run goes on to its end at the
    // same pace, and ends as a run made in German from the start.
    void aRunGoesOnInTheNewLanguageAtItsPace() {
        Enter(1, 1, 0, 350);
        Showing switched;
        // The hook is handed the number of the current pump call, so the switch falls at the same
        // point each time the test runs. It has to be set before Run.
        switched.Pump.Step = [](int call) {
            if (call == 700) {
                Speak(QStringLiteral("de"));
            }
        };
        QImage switchedCopy;
        switched.AfterRun = [&] { switchedCopy = switched.Window.CopySurface(); };
        switched.Run();
        // 72000 seconds is 20 hours of reaction time: the run reached its end and did not stop at
        // the switch.
        QCOMPARE(tavrolin::ReactionState.ElapsedSeconds, 72000);
        QCOMPARE(Label2(switched.Window)->text(), QStringLiteral("[1,547]"));

        // Entered afresh because the run before has advanced the shared ReactionState. The
        // language is still German from the switch at call 700, so this run is German from its
        // first step without another Speak.
        Enter(1, 1, 0, 350);
        Showing german;
        QImage germanCopy;
        german.AfterRun = [&] { germanCopy = german.Window.CopySurface(); };
        german.Run();
        // Equal numbers of pump calls show that the switch neither lengthened nor shortened the
        // run.
        QCOMPARE(switched.Pump.Calls, german.Pump.Calls);
        // Two null images compare equal, so without this check the comparison below could pass
        // although no copy was ever taken.
        QVERIFY(!switchedCopy.isNull());
        QCOMPARE(switchedCopy, germanCopy);

        // An English run as a control: it takes as many calls but gives a different picture, which
        // proves that the image comparison above can tell the languages apart.
        Speak(QStringLiteral("en"));
        Enter(1, 1, 0, 350);
        Showing english;
        QImage englishCopy;
        english.AfterRun = [&] { englishCopy = english.Window.CopySurface(); };
        english.Run();
        QCOMPARE(english.Pump.Calls, german.Pump.Calls);
        QVERIFY(englishCopy != germanCopy);
    }

    // After the run the finished plot, its final values and what a screen
    // reader reads of it are in the new language.
    void aFinishedRunIsShownAgainInTheNewLanguage() {
        Enter(1, 1, 0, 350);
        Showing showing;
        QImage before;
        QImage after;
        // Called from within Run once the plot is finished, while its window still exists. Both
        // copies are taken here, on either side of the switch, so the language is the one thing
        // the test changes between them.
        showing.AfterRun = [&] {
            before = showing.Window.CopySurface();
            Speak(QStringLiteral("de"));
            after = showing.Window.CopySurface();
        };
        showing.Run();
        QVERIFY(before != after);
        QCOMPARE(Label4(showing.Window)->text(), QStringLiteral("[0,227]"));
        // The accessible name is a text of its own, with species and unit, so it could keep the
        // old decimal point even when the visible label is right.
        QCOMPARE(Label4(showing.Window)->accessibleName(), QStringLiteral("H2 0,227 mol/L"));
        QVERIFY(Plot(showing.Window)
                    ->accessibleDescription()
                    .contains(QStringLiteral("H2 fällt von 1 auf 0,227 mol/L")));
    }
};

} // namespace

int main(int argc, char** argv) {
    // The class is declared in a .cpp file, so the .moc include that follows is needed to supply
    // the meta-object through which Qt Test finds the slots.
    return tavrolin::test::RunQtTest<LanguageTest>(argc, argv);
}

#include "LanguageTest.moc"
