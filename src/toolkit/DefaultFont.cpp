// SPDX-License-Identifier: GPL-3.0-or-later
#include "DefaultFont.h"

#include <QApplication>
#include <QFontInfo>

namespace tavrolin {

void UseProportionalDefaultFont() {
    if (!QFontInfo(QApplication::font()).fixedPitch()) {
        return;
    }
    QFont font = QApplication::font();
    font.setFamilies({QStringLiteral("Liberation Sans")});
    font.setStyleHint(QFont::SansSerif);
    QApplication::setFont(font);
}

} // namespace tavrolin
