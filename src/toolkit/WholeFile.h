// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace tavrolin {

// Writes contents to file through a temporary file beside it, renamed into
// place only when all is written: a failure leaves no partial file and an
// earlier file untouched. An existing device, pipe or socket of that name is
// refused and left as it is. Returns the reason when it fails.
std::optional<QString> WriteWholeFile(const QString& file, const QByteArray& contents);

} // namespace tavrolin
