// SPDX-License-Identifier: GPL-3.0-or-later
#include "QuietSession.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QtGlobal>

#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
#include <unistd.h>
#endif

namespace tavrolin {
namespace {

constexpr QFileDevice::Permissions kOwnerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                QFileDevice::ExeOwner | QFileDevice::ReadUser |
                                                QFileDevice::WriteUser | QFileDevice::ExeUser;

// A folder Qt takes as a runtime folder without a warning: this user's, and
// open to them alone, mode 0700 exactly.
bool QtAcceptsRuntimeFolder(const QFileInfo& info, uint user) {
    return info.isDir() && info.ownerId() == user && info.permissions() == kOwnerOnly;
}

// The user's kept runtime folder, made if missing; empty when the name is
// taken by something that is not a folder of this user's that only they
// may enter.
QString KeptRuntimeFolder(uint user) {
    QString folder =
        QDir::tempPath() + QStringLiteral("/tavrolin-runtime-") + QString::number(user);
    QDir().mkdir(folder, kOwnerOnly);
    const QFileInfo info(folder);
    if (info.isSymLink() || !QtAcceptsRuntimeFolder(info, user)) {
        return {};
    }
    return folder;
}

// Where every per-user QSettings of the process, Qt's own included, is kept.
void KeepUserSettingsIn(const QString& folder) {
    for (const auto format : {QSettings::NativeFormat, QSettings::IniFormat}) {
        QSettings::setPath(format, QSettings::UserScope, folder);
    }
}

} // namespace

QuietSession::QuietSession([[maybe_unused]] RuntimeFallback fallback) {
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    const bool hasBus = qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS") ||
                        (!runtime.isEmpty() && QFileInfo::exists(runtime + QStringLiteral("/bus")));
    if (!hasBus) {
        qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
    }
    // A runtime folder of the wrong mode or owner is passed over as a
    // missing one is: Qt would warn about it and then not use it.
    if (!runtime.isEmpty() && QtAcceptsRuntimeFolder(QFileInfo(runtime), ::geteuid())) {
        KeepToolkitSettingsIn(runtime);
        return;
    }
    if (!runtime.isEmpty()) {
        previousRuntime_ = qgetenv("XDG_RUNTIME_DIR");
    }
    QString folder = fallback == RuntimeFallback::Kept ? KeptRuntimeFolder(::getuid()) : QString();
    if (folder.isEmpty()) {
        // QTemporaryDir makes its folder for the owner only, as a runtime
        // folder must be.
        temporary_ = std::make_unique<QTemporaryDir>(QDir::tempPath() +
                                                     QStringLiteral("/tavrolin-runtime-XXXXXX"));
        folder = temporary_->isValid() ? temporary_->path() : QString();
    }
    if (!folder.isEmpty()) {
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(folder));
        setRuntime_ = true;
    }
    KeepToolkitSettingsIn(folder.isEmpty() ? QDir::tempPath() : folder);
#endif
}

void QuietSession::KeepToolkitSettingsIn(const QString& folder) {
    toolkitSettings_ =
        std::make_unique<QTemporaryDir>(folder + QStringLiteral("/tavrolin-toolkit-XXXXXX"));
    if (toolkitSettings_->isValid()) {
        KeepUserSettingsIn(toolkitSettings_->path());
    }
}

QuietSession::~QuietSession() {
    if (toolkitSettings_ != nullptr && toolkitSettings_->isValid()) {
        KeepUserSettingsIn(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
    }
    if (setRuntime_ && previousRuntime_.isEmpty()) {
        qunsetenv("XDG_RUNTIME_DIR");
    } else if (setRuntime_) {
        qputenv("XDG_RUNTIME_DIR", previousRuntime_);
    }
}

} // namespace tavrolin
