// SPDX-License-Identifier: GPL-3.0-or-later
// A menu's toggles as a screen reader finds them: check boxes, or radio
// buttons in an exclusive group, with their state; other items untouched.
#include "toolkit/MenuToggleAccessible.h"

#include "support/QtTestMain.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QActionGroup>
#include <QMenu>
#include <QtTest>

// Checks a popped-up menu through Qt's accessibility tree rather than through its actions. One
// test builds a plain item, a lone checkable item and two checkable items in a group, then reads
// their roles, states, name and rectangle as children 0 to 3 of the menu's interface. It ends by
// acting through that interface and looking at the real action and menu.
class MenuToggleAccessibleTest : public QObject {
    Q_OBJECT

private slots:
    // Runs once before the tests, so it comes before any menu is queried: Qt keeps the interface
    // it first makes for an object.
    void initTestCase() { tavrolin::ReadMenuTogglesWithTheirState(); }

    void eachItemHasTheRoleAndStateOfWhatItDoes() {
        QMenu menu;
        QAction* plain = menu.addAction(QStringLiteral("&Runs…"));
        QAction* toggle = menu.addAction(QStringLiteral("&Projector Colours"));
        toggle->setCheckable(true);
        QActionGroup group(&menu);
        QAction* english = menu.addAction(QStringLiteral("English"));
        QAction* german = menu.addAction(QStringLiteral("Deutsch"));
        for (QAction* language : {english, german}) {
            language->setCheckable(true);
            group.addAction(language);
        }
        // A QActionGroup is exclusive unless told otherwise, so English stays off and the two
        // radio buttons below must differ in state.
        german->setChecked(true);
        menu.popup(QPoint(0, 0));
        // The menu has to be on screen for the item's rectangle to mean anything, and for the
        // closing check at the end to show a change.
        QVERIFY(QTest::qWaitForWindowExposed(&menu));

        QAccessibleInterface* items = QAccessible::queryAccessibleInterface(&menu);
        QVERIFY(items != nullptr);
        QCOMPARE(items->childCount(), 4);
        QCOMPARE(items->child(0)->role(), QAccessible::MenuItem);
        QCOMPARE(items->child(0)->object(), plain);

        QAccessibleInterface* projector = items->child(1);
        QCOMPARE(projector->role(), QAccessible::CheckBox);
        // The name is the action's text without the mnemonic ampersand: "&Projector Colours" is
        // read as "Projector Colours".
        QCOMPARE(projector->text(QAccessible::Name), QStringLiteral("Projector Colours"));
        QVERIFY(projector->state().checkable);
        QVERIFY(!projector->state().checked);
        QVERIFY(projector->rect().isValid());
        QCOMPARE(projector->parent()->object(), &menu);

        QCOMPARE(items->child(2)->role(), QAccessible::RadioButton);
        QVERIFY(!items->child(2)->state().checked);
        QVERIFY(items->child(3)->state().checked);

        // Toggling it from the reader closes the menu and turns it on.
        projector->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
        QVERIFY(toggle->isChecked());
        QVERIFY(!menu.isVisible());
    }
};

int main(int argc, char** argv) {
    return tavrolin::test::RunQtTest<MenuToggleAccessibleTest>(argc, argv);
}

#include "MenuToggleAccessibleTest.moc"
