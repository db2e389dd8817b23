// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

class QEventLoop;
class QWidget;

namespace tavrolin {

// A window shown modally as the design's forms are: marked modal, shown
// maximised, activated once, and only then waiting for a modal result,
// which any non-zero SetResult gives. A result set before the wait begins
// is cleared by it.
class ModalShowing {
public:
    explicit ModalShowing(QWidget* window) : window_(window) {}

    // activate runs once the window shows; beforeWait just before the
    // wait. Returns the result that ended the wait.
    int Run(const std::function<void()>& activate, const std::function<void()>& beforeWait);
    void SetResult(int result);
    // Whether the wait for a result is on.
    [[nodiscard]] bool Waiting() const { return loop_ != nullptr; }

private:
    QWidget* window_;
    int result_ = 0;
    QEventLoop* loop_ = nullptr;
};

} // namespace tavrolin
