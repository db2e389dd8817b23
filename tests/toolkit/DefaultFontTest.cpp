// SPDX-License-Identifier: GPL-3.0-or-later
// With fontconfig limited to the Liberation faces the package depends on,
// and so without a sans-serif default, the toolkit's own boxes, menus and
// dialogs still come out in a proportional face.
#include "support/QtTestMain.h"

#include <QFileDialog>
#include <QFontInfo>
#include <QMenu>
#include <QMessageBox>
#include <QtTest>

class DefaultFontTest : public QObject {
    Q_OBJECT

private slots:
    void boxesMenusAndDialogsAreProportional() {
        QMessageBox box(QMessageBox::Critical, QStringLiteral("Error"), QStringLiteral("text"));
        QMenu menu;
        QFileDialog dialog;
        for (QWidget* widget : std::initializer_list<QWidget*>{&box, &menu, &dialog}) {
            const QFontInfo resolved(widget->font());
            QVERIFY2(!resolved.fixedPitch(), qPrintable(resolved.family()));
        }
    }
};

int main(int argc, char** argv) {
    return tavrolin::test::RunQtTest<DefaultFontTest>(argc, argv);
}

#include "DefaultFontTest.moc"
