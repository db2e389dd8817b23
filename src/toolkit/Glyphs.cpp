// SPDX-License-Identifier: GPL-3.0-or-later
#include "Glyphs.h"

#include <QString>

// The pictures are compiled into a static library, whose resources must be
// registered by hand; the registration function lives in the global namespace.
static void RegisterImages() {
    Q_INIT_RESOURCE(images);
}

namespace tavrolin {
namespace {

QIcon FromResource(const char* name) {
    static const bool registered = (RegisterImages(), true);
    Q_UNUSED(registered);
    return QIcon(QStringLiteral(":/") + QString::fromLatin1(name));
}

} // namespace

QIcon ApplicationIcon() {
    return FromResource("flask.xpm");
}
QIcon CheckMarkGlyph() {
    return FromResource("check.xpm");
}
QIcon ShadowedCheckGlyph() {
    return FromResource("check-shadow.xpm");
}
QIcon DoorGlyph() {
    return FromResource("door.xpm");
}

} // namespace tavrolin
