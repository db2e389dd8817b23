// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "PlotPicture.h"

#include <functional>
#include <string>

namespace tavrolin {

// Draws and saves the finished plot; see WritePlotPicture.
using PictureWriter =
    std::function<PictureResult(const Experiment&, const PictureSetting&, const std::string&)>;

// What the picture module hands the companion. The module is a shared library
// loaded only for --png, so a table run loads no Qt library at all. Version
// changes whenever this record or the types it passes change.
struct PictureModule {
    int Version;
    PictureResult (*Write)(const Experiment& experiment, const PictureSetting& setting,
                           const std::string& file);
};

inline constexpr int kPictureModuleVersion = 4;
inline constexpr const char* kPictureModuleEntry = "tavrolin_picture_module";
inline constexpr const char* kPictureModuleFile = "tavrolin-picture.so";

// Loads the module from beside the program, else from the installed
// library folder. Without one, the writer reports PictureOutcome::NotAvailable;
// with one that cannot be used, PictureOutcome::ModuleBroken.
PictureWriter LoadPictureModule();

} // namespace tavrolin
