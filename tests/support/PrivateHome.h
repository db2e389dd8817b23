// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace tavrolin {

// A home and settings folder of the test's own, made before the application:
// the user's zoom, colours and folders never reach a test, and a test's
// settings never stay behind.
class PrivateHome {
public:
    PrivateHome() {
        qputenv("HOME", QFile::encodeName(home_.path()));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(home_.filePath(QStringLiteral(".config"))));
    }
    [[nodiscard]] QString Path() const { return home_.path(); }

private:
    QTemporaryDir home_;
};

} // namespace tavrolin
