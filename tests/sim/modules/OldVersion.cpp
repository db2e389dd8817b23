// SPDX-License-Identifier: GPL-3.0-or-later
// A picture module built for an older companion: its record's version is not
// the one the companion reads.
#include "sim/PictureModule.h"

namespace {

tavrolin::PictureResult NeverCalled(const tavrolin::Experiment& /*experiment*/,
                                    const tavrolin::PictureSetting& /*setting*/,
                                    const std::string& /*file*/) {
    return {};
}

} // namespace

extern "C" [[gnu::visibility("default")]] const tavrolin::PictureModule* tavrolin_picture_module() {
    static constexpr tavrolin::PictureModule kModule{tavrolin::kPictureModuleVersion - 1,
                                                     &NeverCalled};
    return &kModule;
}
