// SPDX-License-Identifier: GPL-3.0-or-later
// The change dialog by keyboard, as a screen reader's user works it: the
// kind of change is a radio group (one Tab stop, the arrows choose), a
// mnemonic chooses at once, and OK applies what the dialog shows as chosen;
// the gas is read with its value.
#include "graph/ChangeDialog.h"

#include "support/QtTestMain.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QButtonGroup>
#include <QComboBox>
#include <QLineEdit>
#include <QtTest>

using tavrolin::ChangeDialog;
using tavrolin::ChangeKind;
using tavrolin::ReactionChange;

namespace {

struct Opened {
    Opened() : Dialog(nullptr, [](const ReactionChange&) -> std::optional<QString> { return {}; }) {
        Dialog.show();
        Dialog.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&Dialog));
    }
    ChangeDialog Dialog;

    [[nodiscard]] QWidget* Focused() const { return QApplication::focusWidget(); }
    [[nodiscard]] int FocusedKind() const {
        return Dialog.Kind->id(qobject_cast<QAbstractButton*>(Focused()));
    }
    void Press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) const {
        QTest::keyClick(Focused(), static_cast<Qt::Key>(key), modifiers);
    }
};

} // namespace

class ChangeDialogTest : public QObject {
    Q_OBJECT

private slots:
    // Shift+Tab from the gas reaches the chosen kind, never an unchosen one,
    // and the arrows choose as they move: the focused kind is the chosen one.
    void theKindsAreOneTabStopAndTheArrowsChoose() {
        Opened opened;
        opened.Dialog.Species->checkedButton()->setFocus();
        opened.Press(Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(opened.FocusedKind(), static_cast<int>(ChangeKind::Add));
        const QList<std::pair<int, ChangeKind>> moves{
            {Qt::Key_Down, ChangeKind::Remove}, {Qt::Key_Down, ChangeKind::Temperature},
            {Qt::Key_Down, ChangeKind::Volume}, {Qt::Key_Down, ChangeKind::LabelIodine},
            {Qt::Key_Down, ChangeKind::Add},    {Qt::Key_Up, ChangeKind::LabelIodine},
            {Qt::Key_Right, ChangeKind::Add},   {Qt::Key_Left, ChangeKind::LabelIodine},
            {Qt::Key_Up, ChangeKind::Volume},   {Qt::Key_Up, ChangeKind::Temperature}};
        for (const auto& [key, kind] : moves) {
            opened.Press(key);
            QCOMPARE(opened.FocusedKind(), static_cast<int>(kind));
            QCOMPARE(opened.Dialog.Kind->checkedId(), static_cast<int>(kind));
        }
        opened.Press(Qt::Key_Tab);
        opened.Press(Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(opened.FocusedKind(), static_cast<int>(ChangeKind::Temperature));
    }

    // A kind withheld (iodine labelled already) is shown but passed over.
    void theArrowsPassOverAKindWithheld() {
        Opened opened;
        opened.Dialog.Withhold(ChangeKind::LabelIodine);
        opened.Dialog.Kind->button(static_cast<int>(ChangeKind::Volume))->setChecked(true);
        opened.Dialog.Kind->button(static_cast<int>(ChangeKind::Volume))->setFocus();
        opened.Press(Qt::Key_Down);
        QCOMPARE(opened.Dialog.Kind->checkedId(), static_cast<int>(ChangeKind::Add));
        opened.Press(Qt::Key_Up);
        QCOMPARE(opened.Dialog.Kind->checkedId(), static_cast<int>(ChangeKind::Volume));
    }

    // Alt and a kind's letter choose it before the focus reaches it, so the
    // focus never lands on a kind still unchosen; OK applies it.
    void aMnemonicChoosesTheKindAtOnce() {
        Opened opened;
        opened.Dialog.Value->setFocus();
        QTest::keyClick(&opened.Dialog, Qt::Key_R, Qt::AltModifier);
        QCOMPARE(opened.Dialog.Kind->checkedId(), static_cast<int>(ChangeKind::Remove));
        QCOMPARE(opened.FocusedKind(), static_cast<int>(ChangeKind::Remove));
        opened.Dialog.Value->setText(QStringLiteral("0.5"));
        opened.Dialog.accept();
        QVERIFY(opened.Dialog.Made());
        QCOMPARE(opened.Dialog.Made()->Kind, ChangeKind::Remove);
    }

    // The gas is a radio group named Gas: each gas is spoken with its state,
    // and the arrows choose it as they do the kind; Alt+G reaches the
    // chosen one.
    void theGasIsARadioGroupSpokenWithItsState() {
        Opened opened;
        QAbstractButton* h2 = opened.Dialog.Species->button(0);
        QAccessibleInterface* group = QAccessible::queryAccessibleInterface(h2->parentWidget());
        QCOMPARE(group->role(), QAccessible::Grouping);
        QCOMPARE(group->text(QAccessible::Name), QStringLiteral("Gas"));
        QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(h2);
        QCOMPARE(spoken->role(), QAccessible::RadioButton);
        QVERIFY(spoken->state().checked);
        opened.Dialog.Value->setFocus();
        QTest::keyClick(&opened.Dialog, Qt::Key_G, Qt::AltModifier);
        QCOMPARE(opened.Focused(), h2);
        opened.Press(Qt::Key_Down);
        QCOMPARE(opened.Dialog.Species->checkedId(), 1);
        QCOMPARE(opened.Focused(), opened.Dialog.Species->button(1));
        QVERIFY(!spoken->state().checked);
        QVERIFY(QAccessible::queryAccessibleInterface(opened.Focused())->state().checked);
        opened.Dialog.Kind->button(static_cast<int>(ChangeKind::Temperature))->click();
        QVERIFY(!h2->parentWidget()->isEnabled());
    }
};

int main(int argc, char** argv) {
    return tavrolin::test::RunQtTest<ChangeDialogTest>(argc, argv);
}

#include "ChangeDialogTest.moc"
