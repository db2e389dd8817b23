// SPDX-License-Identifier: GPL-3.0-or-later
#include "AccessibleRole.h"

#include <QAccessibleWidget>
#include <QWidget>

namespace tavrolin {
namespace {

constexpr const char* kRoleProperty = "tavrolinAccessibleRole";

QAccessibleInterface* RoleInterface(const QString& /*className*/, QObject* object) {
    if (object == nullptr || !object->isWidgetType()) {
        return nullptr;
    }
    const QVariant role = object->property(kRoleProperty);
    if (!role.isValid()) {
        return nullptr;
    }
    return new QAccessibleWidget(static_cast<QWidget*>(object),
                                 static_cast<QAccessible::Role>(role.toInt()));
}

} // namespace

void SetAccessibleRole(QWidget* widget, QAccessible::Role role) {
    static const bool installed = [] {
        QAccessible::installFactory(&RoleInterface);
        return true;
    }();
    (void)installed;
    widget->setProperty(kRoleProperty, static_cast<int>(role));
}

} // namespace tavrolin
