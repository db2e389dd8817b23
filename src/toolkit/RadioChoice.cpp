// SPDX-License-Identifier: GPL-3.0-or-later
#include "RadioChoice.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>

namespace tavrolin {
namespace {

class RadioKeys : public QObject {
public:
    explicit RadioKeys(QButtonGroup& group) : QObject(&group), group_(group) {
        for (QAbstractButton* button : group.buttons()) {
            button->installEventFilter(this);
        }
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* button = qobject_cast<QAbstractButton*>(watched);
        if (button == nullptr) {
            return false;
        }
        switch (event->type()) {
        case QEvent::KeyPress:
            return Move(*button, static_cast<QKeyEvent&>(*event).key());
        case QEvent::Shortcut:
            Choose(*button, Qt::ShortcutFocusReason);
            return true;
        case QEvent::FocusIn: {
            const Qt::FocusReason reason = static_cast<QFocusEvent&>(*event).reason();
            QAbstractButton* chosen = group_.checkedButton();
            if ((reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason) &&
                chosen != nullptr && chosen != button) {
                chosen->setFocus(reason);
                return true;
            }
            return false;
        }
        default:
            return false;
        }
    }

private:
    bool Move(QAbstractButton& from, int key) {
        int step = 0;
        if (key == Qt::Key_Down || key == Qt::Key_Right) {
            step = 1;
        } else if (key == Qt::Key_Up || key == Qt::Key_Left) {
            step = -1;
        } else {
            return false;
        }
        const QList<QAbstractButton*> buttons = group_.buttons();
        const auto count = static_cast<int>(buttons.size());
        int index = static_cast<int>(buttons.indexOf(&from));
        for (int tried = 0; tried < count; ++tried) {
            index = (index + step + count) % count;
            if (buttons.at(index)->isEnabled()) {
                Choose(*buttons.at(index), Qt::OtherFocusReason);
                break;
            }
        }
        return true;
    }

    static void Choose(QAbstractButton& button, Qt::FocusReason reason) {
        // Chosen first: the focus then comes to a button already checked.
        button.setChecked(true);
        button.setFocus(reason);
    }

    QButtonGroup& group_;
};

} // namespace

void ChooseWithArrows(QButtonGroup& group) {
    group.setExclusive(true);
    new RadioKeys(group); // the group's child, watching its buttons
}

} // namespace tavrolin
