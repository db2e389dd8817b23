// SPDX-License-Identifier: GPL-3.0-or-later
#include "PictureModule.h"

// The one symbol the module exports; everything else in it stays hidden.
extern "C" [[gnu::visibility("default")]] const tavrolin::PictureModule* tavrolin_picture_module() {
    static constexpr tavrolin::PictureModule kModule{tavrolin::kPictureModuleVersion,
                                                     &tavrolin::WritePlotPicture};
    return &kModule;
}
