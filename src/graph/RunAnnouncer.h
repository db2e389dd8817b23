// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QWidget>

namespace tavrolin {

class ViewActions;

// Tells a screen reader what happened to the run (paused, resumed, ended),
// wherever the focus is: a notification object with no size of its own
// whose name is the news, shown for each as desktop notifications are, and
// spoken as they are.
class RunAnnouncer : public QWidget {
public:
    explicit RunAnnouncer(QWidget* window);

    void Announce(const QString& news);
    // Tells each switch of Projector Colours and Less Motion, on or off.
    void TellToggles(const ViewActions& actions);
    // No news: a showing has ended, and the next must not open with its last.
    void Clear();
    [[nodiscard]] QString Last() const { return accessibleName(); }
};

} // namespace tavrolin
