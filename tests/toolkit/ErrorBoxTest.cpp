// SPDX-License-Identifier: GPL-3.0-or-later
// An error escaping any event handler is shown in the application-wide box
// and the program goes on.
#include "toolkit/ErrorBox.h"

#include "model/ArithmeticError.h"
#include "support/ModalWatcher.h"
#include "support/QtTestMain.h"

#include <QWidget>
#include <QtTest>
#include <stdexcept>

namespace {

// Its two handlers throw different exception types, so the tests cover both an error that brings
// its own text and one whose text comes from its kind.
class ThrowingWidget : public QWidget {
public:
    ThrowingWidget() { setFocusPolicy(Qt::StrongFocus); }

    int Presses = 0;

protected:
    void mousePressEvent(QMouseEvent* /*event*/) override {
        // Counted before the throw, so a press that ends in an error still shows that it was
        // delivered.
        ++Presses;
        throw tavrolin::ArithmeticError(tavrolin::ArithmeticErrorKind::DivisionByZero);
    }
    void keyPressEvent(QKeyEvent* /*event*/) override {
        throw std::runtime_error("Already ends in a full stop.");
    }
};

} // namespace

class ErrorBoxTest : public QObject {
    Q_OBJECT

private slots:
    void errorFromAnEventHandlerIsShownAndTheProgramGoesOn() {
        ThrowingWidget widget;
        widget.resize(100, 100);
        widget.show();
        QVERIFY(QTest::qWaitForWindowActive(&widget));

        // Must exist before the first event: the box is modal, and the watcher is what records and
        // closes it while keyClick is still running.
        tavrolin::test::ModalWatcher watcher;
        QTest::keyClick(&widget, Qt::Key_A);
        QCOMPARE(watcher.Seen.size(), 1);
        QCOMPARE(watcher.Seen[0].Title, QStringLiteral("tavrolin1"));
        // The text already ends in a full stop and must come out unchanged, with no second one
        // added.
        QCOMPARE(watcher.Seen[0].Text, QStringLiteral("Already ends in a full stop."));
        QCOMPARE(watcher.Seen[0].Buttons, QStringList{QStringLiteral("OK")});
        QTRY_VERIFY(widget.isActiveWindow()); // the box gave the activation back

        // Two clicks, because the second shows that events still reach the widget after an error.
        // With the key press before them, Seen grows from 1 to 3, and index 2 is the last click's
        // box.
        QTest::mouseClick(&widget, Qt::LeftButton);
        QTest::mouseClick(&widget, Qt::LeftButton);
        QCOMPARE(widget.Presses, 2);
        QCOMPARE(watcher.Seen.size(), 3);
        QCOMPARE(watcher.Seen[2].Text, QStringLiteral("Floating point division by zero."));
    }

    void errorFromAGuardedHandlerIsShown() {
        tavrolin::test::ModalWatcher watcher;
        // No widget or event is involved here, so the box must come from RunGuarded itself, which
        // catches what the callable throws.
        tavrolin::RunGuarded(
            [] { throw tavrolin::ArithmeticError(tavrolin::ArithmeticErrorKind::Overflow); });
        QCOMPARE(watcher.Seen.size(), 1);
        QCOMPARE(watcher.Seen[0].Text, QStringLiteral("Floating point overflow."));
    }
};

int main(int argc, char** argv) {
    return tavrolin::test::RunQtTest<ErrorBoxTest>(argc, argv);
}

#include "ErrorBoxTest.moc"
