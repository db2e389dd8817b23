#include "QuietSession.h"

#include <QDir>
#include <QFileInfo>
#include <QtGlobal>

#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
#include <unistd.h>
#endif

namespace tavrolin {
namespace {

constexpr QFileDevice::Permissions kOwnerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                QFileDevice::ExeOwner | QFileDevice::ReadUser |
                                                QFileDevice::WriteUser | QFileDevice::ExeUser;

// The user's kept runtime folder, made if missing; empty when the name is
// taken by something that is not a folder of this user's that only they
// may enter.
QString KeptRuntimeFolder(uint user) {
    QString folder =
        QDir::tempPath() + QStringLiteral("/tavrolin-runtime-") + QString::number(user);
    QDir().mkdir(folder, kOwnerOnly);
    const QFileInfo info(folder);
    if (!info.isDir() || info.isSymLink() || info.ownerId() != user ||
        (info.permissions() & ~kOwnerOnly) != QFileDevice::Permissions()) {
        return {};
    }
    return folder;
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
    if (!runtime.isEmpty()) {
        return;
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
#endif
}

QuietSession::~QuietSession() {
    if (setRuntime_) {
        qunsetenv("XDG_RUNTIME_DIR");
    }
}

} // namespace tavrolin
