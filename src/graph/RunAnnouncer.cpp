// SPDX-License-Identifier: GPL-3.0-or-later
#include "RunAnnouncer.h"

#include "toolkit/AccessibleRole.h"

namespace tavrolin {

RunAnnouncer::RunAnnouncer(QWidget* window) : QWidget(window) {
    setObjectName(QStringLiteral("Announcer"));
    SetAccessibleRole(this, QAccessible::Notification);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(0, 0, 0, 0);
    // Shown only with news: the window's own showing brings none.
    hide();
}

void RunAnnouncer::Clear() {
    hide();
    setAccessibleName(QString());
}

void RunAnnouncer::Announce(const QString& news) {
    // Shown afresh, so the same news twice (two pauses at one step) is
    // spoken twice too.
    hide();
    setAccessibleName(news);
    show();
}

} // namespace tavrolin
