// SPDX-License-Identifier: GPL-3.0-or-later
#include "WholeFile.h"

#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>
#include <cerrno>
#include <filesystem>
#include <system_error>

namespace tavrolin {
namespace {

// A save renames a new regular file over the old name, so an existing
// device, pipe or socket there would be replaced, not written to. Those are
// refused; a symlink counts as what it points to, which the save writes.
std::optional<QString> NotAFileReason(const QString& file) {
    std::error_code error;
    const auto type = std::filesystem::status(QFile::encodeName(file).toStdString(), error).type();
    switch (type) {
    case std::filesystem::file_type::character:
    case std::filesystem::file_type::block:
        return QCoreApplication::translate("WholeFile", "it is a device, not a file");
    case std::filesystem::file_type::fifo:
        return QCoreApplication::translate("WholeFile", "it is a pipe, not a file");
    case std::filesystem::file_type::socket:
        return QCoreApplication::translate("WholeFile", "it is a socket, not a file");
    default:
        // A folder, a file or nothing yet: the save itself says what fails.
        return std::nullopt;
    }
}

} // namespace

std::optional<QString> WriteWholeFile(const QString& file, const QByteArray& contents) {
    if (auto reason = NotAFileReason(file)) {
        return reason;
    }
    QSaveFile out(file);
    if (!out.open(QIODevice::WriteOnly)) {
        return out.errorString();
    }
    errno = 0;
    if (out.write(contents) != contents.size() || !out.flush()) {
        // Qt words a failed write (a full disk, a file size limit) as
        // "Unknown error"; errno still holds the system's reason.
        const int error = errno != 0 ? errno : EIO;
        out.cancelWriting();
        return QString::fromStdString(std::generic_category().message(error));
    }
    if (!out.commit()) {
        return out.errorString();
    }
    return std::nullopt;
}

} // namespace tavrolin
