// SPDX-License-Identifier: GPL-3.0-or-later
// A picture module whose record has the right version and no writer.
#include "sim/PictureModule.h"

extern "C" [[gnu::visibility("default")]] const tavrolin::PictureModule* tavrolin_picture_module() {
    static constexpr tavrolin::PictureModule kModule{tavrolin::kPictureModuleVersion, nullptr};
    return &kModule;
}
