// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <functional>

class QTimer;

namespace tavrolin {

// The pace of a showing's runs: the processing calls made while the timer,
// started now, has not ticked, counted in thousands. The window is visible
// and idle by then, so the count is the machine's, not the first paint's.
std::int32_t CalibratePace(QTimer& timer, const std::function<void()>& processMessages);

} // namespace tavrolin
