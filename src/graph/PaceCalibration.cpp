// SPDX-License-Identifier: GPL-3.0-or-later
#include "PaceCalibration.h"

#include <QTimer>

namespace tavrolin {

std::int32_t CalibratePace(QTimer& timer, const std::function<void()>& processMessages) {
    std::int32_t calls = 0;
    timer.start();
    while (timer.isActive()) {
        processMessages();
        ++calls;
    }
    return calls / 1000;
}

} // namespace tavrolin
