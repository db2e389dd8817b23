// SPDX-License-Identifier: GPL-3.0-or-later
// The focus mark anyone can see: 2 pixels of the text colour around the
// focused button and entry box, nothing of it on the unfocused ones.
#include "toolkit/FocusStyle.h"

#include "support/QtTestMain.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

namespace {

// Pixels of the window's text colour in a widget's picture.
int InkPixels(QWidget& widget) {
    const QImage picture = widget.grab().toImage();
    const QRgb ink = widget.palette().color(QPalette::WindowText).rgb();
    int count = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            count += picture.pixel(x, y) == ink ? 1 : 0;
        }
    }
    return count;
}

} // namespace

class FocusStyleTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QApplication::setStyle(new tavrolin::FocusStyle); }

    void theFocusedControlIsFramedInTheTextColour_data() {
        QTest::addColumn<bool>("entry");
        QTest::newRow("button") << false;
        QTest::newRow("entry box") << true;
    }

    void theFocusedControlIsFramedInTheTextColour() {
        QFETCH(bool, entry);
        QWidget window;
        QPalette silver = window.palette();
        silver.setColor(QPalette::Window, QColor(192, 192, 192));
        silver.setColor(QPalette::Button, QColor(192, 192, 192));
        silver.setColor(QPalette::WindowText, Qt::black);
        window.setPalette(silver);
        QWidget* control = entry ? static_cast<QWidget*>(new QLineEdit(&window))
                                 : new QPushButton(QStringLiteral("Close"), &window);
        auto* other = new QPushButton(QStringLiteral("Other"), &window);
        control->setGeometry(10, 10, 110, 25);
        other->setGeometry(10, 50, 110, 25);
        window.resize(140, 90);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        other->setFocus();
        QTRY_VERIFY(other->hasFocus());
        const int unfocused = InkPixels(*control);
        control->setFocus();
        QTRY_VERIFY(control->hasFocus());
        const int focused = InkPixels(*control);
        // A 2-pixel frame around the control or inside its bevel: at least
        // three pixels of mark per pixel of the control's half perimeter.
        QVERIFY2(focused - unfocused >= 3 * (control->width() + control->height() - 20),
                 qPrintable(QStringLiteral("%1 -> %2").arg(unfocused).arg(focused)));
    }
};

int main(int argc, char** argv) {
    return tavrolin::test::RunQtTest<FocusStyleTest>(argc, argv);
}

#include "FocusStyleTest.moc"
