// SPDX-License-Identifier: GPL-3.0-or-later
#include "PictureModule.h"

namespace tavrolin {

// Loading the picture module is not written for this system yet.
PictureWriter LoadPictureModule() {
    return [](const Experiment&, const PictureSetting&, const std::string&) {
        return PictureResult{};
    };
}

} // namespace tavrolin
