// SPDX-License-Identifier: GPL-3.0-or-later
#include "MenuToggleAccessible.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QPointer>

namespace tavrolin {
namespace {

// The label as read: a mnemonic's & dropped, && kept as one &.
QString Spoken(const QString& text) {
    QString spoken;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'&' && i + 1 < text.size()) {
            ++i;
        }
        spoken += text[i];
    }
    return spoken;
}

class MenuToggle : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    explicit MenuToggle(QAction* action) : action_(action) {}

    [[nodiscard]] bool isValid() const override { return !action_.isNull(); }
    [[nodiscard]] QObject* object() const override { return action_; }
    [[nodiscard]] QWindow* window() const override {
        QMenu* menu = Menu();
        return menu != nullptr ? menu->windowHandle() : nullptr;
    }

    [[nodiscard]] QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(Menu());
    }
    [[nodiscard]] QAccessibleInterface* child(int /*index*/) const override { return nullptr; }
    [[nodiscard]] int childCount() const override { return 0; }
    [[nodiscard]] int indexOfChild(const QAccessibleInterface* /*child*/) const override {
        return -1;
    }
    [[nodiscard]] QAccessibleInterface* childAt(int /*x*/, int /*y*/) const override {
        return nullptr;
    }

    [[nodiscard]] QString text(QAccessible::Text kind) const override {
        if (!isValid()) {
            return {};
        }
        switch (kind) {
        case QAccessible::Name:
            return Spoken(action_->text());
        case QAccessible::Accelerator:
            return action_->shortcut().toString(QKeySequence::NativeText);
        default:
            return {};
        }
    }
    void setText(QAccessible::Text /*kind*/, const QString& /*text*/) override {}

    [[nodiscard]] QRect rect() const override {
        QMenu* menu = Menu();
        if (menu == nullptr) {
            return {};
        }
        const QRect place = menu->actionGeometry(action_);
        return {menu->mapToGlobal(place.topLeft()), place.size()};
    }

    [[nodiscard]] QAccessible::Role role() const override {
        const QActionGroup* group = isValid() ? action_->actionGroup() : nullptr;
        return group != nullptr && group->isExclusive() ? QAccessible::RadioButton
                                                        : QAccessible::CheckBox;
    }

    [[nodiscard]] QAccessible::State state() const override {
        QAccessible::State state;
        QMenu* menu = Menu();
        if (!isValid() || menu == nullptr || !menu->isVisible() || !action_->isVisible()) {
            state.invisible = true;
            return state;
        }
        state.checkable = true;
        state.checked = action_->isChecked();
        state.focusable = true;
        state.focused = menu->activeAction() == action_;
        state.disabled = !action_->isEnabled();
        return state;
    }

    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                    : nullptr;
    }

    [[nodiscard]] QStringList actionNames() const override { return {toggleAction()}; }
    void doAction(const QString& name) override {
        if (name != toggleAction() && name != pressAction()) {
            return;
        }
        if (QMenu* menu = Menu(); menu != nullptr && isValid() && action_->isEnabled()) {
            menu->hide();
            action_->trigger();
        }
    }
    [[nodiscard]] QStringList keyBindingsForAction(const QString& /*name*/) const override {
        const QString keys = text(QAccessible::Accelerator);
        return keys.isEmpty() ? QStringList() : QStringList{keys};
    }

private:
    // The menu showing the action, or else the first that holds it.
    [[nodiscard]] QMenu* Menu() const {
        if (!isValid()) {
            return nullptr;
        }
        QMenu* first = nullptr;
        for (QObject* holder : action_->associatedObjects()) {
            if (auto* menu = qobject_cast<QMenu*>(holder)) {
                if (menu->isVisible()) {
                    return menu;
                }
                first = first != nullptr ? first : menu;
            }
        }
        return first;
    }

    QPointer<QAction> action_;
};

QAccessibleInterface* ToggleInterface(const QString& /*className*/, QObject* object) {
    auto* action = qobject_cast<QAction*>(object);
    if (action == nullptr || !action->isCheckable() || action->menu() != nullptr) {
        return nullptr;
    }
    return new MenuToggle(action);
}

} // namespace

void ReadMenuTogglesWithTheirState() {
    static const bool installed = [] {
        QAccessible::installFactory(&ToggleInterface);
        return true;
    }();
    (void)installed;
}

} // namespace tavrolin
