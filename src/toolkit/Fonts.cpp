// SPDX-License-Identifier: GPL-3.0-or-later
#include "Fonts.h"

#include <QStringList>

namespace tavrolin {
namespace {

QFont Face(const QStringList& families, int pixelSize, bool bold) {
    QFont font;
    font.setFamilies(families);
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

} // namespace

QFont MsSansSerif(int pixelSize, bool bold) {
    return Face({QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"),
                 QStringLiteral("Arial")},
                pixelSize, bold);
}

QFont Arial(int pixelSize, bool bold) {
    return Face({QStringLiteral("Arial"), QStringLiteral("Liberation Sans")}, pixelSize, bold);
}

} // namespace tavrolin
