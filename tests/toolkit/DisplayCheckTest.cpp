// SPDX-License-Identifier: GPL-3.0-or-later
// Which environments have no display to open a window on.
#include "toolkit/DisplayCheck.h"

#include <QtTest>
#include <map>
#include <string>

using Environment = std::map<std::string, std::string>;
// The data table stores its columns by meta type. The alias is needed here too, because the comma
// in the map's type would split the macro's argument.
Q_DECLARE_METATYPE(Environment)

class DisplayCheckTest : public QObject {
    Q_OBJECT

private slots:
    void missingDisplay_data() {
        QTest::addColumn<Environment>("environment");
        QTest::addColumn<bool>("missing");
        QTest::newRow("nothing set") << Environment{} << true;
        QTest::newRow("DISPLAY empty") << Environment{{"DISPLAY", ""}} << true;
        QTest::newRow("X11") << Environment{{"DISPLAY", ":0"}} << false;
        QTest::newRow("Wayland") << Environment{{"WAYLAND_DISPLAY", "wayland-0"}} << false;
        // A display of the other kind does not count: once xcb is chosen, only DISPLAY can satisfy
        // it.
        QTest::newRow("X11 chosen, only Wayland there")
            << Environment{{"QT_QPA_PLATFORM", "xcb"}, {"WAYLAND_DISPLAY", "wayland-0"}} << true;
        QTest::newRow("X11 chosen with options")
            << Environment{{"QT_QPA_PLATFORM", "xcb:nomitshm"}} << true;
        QTest::newRow("X11 chosen and there")
            << Environment{{"QT_QPA_PLATFORM", "xcb"}, {"DISPLAY", ":1"}} << false;
        // The offscreen platform opens no real window, so neither display variable is needed.
        QTest::newRow("offscreen chosen") << Environment{{"QT_QPA_PLATFORM", "offscreen"}} << false;
        QTest::newRow("empty choice, nothing there")
            << Environment{{"QT_QPA_PLATFORM", ""}} << true;
    }

    void missingDisplay() {
        QFETCH(Environment, environment);
        QFETCH(bool, missing);
        // Stands in for the process environment, so the result does not depend on the session
        // running the test. As with getenv, an absent name gives null and a present one gives its
        // text, which stays valid because the map outlives the call.
        const auto problem = tavrolin::MissingDisplay([&environment](const char* name) {
            const auto found = environment.find(name);
            return found != environment.end() ? found->second.c_str() : nullptr;
        });
        QCOMPARE(problem.has_value(), missing);
        // Only rows with a missing display have a message. It must name the unset variable and the
        // command-line companion, all on one line.
        if (problem) {
            QVERIFY(problem->find("DISPLAY is not set") != std::string::npos);
            QVERIFY(problem->find("tavrolin-sim") != std::string::npos);
            QVERIFY(problem->find('\n') == std::string::npos);
        }
    }
};

// Runs on a core application without a GUI, so the test itself needs no display.
QTEST_GUILESS_MAIN(DisplayCheckTest)

#include "DisplayCheckTest.moc"
