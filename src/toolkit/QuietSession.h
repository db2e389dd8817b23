// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QTemporaryDir>
#include <memory>

namespace tavrolin {

// Where a missing runtime folder is made.
enum class RuntimeFallback {
    Temporary, // a fresh folder, removed at the end: for short runs
    Kept,      // one folder per user, kept and used again: a long-running
               // program may be killed, and must not leave a new folder each time
};

// Fills in what Qt would otherwise complain about or start on its own, so a
// program prints nothing the user did not cause. Made before the application
// object and kept for its whole life:
// - no XDG_RUNTIME_DIR, or one of the wrong mode or owner: Qt warns and makes
//   a folder in /tmp; this gives it a private folder instead, for the
//   session's life;
// - no session bus: the bus library would launch one (dbus-launch
//   --autolaunch); neither program needs a bus, so it is told there is none.
//   A bus the session has, named or at the runtime folder's usual place, is
//   left alone;
// - Qt's own per-user settings (the file dialog writes its history, last
//   folder and view to QtProject.conf, even when cancelled): kept in a folder
//   of the session's, removed at its end, so nothing lands in the user's
//   configuration that the user did not ask to keep.
// Nothing is done where there are no such things (Windows, macOS).
class QuietSession {
public:
    explicit QuietSession(RuntimeFallback fallback);
    QuietSession(const QuietSession&) = delete;
    QuietSession& operator=(const QuietSession&) = delete;
    ~QuietSession();

private:
    void KeepToolkitSettingsIn(const QString& folder);

    std::unique_ptr<QTemporaryDir> temporary_;
    std::unique_ptr<QTemporaryDir> toolkitSettings_;
    bool setRuntime_ = false;
    QByteArray previousRuntime_; // an unusable XDG_RUNTIME_DIR to put back
};

} // namespace tavrolin
