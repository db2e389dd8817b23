#include "WholeFile.h"

#include <QSaveFile>
#include <cerrno>
#include <system_error>

namespace tavrolin {

std::optional<QString> WriteWholeFile(const QString& file, const QByteArray& contents) {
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
