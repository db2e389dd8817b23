// SPDX-License-Identifier: GPL-3.0-or-later
#include "RunAnnouncer.h"

#include "plot/ViewNews.h"
#include "toolkit/AccessibleRole.h"
#include "toolkit/Language.h"
#include "toolkit/ViewActions.h"

#include <QAction>
#include <tuple>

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

void RunAnnouncer::TellToggles(const ViewActions& actions) {
    for (const auto& [action, on, off] :
         {std::tuple{actions.Projector, kProjectorOnNews, kProjectorOffNews},
          std::tuple{actions.Motion, kLessMotionOnNews, kLessMotionOffNews}}) {
        connect(action, &QAction::triggered, this, [this, on = on, off = off](bool checked) {
            Announce(Tr("RunAnnouncer", checked ? on : off));
        });
    }
}

} // namespace tavrolin
