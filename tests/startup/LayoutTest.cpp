// SPDX-License-Identifier: GPL-3.0-or-later
// Both windows in pseudo-translations: every text 40 % longer in accented
// letters, and every text written right to left. No text may be cut off, no
// two controls may overlap, and nothing may leave its window.
#include "graph/ExperimentControl.h"
#include "graph/TShowGraph.h"
#include "startup/TStartUP.h"
#include "support/GraphParts.h"
#include "support/LanguageChange.h"
#include "support/QtTestMain.h"

#include <QAbstractButton>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTranslator>
#include <QtTest>

using tavrolin::TShowGraph;
using tavrolin::TStartUP;
using tavrolin::test::Experiments;
using tavrolin::test::Label1;
using tavrolin::test::Label2;
using tavrolin::test::Label3;
using tavrolin::test::Label4;

namespace {

// Where a control stands in its window.
QRect InWindow(const QWidget* control, const QWidget* window) {
    // Controls may sit in panels with coordinates of their own; mapped to the window, their places
    // can be compared with each other.
    return {control->mapTo(window, QPoint()), control->size()};
}

// How wide a control's text needs it to be, or 0 for a control that shows
// no text of its own.
int NeededWidth(const QWidget* control) {
    const QFontMetrics metrics = control->fontMetrics();
    if (const auto* label = qobject_cast<const QLabel*>(control)) {
        return metrics.horizontalAdvance(label->text());
    }
    if (const auto* button = qobject_cast<const QAbstractButton*>(control)) {
        const int icon = button->icon().isNull() ? 0 : button->iconSize().width() + 4;
        // The ampersand marks the shortcut letter and is not drawn, so it takes no width. With a
        // 16 pixel icon and 60 pixels of text the button needs 16 + 4 + 60 + 4 = 84.
        return icon + metrics.horizontalAdvance(QString(button->text()).remove(u'&')) + 4;
    }
    return 0;
}

// Gives one line per problem, so a failed comparison with the empty list names the control at
// fault.
QStringList Problems(const QWidget* window) {
    QList<const QWidget*> shown;
    for (const QWidget* control : window->findChildren<QWidget*>()) {
        // Hidden controls are left out, as they may share a place with shown ones. Panels are left
        // out too, since they would overlap everything inside them.
        if (control->isVisibleTo(window) &&
            (qobject_cast<const QLabel*>(control) != nullptr ||
             qobject_cast<const QAbstractButton*>(control) != nullptr ||
             qobject_cast<const QLineEdit*>(control) != nullptr)) {
            shown << control;
        }
    }
    QStringList problems;
    for (const QWidget* control : shown) {
        const QRect place = InWindow(control, window);
        if (NeededWidth(control) > control->width()) {
            problems << control->objectName() + QStringLiteral(" is cut off");
        }
        if (!window->rect().contains(place)) {
            problems << control->objectName() + QStringLiteral(" leaves the window");
        }
        for (const QWidget* other : shown) {
            // Comparing addresses takes each pair once and keeps a control from being held against
            // itself. Controls that only touch do not intersect.
            if (other < control && InWindow(other, window).intersects(place)) {
                problems << control->objectName() + QStringLiteral(" overlaps ") +
                                other->objectName();
            }
        }
    }
    return problems;
}

class LayoutTest : public QObject {
    Q_OBJECT

private:
    // Installing a translator does not hand over ownership, so it has to live until it is removed.
    QTranslator translator_;

    // The windows are told last, when both the texts and the direction are in place, so they lay
    // themselves out once for both.
    void Speak(const QString& catalogue, Qt::LayoutDirection direction) {
        QCoreApplication::removeTranslator(&translator_);
        QVERIFY(translator_.load(catalogue, QStringLiteral(TAVROLIN_PSEUDO_CATALOGUES)));
        QCoreApplication::installTranslator(&translator_);
        QGuiApplication::setLayoutDirection(direction);
        tavrolin::test::DeliverLanguageChange();
    }

private slots:
    // Runs after every row, even a failed one, so that neither the catalogue nor the direction
    // reaches the next test.
    void cleanup() {
        QCoreApplication::removeTranslator(&translator_);
        QGuiApplication::setLayoutDirection(Qt::LeftToRight);
    }

    void nothingIsCutOffOrOverlaps_data() {
        QTest::addColumn<QString>("catalogue");
        QTest::addColumn<int>("direction");
        QTest::newRow("40 % longer") << "tavrolin1_en_XA" << int(Qt::LeftToRight);
        QTest::newRow("right to left") << "tavrolin1_ar_XB" << int(Qt::RightToLeft);
    }

    void nothingIsCutOffOrOverlaps() {
        QFETCH(QString, catalogue);
        QFETCH(int, direction);
        TShowGraph graph;
        TStartUP window(graph);
        window.show();
        graph.show();
        Speak(catalogue, static_cast<Qt::LayoutDirection>(direction));
        // Proves that the pseudo-translation is really shown; plain English texts could pass the
        // layout checks without testing anything.
        QVERIFY(window.BitBtn1->text().startsWith(
            direction == Qt::LeftToRight ? QStringLiteral("Šĥöŵ") : QStringLiteral("\u202eShow")));
        QCOMPARE(Problems(&window), QStringList());
        // The graph window while a run is on (the hint), and after it (the
        // final values and Change…).
        QCOMPARE(Problems(&graph), QStringList());
        // The state after a run is set up by hand, without making one: the hint goes, the button
        // and the three values appear.
        Label1(graph)->hide();
        Experiments(graph)->Button->show();
        for (QLabel* value : {Label2(graph), Label3(graph), Label4(graph)}) {
            value->setText(QStringLiteral("[1.547]"));
            value->adjustSize();
            value->show();
        }
        QCOMPARE(Problems(&graph), QStringList());
    }

    // Right to left the parameter window is the design's mirror image.
    void theFormIsMirrored() {
        TShowGraph graph;
        TStartUP window(graph);
        window.show();
        // Taken before the switch, as the place to be mirrored.
        const QRect box = window.H2Conc->geometry();
        Speak(QStringLiteral("tavrolin1_ar_XB"), Qt::RightToLeft);
        const int width = window.Panel1->width();
        // The gap on the left becomes the gap on the right. In a panel 400 wide, a field from 100
        // to 179 moves to 400 - 179 - 1 = 220 and ends at 299, again 100 from the edge. Height and
        // size stay.
        QCOMPARE(window.H2Conc->geometry(),
                 QRect(width - box.right() - 1, box.top(), box.width(), box.height()));
        QVERIFY(window.H2ConcLabel->geometry().left() > window.H2Conc->geometry().right());
    }
};

} // namespace

int main(int argc, char** argv) {
    return tavrolin::test::RunQtTest<LayoutTest>(argc, argv);
}

#include "LayoutTest.moc"
