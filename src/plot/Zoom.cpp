// SPDX-License-Identifier: GPL-3.0-or-later
#include "Zoom.h"

#include <algorithm>
#include <array>

namespace tavrolin {
namespace {

constexpr std::array kSteps{100, 125, 150, 175, 200, 250, 300, 400};

int Largest(int outerWidth) {
    return std::clamp(outerWidth * 100 / kNarrowestWidth, kSmallestZoom, kLargestZoom);
}

} // namespace

int ZoomInStep(int percent) {
    const auto* next = std::upper_bound(kSteps.begin(), kSteps.end(), percent);
    return next == kSteps.end() ? kSteps.back() : *next;
}

int ZoomOutStep(int percent) {
    const auto* next = std::lower_bound(kSteps.begin(), kSteps.end(), percent);
    return next == kSteps.begin() ? kSteps.front() : *(next - 1);
}

int FitZoom(int clientHeight, int outerWidth) {
    return std::min(std::max(clientHeight * 100 / kDesignHeight, kSmallestZoom),
                    Largest(outerWidth));
}

int ZoomWithin(int percent, int outerWidth) {
    return std::min(percent, Largest(outerWidth));
}

} // namespace tavrolin
