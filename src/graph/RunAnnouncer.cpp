// SPDX-License-Identifier: GPL-3.0-or-later
#include "RunAnnouncer.h"

#include "toolkit/AccessibleRole.h"

#include <QAccessible>

namespace tavrolin {

RunAnnouncer::RunAnnouncer(QWidget* window) : QWidget(window) {
    setObjectName(QStringLiteral("Announcer"));
    SetAccessibleRole(this, QAccessible::Notification);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(0, 0, 0, 0);
}

void RunAnnouncer::Announce(const QString& news) {
    setAccessibleName(news);
    // The same news twice (two pauses at one step) is spoken twice too.
    QAccessibleEvent shown(this, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}

} // namespace tavrolin
