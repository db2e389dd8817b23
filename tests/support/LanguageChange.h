// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QEvent>

namespace tavrolin::test {

// Delivers a change of language as the event loop would: the application's
// event, which the application passes on to each window as one of its own.
inline void DeliverLanguageChange() {
    for (int hop = 0; hop < 2; ++hop) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    }
}

} // namespace tavrolin::test
